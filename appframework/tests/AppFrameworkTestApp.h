// The test program's application object (a CProfiApp, as the program's is) and shared helpers.
#pragma once

#include "ProfiApp.h"

#include <string>
#include <vector>

class CTestProfiApp : public CProfiApp {};

extern CTestProfiApp theTestApp;

// Runs the messages waiting for this thread.
void PumpMessages();

// While it lives, "http" links open the given program (or nothing, for an empty path); the association
// the prefix had comes back afterwards.
class HttpAssociation {
public:
    explicit HttpAssociation(const std::string& program);
    ~HttpAssociation();

private:
    bool m_saved;
};

// The recorder program's lines: "<working folder>|<parameters>".
class HelpRecord {
public:
    HelpRecord();
    ~HelpRecord();
    // The next line, waiting up to the time-out; empty when none came.
    std::string Next(DWORD timeoutMs = 15000);

private:
    std::string m_path;
    size_t m_read;
};

std::string ProgramFolder();
