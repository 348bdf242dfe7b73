// The windows and limits the per-side checks hold each measurement against, by scanner mode and spectrum.
#pragma once

#include <stdint.h>

struct ToleranceWindow {
    int low;
    int high;
    bool Contains(int64_t value) const { return value >= low && value <= high; }
};

struct SheetTolerances {
    int leadSkew;  // leading edge skew, at most
    ToleranceWindow frontLeadPos;
    ToleranceWindow backLeadPos;
    int trailSkew;
    int guideSpread;  // guide edge skew (largest - smallest), at most
    ToleranceWindow frontGuidePos;
    ToleranceWindow backGuidePos;
    int hlineSkew;
    ToleranceWindow hlineDist;
    int rightVLineSkew;             // | right line skew - guide spread |, at most
    int blackRectMax;               // rectangle mean, at most
    bool vlinePosFromGuide;         // mode 3: the position is the line's distance from the guide edge
    ToleranceWindow frontVLinePos;  // front left line (mode 3: left line - guide)
    ToleranceWindow backVLinePos;   // back right line (mode 3: guide - right line)
    ToleranceWindow vlineSpacing;   // right line - left line
    ToleranceWindow stretchPitch;   // rows between stretch lines ten apart
    ToleranceWindow whiteSpace;
    int backgroundMax;
};

// spectrum: 32 red, anything else infrared. headMode: the front leading edge of mode 3 lies 210 rows down
// while both heads read (head mode 0).
SheetTolerances TolerancesFor(int scannerMode, int spectrum, int headMode);
