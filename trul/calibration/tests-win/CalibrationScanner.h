// The simulated scanner opened as the program opens it for each family, its buffers taken into the program's
// state, and one sheet digitized into image buffer 1.
#pragma once

#include <string>

enum class ScannerFamily { Model7700x, Orbital, Twain };

// Loads the scenario (the family line is added), resets the program's scanner and calibration state, selects
// the family in the mode (7700x: 1 OMR or 2 Image; the serial family 3; TWAIN 2) and digitizes the first sheet
// into image buffer 1. Fails the test on any refusal.
void StartCalibrationScanner(ScannerFamily family, int mode, const std::string& scenario);

// Tune parameter 7 as the link holds it.
int TimingMarkTolerance();
