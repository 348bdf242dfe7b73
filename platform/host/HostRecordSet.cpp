/*
 * Builds the C-style records a user exit reads from a Job and keeps them at fixed addresses for
 * the run. The constructor zero-fills heap records, copies each job field into a FIELD_DEF array
 * and links layout, page and form into the application by pointer. FillSheet rewrites the one data
 * record for each sheet, and PrepareGate resets the gate parameters before each call. The pointers
 * into m_fields, m_record and m_gateText stay valid only because no vector is resized after
 * construction and copying is deleted. The Job is held by reference, so it has to outlive the set.
 */
#include "HostRecordSet.h"

#include <string.h>

namespace scanhost {

namespace {

// A page of 11 inches, in thousandths of an inch.
const int kPageLengthMils = 11000;

// Heap-allocates T and clears every byte, so T must be a plain record that can be set to all-zero
// with memset.
template <typename T>
std::unique_ptr<T> Zeroed()
{
    std::unique_ptr<T> record(new T);
    memset(record.get(), 0, sizeof(T));
    return record;
}

void CopyText(char* target, size_t size, const std::string& text)
{
    // Copies at most size - 1 bytes and always terminates, so size must be at least 1; with size
    // 40 and a 45-character text, 39 bytes are copied and target[39] becomes '\0'.
    const size_t length = text.size() < size - 1 ? text.size() : size - 1;
    memcpy(target, text.data(), length);
    target[length] = '\0';
}

}  // namespace

HostRecordSet::HostRecordSet(const Job& job)
    : m_job(job),
      m_params(),
      m_gateText(),
      m_record(static_cast<size_t>(job.recordLength) + 1, ' '),
      m_fields(job.fields.size()),
      m_layout(Zeroed<RECORD_LAYOUT>()),
      m_page(Zeroed<PAGE_DEF>()),
      m_form(Zeroed<FORM_DEF>()),
      m_application(Zeroed<APPLICATION_DEF>()),
      m_data(Zeroed<DATA_BLOCK>()),
      m_scanner(Zeroed<SCANNER_CONFIG>())
{
    m_record.back() = '\0';
    for (size_t i = 0; i < job.fields.size(); ++i) {
        FIELD_DEF& field = m_fields[i];
        // Clears each field first so any member not set below is zero.
        memset(&field, 0, sizeof(field));
        CopyText(field.name, sizeof(field.name), job.fields[i].name);
        field.typeLetter = job.fields[i].type;
        field.offset = job.fields[i].offset;
        field.length = job.fields[i].length;
    }
    m_layout->recordLength = job.recordLength;
    m_layout->fieldCount = static_cast<int32_t>(m_fields.size());
    // With no fields, the layout gets a null pointer instead of the address of an empty vector's
    // storage.
    m_layout->fields = m_fields.empty() ? nullptr : m_fields.data();

    m_page->pageLength = kPageLengthMils;
    CopyText(m_form->name, sizeof(m_form->name), job.formName);
    m_form->layoutIndex = 0;
    m_form->pages = m_page.get();

    m_application->sheetType = job.sheetType;
    m_application->layouts = m_layout.get();
    m_application->forms = m_form.get();

    CopyText(m_data->dataPath, sizeof(m_data->dataPath), job.dataPath);
    m_scanner->modelFlags = job.modelFlags;
    m_scanner->resolution0 = job.resolution0;
    m_scanner->resolution1 = job.resolution1;

    m_params.record = m_record.data();
    // Points the parameters at the member buffer, which m_gateText() above zero-fills, so the exit
    // writes its gate text here.
    m_params.gateText = m_gateText;
    m_params.gateValue = job.gateValue;
}

void HostRecordSet::FillSheet(const JobSheet& sheet)
{
    // Blanks every byte but the terminator, so fields missing from this sheet stay blank instead
    // of keeping the previous sheet's text.
    memset(m_record.data(), ' ', m_record.size() - 1);
    for (const auto& text : sheet.texts) {
        for (const JobField& field : m_job.fields) {
            // Texts with no matching field are skipped, and only the first field of a given name
            // is written.
            if (field.name != text.first) continue;
            // No bound check here; the parser keeps each text within its field's length and each
            // field within recordLength.
            memcpy(m_record.data() + field.offset, text.second.data(), text.second.size());
            break;
        }
    }
}

void HostRecordSet::PrepareGate(int gate)
{
    m_params.gate = gate;
    m_params.formNumber = 1;
    m_params.pageNumber = 1;
    // Clearing the flags means that whatever flags are read after the gate call are only those the
    // exit set during that call.
    m_params.flags = 0;
}

}  // namespace scanhost
