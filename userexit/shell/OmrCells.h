// OMR cell operations on the sheet's mark grid that the scanner link keeps in FLXDATA. Codes of ResultCodes.h.
#pragma once

// Columns per side by the application's sheet type (0 for a sheet type the table does not know).
int GetOmrColumns(int side);
// Rows of side 0 when side is 0, else rows of side 1.
int GetOmrRows(int side);
// The byte MarkCell writes for the current scanner model: 15 or 70.
int MarkByte();

int MarkCell(int column, int row, int side);
int BuildCellBubble(int column, int row, int side, int type);
int BuildSheetBubbles(int type);
int ReadCell(int column, int row, int side, int* value);
int GetRowCount(int side, int* rows);
int GetLinkValue(int* value);
