/*
 * Gives the shell access to the sheet's data record in GATE_PARAMS and to the fields of the
 * current form's layout. FindField walks the layout's fields in order, filling a FIELD_INFO for
 * each, and GetField and PutField find their field by name through it. Before copying, they clamp
 * the field to the record with InsideRecord, so a field lying partly outside the record touches
 * only bytes inside it. PutRecordText writes by position instead and bounds the write itself.
 */
#include "RecordFields.h"

#include "CurrentForm.h"
#include "ExitContext.h"
#include "ResultCodes.h"

#include <string.h>

namespace {

// PutField refuses this exact name before looking the field up.
const char kProtectedField[] = "VXR Header";
// PutRecordText refuses 1-based positions below this as protected.
const int kFirstFreePosition = 40;

int TypeCodeOf(char letter)
{
    // The letter's index in the string is the type code, so 'A' gives 0 and '2' gives 5. A null or
    // unknown letter gives 6.
    static const char kLetters[] = "ANDE12";
    const char* at = letter != '\0' ? strchr(kLetters, letter) : nullptr;
    return at != nullptr ? static_cast<int>(at - kLetters) : 6;
}

void FillInfo(const FIELD_DEF& field, int number, FIELD_INFO* info)
{
    // The host's name has room for 39 characters and a terminator; a name without one is cut there.
    memset(info->name, 0, sizeof(info->name));
    memcpy(info->name, field.name, strnlen(field.name, FIELD_NAME_SIZE - 1));
    info->number = number;
    info->offset = field.offset;
    info->length = field.length;
    info->typeCode = TypeCodeOf(field.typeLetter);
}

// The part of a field that lies inside the data record: a field the host placed partly or wholly outside
// the record is read and written only where it overlaps it.
struct Span {
    int offset;
    int length;
};

Span InsideRecord(const FIELD_INFO& info)
{
    const int recordLength = GetRecordLength();
    // Negative offsets start at 0, negative lengths count as 0, and the end is cut at the record
    // length. With record length 100, offset 95 and length 10 give {95, 5}, while offset -3 and
    // length 5 give {0, 2}.
    int begin = info.offset < 0 ? 0 : info.offset;
    long long end = static_cast<long long>(info.offset) + (info.length < 0 ? 0 : info.length);
    if (end > recordLength) end = recordLength;
    if (begin >= end) return {0, 0};
    return {begin, static_cast<int>(end - begin)};
}

}  // namespace

int GetRecordLength()
{
    return CurrentLayout()->recordLength;
}

int PutRecordText(int position, const char* text)
{
    if (GateIsOneOf({GATE_START, GATE_END})) return UE_WRONG_GATE;
    const int recordLength = GetRecordLength();
    // The range test runs before the protection test, so position 0 gives UE_BAD_POSITION rather
    // than UE_PROTECTED.
    if (position < 1 || position > recordLength - 1) return UE_BAD_POSITION;
    if (position < kFirstFreePosition) return UE_PROTECTED;
    const size_t length = strlen(text);
    // The sum is taken in long long so a long text cannot wrap it. With record length 100, 9
    // characters at position 90 fit, but 10 give UE_PAST_RECORD.
    if (static_cast<long long>(position) + static_cast<long long>(length) > recordLength - 1) return UE_PAST_RECORD;
    memcpy(GetGateParams()->record + position - 1, text, length);
    return UE_OK;
}

int GetFormName(char* name)
{
    if (GateIsOneOf({GATE_START, GATE_END})) return UE_WRONG_GATE;
    const char* formName = CurrentForm()->name;
    const size_t length = strnlen(formName, FORM_NAME_SIZE - 1);
    memcpy(name, formName, length);
    name[length] = '\0';
    return UE_OK;
}

int GetFieldInfo(int number, FIELD_INFO* info)
{
    // Gate 2 is refused here as well, unlike in GetFormName and PutRecordText.
    if (GateIsOneOf({GATE_START, 2, GATE_END})) return UE_WRONG_GATE;
    const RECORD_LAYOUT* layout = CurrentLayout();
    if (number < 1 || number > layout->fieldCount) return UE_NO_SUCH_FIELD;
    FillInfo(layout->fields[number - 1], number, info);
    return UE_OK;
}

int FindField(const char* name, FIELD_INFO* info)
{
    if (GateIsOneOf({GATE_START, 2, GATE_END})) return UE_WRONG_GATE;
    const RECORD_LAYOUT* layout = CurrentLayout();
    for (int number = 1; number <= layout->fieldCount; ++number) {
        FillInfo(layout->fields[number - 1], number, info);
        // When no name matches, info is left holding the last field tried.
        if (strcmp(name, info->name) == 0) return UE_OK;
    }
    return UE_NO_SUCH_FIELD;
}

int GetField(const char* name, char* buffer, int size)
{
    FIELD_INFO info;
    const int code = FindField(name, &info);
    if (code != UE_OK) return code;
    // A negative size is refused before anything is copied.
    if (size < 0) return UE_TEXT_TOO_LONG;
    const Span span = InsideRecord(info);
    // At most size bytes are copied, so buffer needs size + 1 bytes. The return code compares the
    // field's full length, not the clamped span: a 12-byte field with size 10 copies 10 bytes and
    // returns UE_TEXT_TOO_LONG.
    const int copied = span.length < size ? span.length : size;
    memcpy(buffer, GetGateParams()->record + span.offset, static_cast<size_t>(copied));
    buffer[copied] = '\0';
    return info.length > size ? UE_TEXT_TOO_LONG : UE_OK;
}

int PutField(const char* name, const char* text)
{
    if (GateIsOneOf({GATE_START, GATE_END})) return UE_WRONG_GATE;
    if (strcmp(name, kProtectedField) == 0) return UE_PROTECTED;
    FIELD_INFO info;
    const int code = FindField(name, &info);
    if (code != UE_OK) return code;
    const Span span = InsideRecord(info);
    // Text longer than the in-record span is cut. Shorter text leaves the field's remaining bytes
    // as they were.
    const size_t length = strnlen(text, static_cast<size_t>(span.length));
    memcpy(GetGateParams()->record + span.offset, text, length);
    return UE_OK;
}
