// Counts the calls of every operation and says which injected faults fire on the current one.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "Scenario.h"

namespace feedsim {

struct FaultHit {
    bool replacesResult = false;
    int32_t result = 0;
    uint8_t setMask[20] = {};
    uint8_t clearMask[20] = {};
    bool ChangesBits() const;
};

class FaultPlan {
public:
    void Load(const std::vector<FaultRule>& rules);
    // Counts one call of the operation and gathers the faults that fire on it; when several replace the result,
    // the one written last in the scenario wins.
    FaultHit Hit(const std::string& operation);
    int Calls(const std::string& operation) const;

private:
    std::vector<FaultRule> rules_;
    std::map<std::string, int> calls_;
};

}  // namespace feedsim
