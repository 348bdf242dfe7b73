/*
 * Counts each call of an operation by name and merges every rule that matches that call number
 * into one FaultHit. The hit holds a replaced result and masks of status bits to set or clear.
 * Load replaces the rules and restarts every count.
 */
#include "FaultPlan.h"

namespace feedsim {

bool FaultHit::ChangesBits() const
{
    for (int i = 0; i < 20; ++i)
        if (setMask[i] || clearMask[i]) return true;
    return false;
}

void FaultPlan::Load(const std::vector<FaultRule>& rules)
{
    rules_ = rules;
    calls_.clear();
}

FaultHit FaultPlan::Hit(const std::string& operation)
{
    // The first call counts as 1, and the count grows even when no rule matches.
    int call = ++calls_[operation];
    FaultHit hit;
    for (const FaultRule& rule : rules_) {
        if (rule.operation != operation || !rule.Matches(call)) continue;
        if (rule.replacesResult) {
            hit.replacesResult = true;
            hit.result = rule.result;
        }
        // Each pair is a byte index and a bit number. Several matching rules OR their bits into
        // the same mask.
        for (const auto& b : rule.setBits) hit.setMask[b.first] |= (uint8_t)(1u << b.second);
        for (const auto& b : rule.clearBits) hit.clearMask[b.first] |= (uint8_t)(1u << b.second);
    }
    return hit;
}

int FaultPlan::Calls(const std::string& operation) const
{
    auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
}

}  // namespace feedsim
