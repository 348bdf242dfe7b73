// The calibration-sheet checks of the top and bottom side: 11 marks with their identification windows, or 35
// marks. 1 passed, 0 failed after a message box ("Calibration Sheet Error!") owned by the main window.
#pragma once

int CheckCalibTopMarks();
int CheckCalibBottomMarks();
int CheckTopMarks35();
int CheckBottomMarks35();
