/*
 * Gives the nominal sheet geometry for a scanner mode, spectrum and head mode, before any knob
 * moves a feature. Mode 3 has its own fixed numbers. Every other mode shares one set, in which
 * mode 1 takes the shorter row distances and spectrum 32 (red) shifts the guide column and the
 * vertical lines.
 */
#include "SheetGeometry.h"

SheetGeometry SheetGeometryFor(int mode, int spectrum, int headMode)
{
    SheetGeometry g;
    // Mode 3 ignores spectrum. Only headMode 2 changes it, moving the front's leading edge from
    // row 210 to row 0.
    if (mode == 3) {
        g.sideWidth = 1728;
        g.frontLeadRow = headMode == 2 ? 0 : 210;
        g.backLeadRow = 0;
        g.hlineOffset = 50;
        g.hlineDistance = 2025;
        g.trailMargin = 60;
        g.guideColumn = 6;
        g.outboardColumn = 1700;
        g.guideVLine = 107;
        g.middleVLine = 880;
        g.outboardVLine = 1632;
        g.hlineFirstColumn = 120;
        g.hlineEndColumn = 1590;
        g.rectTopRows = 68;
        g.rectBottomRows = 136;
        g.ladderFirstOffset = 12;
        g.ladderPitch = 20;
        g.ladderFirstColumn = 165;
        g.ladderEndColumn = 214;
        g.digitizedRows = 2450;
        return g;
    }

    // Any mode other than 1 and 3 gets the longer values. Most row distances in mode 1 are half of
    // these, for example 1520 digitized rows against 3040, but ladderFirstOffset is 10 against 14.
    const bool omr = mode == 1;
    const bool red = spectrum == 32;
    g.sideWidth = 2048;
    g.frontLeadRow = 0;
    g.backLeadRow = omr ? 65 : 130;
    g.hlineOffset = omr ? 30 : 60;
    g.hlineDistance = omr ? 1224 : 2448;
    g.trailMargin = omr ? 30 : 60;
    g.guideColumn = red ? 12 : 5;
    g.outboardColumn = 2000;
    g.guideVLine = red ? 129 : 124;
    g.middleVLine = red ? 1021 : 1024;
    g.outboardVLine = red ? 1914 : 1924;
    g.hlineFirstColumn = 140;
    g.hlineEndColumn = 1895;
    g.rectTopRows = omr ? 40 : 80;
    g.rectBottomRows = omr ? 80 : 160;
    g.ladderFirstOffset = omr ? 10 : 14;
    g.ladderPitch = omr ? 12 : 24;
    g.ladderFirstColumn = 197;
    g.ladderEndColumn = 257;
    g.digitizedRows = omr ? 1520 : 3040;
    return g;
}
