// The console installer's exit codes, its only report.
#pragma once

constexpr int kExitDone = 0;
constexpr int kExitRestartNeeded = 1;
constexpr int kExitNoArgument = -2;
constexpr int kExitTooManyArguments = -3;
constexpr int kExitLibraryMissing = -4;
constexpr int kExitUnknownSwitch = -5;
