// Where the features of the test sheet lie, per scanner mode and spectrum, before any knob moves them. Rows are
// image rows; columns are sheet columns counted from the side's outer buffer end (the front's column 0, the
// back's column 4095), so one set of numbers serves both sides.
#pragma once

struct SheetGeometry {
    int sideWidth;       // columns of one side in the buffer: 2048, or 1728 in scanner mode 3
    int frontLeadRow;    // first paper row of the front side
    int backLeadRow;     // first paper row of the back side
    int hlineOffset;     // leading edge to the row the leading line is found at
    int hlineDistance;   // trailing line row - leading line row
    int trailMargin;     // trailing line row to the last paper row
    int guideColumn;     // first paper column
    int outboardColumn;  // last paper column
    int guideVLine;      // column the line next to the guide edge is found at (front left, back right)
    int middleVLine;
    int outboardVLine;     // the line next to the outboard edge (front right, back left)
    int hlineFirstColumn;  // extent of the horizontal lines
    int hlineEndColumn;
    int rectTopRows;        // black rectangles: rows below the leading line ...
    int rectBottomRows;     // ... and above the trailing line
    int ladderFirstOffset;  // leading line row to the top row of the first stretch line
    int ladderPitch;        // rows from one stretch line to the next
    int ladderFirstColumn;  // columns right of the buffer's left vertical line
    int ladderEndColumn;
    int digitizedRows;  // rows the scanner reports for the image (tune parameter 33 in mode 3)
};

// Nominal geometry. spectrum 32 red, other infrared; headMode 2 (one head, mode 3) puts the front's leading edge
// at row 0 instead of row 210.
SheetGeometry SheetGeometryFor(int mode, int spectrum, int headMode);

// Rows every sheet image buffer holds.
enum { SHEET_BUFFER_ROWS = 3120, SHEET_BUFFER_COLUMNS = 4096 };

// Grey values of the golden sheet.
enum {
    GOLDEN_PAPER_GREY = 225,
    GOLDEN_BACKGROUND_GREY = 20,
    GOLDEN_LINE_GREY = 30,
    GOLDEN_RECT_GREY = 20,
};
