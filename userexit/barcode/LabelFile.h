// The label file "DIAGSBAR.DAT" in the suite's root folder: the received labels of every compared sheet, one
// per line, and an empty line after each sheet, in text mode (CR LF).
#pragma once

// Opens the file for the run's save mode (new or append); on failure shows the message with the path and
// sets the save mode to none.
void OpenLabelFile();
// Writes the compared labels of the current sheet (nothing without an open file); the first failed write
// shows its message, closes the file and sets the save mode to none.
void WriteSheetLabels();
// Closes the file when one is open; nothing more is saved until a run opens it again (save mode none).
void CloseLabelFile();
