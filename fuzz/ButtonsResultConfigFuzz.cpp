// The end-of-level reward offer (assets/Progression/ButtonsResultConfig.json). A file that
// loads keeps its chances and percents from 0 to 1, as the offer draws them.

#include "FuzzSupport.h"
#include "progression/ButtonsResultConfig.h"

namespace {

// Both ends pass, so 0 and 1 are fractions. NaN fails both comparisons and is reported like an
// out-of-range value.
bool IsFraction(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Ferrox::ButtonsResultConfig;
    // The comma expression runs once, on the first input, so the log handler is not subscribed
    // again for each later one.
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    const auto config = ButtonsResultConfig::FromText(Ferrox::Fuzz::Bytes(data, size), ButtonsResultConfig::ResourcePath);
    // Refusing a file is a normal outcome; the range checks below bind only what loads.
    if (!config) return 0;
    for (const auto& step : config->SpecialRewardChanceByPercents())
        if (!IsFraction(step.percent) || !IsFraction(step.chance))
            Ferrox::Fuzz::Broken("ButtonsResultConfigFuzz", "a loaded special chance is no fraction");
    // An index has only its lower bound checked here.
    for (const auto& pick : config->RewardIndexChances())
        if (!IsFraction(pick.chance) || pick.index < 0)
            Ferrox::Fuzz::Broken("ButtonsResultConfigFuzz", "a loaded index chance is out of range");
    (void)config->AvailableRewardedTypes(Ferrox::GameState::WinResult);
    (void)config->AvailableRewardedTypes(Ferrox::GameState::LoseResult);
    return 0;
}
