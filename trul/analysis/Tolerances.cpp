/*
 * Fills the tolerance set for one scanner mode, spectrum and head mode. Orbital mode returns its
 * own fixed set: the spectrum plays no part, and only the front lead position depends on head
 * mode. Other modes split by OMR or not for the skews, lead positions, line distance and stretch
 * pitch. They split by red or infrared for the guide and vertical line positions and the line
 * spacing. blackRectMax and backgroundMax are the same in every mode.
 */
#include "Tolerances.h"

#include "ScannerState.h"

SheetTolerances TolerancesFor(int scannerMode, int spectrum, int headMode)
{
    // Every spectrum other than FLX_SPECTRUM_RED gets the infrared windows.
    const bool red = spectrum == FLX_SPECTRUM_RED;
    SheetTolerances t;
    t.blackRectMax = 85;
    t.backgroundMax = 60;

    if (scannerMode == SCANNER_MODE_ORBITAL) {
        t.leadSkew = 7;
        // Head mode 0 puts the front leading edge at 190..230; any other head mode gives -20..20.
        t.frontLeadPos = headMode == 0 ? ToleranceWindow{190, 230} : ToleranceWindow{-20, 20};
        t.backLeadPos = {0, 3};
        t.trailSkew = 7;
        t.guideSpread = 5;
        t.frontGuidePos = {2, 11};
        t.backGuidePos = {4085, 4093};
        t.hlineSkew = 7;
        t.hlineDist = {2000, 2050};
        t.rightVLineSkew = 4;
        t.vlinePosFromGuide = true;
        t.frontVLinePos = {97, 105};
        t.backVLinePos = {97, 105};
        t.vlineSpacing = {1520, 1530};
        t.stretchPitch = {193, 207};
        t.whiteSpace = {195, 240};
        return t;
    }

    // Every mode that is neither orbital nor OMR, unknown values included, gets the non-OMR
    // numbers.
    const bool omr = scannerMode == SCANNER_MODE_OMR;
    t.leadSkew = omr ? 3 : 6;
    t.frontLeadPos = omr ? ToleranceWindow{-2, 2} : ToleranceWindow{-4, 4};
    t.backLeadPos = omr ? ToleranceWindow{50, 80} : ToleranceWindow{100, 160};
    t.trailSkew = omr ? 3 : 6;
    t.guideSpread = 6;
    t.frontGuidePos = red ? ToleranceWindow{7, 17} : ToleranceWindow{2, 8};
    t.backGuidePos = red ? ToleranceWindow{4078, 4088} : ToleranceWindow{4087, 4093};
    t.hlineSkew = omr ? 3 : 6;
    // The non-OMR windows are exactly twice the OMR ones: 1214..1234 doubles to 2428..2468, and
    // the stretch pitch 116..124 doubles to 232..248.
    t.hlineDist = omr ? ToleranceWindow{1214, 1234} : ToleranceWindow{2428, 2468};
    t.rightVLineSkew = 5;
    t.vlinePosFromGuide = false;
    t.frontVLinePos = red ? ToleranceWindow{121, 137} : ToleranceWindow{118, 130};
    t.backVLinePos = red ? ToleranceWindow{3958, 3974} : ToleranceWindow{3965, 3977};
    t.vlineSpacing = red ? ToleranceWindow{1775, 1795} : ToleranceWindow{1790, 1810};
    t.stretchPitch = omr ? ToleranceWindow{116, 124} : ToleranceWindow{232, 248};
    t.whiteSpace = {200, 250};
    return t;
}
