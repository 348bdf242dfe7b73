// Helpers of the Feedlink.dll tests: scenario files in a temporary folder, and the selection sequences the
// program makes for each scanner family, through the DLL's exports.
#pragma once

#include <string>

#include "Feedlink.h"
#include "FeedlinkSim.h"

// Writes the text to a scenario file, names it in FEEDLINK_SCENARIO and reloads; the load's answer.
bool UseScenario(const std::string& text, const std::string& fileName = "test.scn");
// Back to the built-in scenario.
void UseDefaultScenario();
// A file in the tests' temporary folder.
std::string TempFile(const std::string& name);
// The link's last refusal message.
std::string LastScenarioError();

// The program's start-up probes: the serial Orbital probe's code and the TWAIN probe's code (0 = found).
int DetectOrbital();
int OpenTwain(FLXDATA** data);

// Selections as the program makes them; 0 = selected, else the status code.
int Select7700x(int type, FLXDATA** data);  // 1 OMR, 2 Image
int SelectOrbital(FLXDATA** data);
int SelectTwainBuffers(unsigned char** image1, unsigned char** image2);

// One full bed status read; false when the read failed.
bool ReadBed(FLXBEDSTATUS* status);
int Bit(const FLXBEDSTATUS& status, int byteIndex, int bit);
