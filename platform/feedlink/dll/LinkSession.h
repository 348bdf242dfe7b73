// The one simulated scanner of the process with its fault plan, loaded from the scenario on first use, and the
// lock every export holds while it runs.
#pragma once

#include <mutex>
#include <string>

#include "FaultPlan.h"
#include "Simulator.h"

namespace feedsim {

class LinkSession {
public:
    static LinkSession& Get();  // loads the scenario on first use

    // Runs an operation under the lock: counts the call, lets an injected result replace the operation (which
    // then does not happen) and latches injected bed status bits.
    template <class Body>
    int Call(const char* operation, Body body) {
        std::lock_guard<std::mutex> guard(lock_);
        FaultHit hit = faults_.Hit(operation);
        int result = hit.replacesResult ? hit.result : body(sim_);
        if (hit.ChangesBits()) sim_.LatchBits(hit.setMask, hit.clearMask);
        return result;
    }

    // The bed status read: injected bits change this record only.
    int ReadBedStatus(FLXBEDSTATUS* status);

    bool Reload();
    std::string LastError();
    int Calls(const char* operation);
    template <class Body>
    int Inspect(Body body) {
        std::lock_guard<std::mutex> guard(lock_);
        return body(sim_);
    }

private:
    LinkSession();
    bool LoadLocked();

    std::mutex lock_;
    Simulator sim_;
    FaultPlan faults_;
    std::string lastError_;
};

}  // namespace feedsim
