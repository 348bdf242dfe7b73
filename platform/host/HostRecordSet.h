// The host's records of one job, built from its description: the application definition with its one form,
// page and record layout with fields, the data record, the gate parameters with the gate text buffer, the
// data block and the scanner configuration. The records stay in place for the whole run.
#pragma once

#include "HostRecords.h"
#include "JobFile.h"

#include <memory>
#include <vector>

namespace scanhost {

class HostRecordSet {
public:
    explicit HostRecordSet(const Job& job);
    HostRecordSet(const HostRecordSet&) = delete;
    HostRecordSet& operator=(const HostRecordSet&) = delete;

    // The data record of a sheet: blanks, then each field's text from the field's offset.
    void FillSheet(const JobSheet& sheet);
    // Gate parameters for the next gate call: the gate code, the form and page (1), no request flags.
    void PrepareGate(int gate);

    GATE_PARAMS* Params() { return &m_params; }
    APPLICATION_DEF* Application() { return m_application.get(); }
    char* DataBlock() { return reinterpret_cast<char*>(m_data.get()); }
    SCANNER_CONFIG* Scanner() { return m_scanner.get(); }
    const char* Record() const { return m_record.data(); }
    int RecordLength() const { return static_cast<int>(m_record.size()) - 1; }
    const char* GateText() const { return m_gateText; }

private:
    const Job& m_job;
    GATE_PARAMS m_params;
    char m_gateText[GATE_TEXT_SIZE];
    std::vector<char> m_record;  // recordLength bytes and a terminator
    std::vector<FIELD_DEF> m_fields;
    std::unique_ptr<RECORD_LAYOUT> m_layout;
    std::unique_ptr<PAGE_DEF> m_page;
    std::unique_ptr<FORM_DEF> m_form;
    std::unique_ptr<APPLICATION_DEF> m_application;
    std::unique_ptr<DATA_BLOCK> m_data;
    std::unique_ptr<SCANNER_CONFIG> m_scanner;
};

}  // namespace scanhost
