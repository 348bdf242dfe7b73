/*
 * Reads and writes the host's parameter records for the current gate call, mostly through
 * GetGateParams. Each operation first tests CurrentGate against the gates it allows: GATE_SHEET
 * for the text and sheet flag setters, gate 6 for the record status, and gate 11 for the
 * version-13 block. Request flags are ORed into params->flags, so earlier requests stay set; only
 * SetRecordStatus clears one. GetFormNumber, GetPageNumber and GetGateText clear their output when
 * the gate is refused.
 */
#include "ParameterBlock.h"

#include "ExitContext.h"
#include "ResultCodes.h"

#include <io.h>
#include <string.h>

namespace {

// This 0-based byte of the host record is where SetRecordStatus writes Y, N or R.
const int kRecordStatusByte = 21;

// Copies a text of the host's records, cut to the field's size, with its terminator.
void CopyBounded(char* target, const char* source, size_t fieldSize)
{
    // Bounding at fieldSize - 1 always leaves room for the terminator, so fieldSize must be at
    // least 1. With a 5-byte field, "abcdefg" arrives as "abcd" plus a zero.
    const size_t length = strnlen(source, fieldSize - 1);
    memcpy(target, source, length);
    target[length] = '\0';
}

}  // namespace

int GetFormNumber(int* number)
{
    if (GateIsOneOf({GATE_START, GATE_END})) {
        *number = 0;
        return UE_WRONG_GATE;
    }
    *number = GetGateParams()->formNumber;
    return UE_OK;
}

int GetPageNumber(int* number)
{
    if (GateIsOneOf({GATE_START, GATE_END})) {
        *number = 0;
        return UE_WRONG_GATE;
    }
    *number = GetGateParams()->pageNumber;
    return UE_OK;
}

int GetGateValue(int* value)
{
    *value = GetGateParams()->gateValue;
    return UE_OK;
}

int GetGateText(char* text)
{
    if (GateIsOneOf({GATE_START, 6, GATE_END})) {
        text[0] = '\0';
        return UE_WRONG_GATE;
    }
    CopyBounded(text, GetGateParams()->gateText, GATE_TEXT_SIZE);
    return UE_OK;
}

int SetGateText(const char* text)
{
    if (CurrentGate() != GATE_SHEET) return UE_WRONG_GATE;
    // Text of GATE_TEXT_SIZE characters or more is refused because the terminator needs a byte;
    // copying length + 1 bytes carries the terminator over.
    const size_t length = strnlen(text, GATE_TEXT_SIZE);
    if (length >= GATE_TEXT_SIZE) return UE_TEXT_TOO_LONG;
    memcpy(GetGateParams()->gateText, text, length + 1);
    return UE_OK;
}

int SetSheetFlag(int type)
{
    if (CurrentGate() != GATE_SHEET) return UE_WRONG_GATE;
    static const int kFlags[] = {GATE_FLAG_SHEET_0, GATE_FLAG_SHEET_1, GATE_FLAG_SHEET_2};
    if (type < 0 || type > 2) return UE_BAD_SHEET_FLAG;
    // The flag is ORed in, so sheet flags from earlier calls stay set.
    GetGateParams()->flags |= kFlags[type];
    return UE_OK;
}

int SetHostFlag()
{
    if (GateIsOneOf({GATE_START, GATE_END})) return UE_WRONG_GATE;
    GetGateParams()->flags |= GATE_FLAG_HOST;
    return UE_OK;
}

int TerminateScanning()
{
    if (CurrentGate() == GATE_END) return UE_WRONG_GATE;
    GetGateParams()->flags |= GATE_FLAG_TERMINATE;
    return UE_OK;
}

int SetRecordStatus(int type)
{
    if (CurrentGate() != 6) return UE_WRONG_GATE;
    static const char kStatus[] = {'Y', 'N', 'R'};
    if (type < 0 || type > 2) return UE_BAD_RECORD_STATUS;
    GATE_PARAMS* params = GetGateParams();
    params->record[kRecordStatusByte] = kStatus[type];
    // Type 2 ('R') also sets GATE_FLAG_RECORD_STATUS while the other types clear it, so the last
    // call decides the flag.
    if (type == 2) params->flags |= GATE_FLAG_RECORD_STATUS;
    else
        params->flags &= ~GATE_FLAG_RECORD_STATUS;
    return UE_OK;
}

int GetDataPath(char* path)
{
    const char* dataPath = GetDataBlock() + DATA_PATH_OFFSET;
    if (dataPath[0] == '\0') return UE_NO_DATA_PATH;
    CopyBounded(path, dataPath, DATA_PATH_SIZE);
    // _access mode 0 tests existence only; the path has already been copied out even when it is
    // missing.
    return _access(path, 0) != 0 ? UE_DATA_PATH_MISSING : UE_OK;
}

int GetVersion13Data(void** data, int* value)
{
    *data = nullptr;
    *value = 0;
    if (CurrentGate() != 11) return UE_WRONG_GATE;
    char* block = static_cast<char*>(GetVersion13Block());
    if (block == nullptr) return UE_NO_VERSION13_DATA;
    *data = block + 4;
    int32_t word = 0;
    // memcpy reads the 32-bit word at offset 4 without needing the block to be aligned; *data
    // points at that same word.
    memcpy(&word, block + 4, sizeof(word));
    *value = word;
    return UE_OK;
}
