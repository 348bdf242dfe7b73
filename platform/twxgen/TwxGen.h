/* TwxGen: the suite's general library. Current help id and help component, the tools folder, the main
   module name, option texts kept per dialog key across runs, and the drift-details window. Plain C
   functions, imported by name. */
#pragma once

#include <windows.h>

#ifdef TWXGEN_BUILD
#define TWXGEN_API __declspec(dllexport)
#else
#define TWXGEN_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One sample of the scanner link's LED drift test: 12 bytes. */
typedef struct recDriftDetails {
    int nSample;
    int nFrontLevel;
    int nBackLevel;
} recDriftDetails;

/* Largest number of drift records the details window shows. */
#define TWXGEN_MAX_DRIFT_RECORDS 200
/* Longest option text kept for one dialog, terminator included. */
#define TWXGEN_MAX_OPTIONS 500

TWXGEN_API int GenGetHelpId(void);
/* Makes the id current and returns the previous one. */
TWXGEN_API int GenSetHelpId(int id);
/* The current help id; the help component is copied into component (at most size characters with the
   terminator; empty when there is none). */
TWXGEN_API int GenGetHelpId_Component(char* component, unsigned size);
/* The tools folder, copied into a buffer of MAX_PATH characters. */
TWXGEN_API void GenGetToolsDir(char* folder);
/* The main module name, or NULL when none was set. */
TWXGEN_API const char* GenGetMainAppModuleName(void);
/* Makes helpFile the help component and, when id is not 0, id the current help id. The previous component
   is copied into buffer (at most size characters); the result is the previous help id. */
TWXGEN_API int GenSetHelpId_Component(const char* helpFile, int id, char* buffer, unsigned size);
/* Sets the main module name (NULL or empty: none). */
TWXGEN_API void GenSetMainAppModuleName(const char* name);
/* The option text kept under key, copied into options (at most size characters with the terminator).
   Returns its length, or -1 with an empty text when nothing is kept or the arguments are unusable. */
TWXGEN_API int GenGetDialogOpts(HWND dialog, char* key, char* options, int size);
/* Keeps the option text under key for later runs (at most TWXGEN_MAX_OPTIONS - 1 characters). 1 done, 0 not. */
TWXGEN_API int GenSetDialogOpts(HWND dialog, char* key, char* options);
/* Shows the drift records (at most TWXGEN_MAX_DRIFT_RECORDS) and the four aggregates in a modal window
   and returns when the user closes it. */
TWXGEN_API void GenShowDQMDriftDetails(recDriftDetails* details, int count, int a, int b, int c, int d);

#ifdef __cplusplus
}
#endif
