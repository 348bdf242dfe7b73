/*
 * Sets up, for each shell test, the feed link simulation and a record set built from a parsed text
 * form. Enter then hands that record set's parameters, application, link data, data block and
 * scanner to the exit context, and RecordAt and SetRecord read and write record bytes at 0-based
 * offsets.
 */
#include "ShellFixture.h"

#include "FeedlinkSim.h"

#include <string.h>

ShellFixture::ShellFixture() : m_job(MakeJob())
{
    FeedlinkSimReload();
    FlxGetFLXDATA(&m_link, 0);
    m_records.reset(new scanhost::HostRecordSet(m_job));
    scanhost::JobSheet sheet;
    m_records->FillSheet(sheet);
}

scanhost::Job ShellFixture::MakeJob()
{
    scanhost::Job job;
    std::string error;
    const char* text =
        "form Shell Form\n"
        "field 0 39 A VXR Header\n"
        "field 40 100 A LABEL1\n"
        "field 140 100 A LABEL2\n"
        "field 240 100 A LABEL3\n"
        "field 340 100 A LABEL4\n"
        "field 440 100 A LABEL5\n"
        "field 540 100 A LABEL6\n"
        "record 700\n";
    // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions
    // returning void; a failed parse still returns the default-built job.
    EXPECT_TRUE(scanhost::ParseJob(text, &job, &error)) << error;
    return job;
}

void ShellFixture::Enter(int gate)
{
    m_records->PrepareGate(gate);
    SetGateParams(m_records->Params());
    SetApplicationDef(m_records->Application());
    SetLinkData(m_link);
    SetDataBlock(m_records->DataBlock());
    SetScannerConfig(m_records->Scanner());
}

std::string ShellFixture::RecordAt(int offset, int length) const
{
    return std::string(m_records->Record() + offset, static_cast<size_t>(length));
}

void ShellFixture::SetRecord(int offset, const std::string& text)
{
    memcpy(m_records->Params()->record + offset, text.data(), text.size());
}
