// Ending the program from inside a start-up step or a menu command, with the exit code the caller names.
#pragma once

// Ends the process with the exit code. In the program it does not return; a test may install a handler that
// records the code instead, and the caller then returns at once.
void EndProgram(int exitCode);

using EndProgramHandler = void (*)(int exitCode);
// Replaces the handler (nullptr: end the process); returns the previous one.
EndProgramHandler SetEndProgramHandler(EndProgramHandler handler);
