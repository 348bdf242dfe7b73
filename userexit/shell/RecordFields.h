// The shell's operations on the sheet's data record and on the current form's fields. Each returns a code of
// ResultCodes.h.
#pragma once

#include "HostRecords.h"

// recordLength of the current form's layout (no gate test: callers test the gate first).
int GetRecordLength();
// Writes text at a 1-based position; positions 1 to 39 and the record's last two positions are never written.
int PutRecordText(int position, const char* text);
// Copies the current form's name with its terminator (at most FORM_NAME_SIZE bytes).
int GetFormName(char* name);
int GetFieldInfo(int number, FIELD_INFO* info);
// The first field whose name equals name exactly (case-sensitive).
int FindField(const char* name, FIELD_INFO* info);
// Copies the named field's text into buffer (size characters and a terminator); 7 when the field was cut.
int GetField(const char* name, char* buffer, int size);
// Writes text into the named field, cut to the field's length, without padding or terminator.
int PutField(const char* name, const char* text);
