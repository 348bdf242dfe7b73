// Parameter-block operations on GATE_PARAMS and the other host records: form and page numbers, gate value
// and text, request flags, the record status byte, the data path and the version-13 block. Codes of
// ResultCodes.h.
#pragma once

int GetFormNumber(int* number);
int GetPageNumber(int* number);
int GetGateValue(int* value);
// Copies the host's gate text with its terminator (at most GATE_TEXT_SIZE bytes).
int GetGateText(char* text);
int SetGateText(const char* text);
int SetSheetFlag(int type);
int SetHostFlag();
// Asks the host to stop scanning when the gate call returns.
int TerminateScanning();
int SetRecordStatus(int type);
// Copies the host's data path (at most DATA_PATH_SIZE bytes with the terminator) and tests that it exists.
int GetDataPath(char* path);
int GetVersion13Data(void** data, int* value);
