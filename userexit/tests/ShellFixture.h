// A host's records for the shell's operations, built by the scanning host's own record builder, with the
// scanner link's data block; Enter(gate) makes them the current ExitGate call's records.
#pragma once

#include "ExitContext.h"
#include "HostRecordSet.h"

#include <gtest/gtest.h>

#include <memory>

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();

    // The job every shell test starts from: "VXR Header" at 0 and six label fields of 100 characters.
    static scanhost::Job MakeJob();

    // Stores the records in ExitContext as ExitGate would, for a call at this gate.
    void Enter(int gate);
    // The record's bytes at a 0-based offset.
    std::string RecordAt(int offset, int length) const;
    // Puts text into the record at a 0-based offset.
    void SetRecord(int offset, const std::string& text);

    scanhost::Job m_job;
    std::unique_ptr<scanhost::HostRecordSet> m_records;
    FLXDATA* m_link = nullptr;
};
