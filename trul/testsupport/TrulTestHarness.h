// In-process test support for Trul: a test application object (a CProfiApp, as Trul's is), the program's frame
// and view created through the document template as the program creates them, and the simulated scanner's
// scenario.
#pragma once

#include "ProfiApp.h"

#include <string>
#include <vector>

class CMainFrame;
class CTrulView;

class CTrulTestApp : public CProfiApp {};
extern CTrulTestApp theTestApp;

namespace trul::testing {

// Writes the scenario text to a file of the test's own, names it in FEEDLINK_SCENARIO and reloads the simulated
// scanner; an empty text means the built-in scenario (a ready 7700x with good sheets). Fails the test when the
// simulator refuses it.
void UseScenario(const std::string& text);

// The display defaults of the start-up, the "Pixel Peek Class" window class, then the frame and first view
// through the document template (the first call creates them; later calls return the same windows). The
// scanner state is not touched.
CTrulView* OpenTrulWindow();
CMainFrame* TrulFrame();
// The frame's active view (after a Configuration change, the newest one).
CTrulView* ActiveTrulView();

// Runs the messages waiting for this thread.
void PumpMessages();

// The simulated link's calls since the last load or clear, one "Operation(arguments)" per entry, in order.
std::vector<std::string> CallLog();

}  // namespace trul::testing
