#pragma once
// What a designer tunes of the end-of-level reward offer, read from
// "assets/Progression/ButtonsResultConfig.json":
//
//     {"specialRewardChanceByPercents": [{"percent": 0.3, "chance": 0.2}, ...],
//      "rewardIndexChances": [{"index": 0, "chance": 0.5}, {"index": 1, "chance": 0.5}],
//      "noThanksAppearanceDelay": 1, "noThanksAppearanceTime": 0.5,
//      "availableRewardedTypes": {"WinResult": {"Simple": ["RewardMultiplierX3", "RewardMultiplierX5"],
//                                               "Special": ["RewardMultiplierX5"]},
//                                 "LoseResult": {"Simple": ["FillTheClip"]}}}
//
// availableRewardedTypes: the reward kinds each result screen may offer, per rank; kept here
// so that the chance tables are checked against the lists they are drawn for.
//
// Checked when read, as a whole: a chance or percent outside 0 to 1, an index outside the
// lists it picks from, a chance table longer than a list it is used with, a screen without
// a Simple rank, a rank with no kinds, a kind that is no reward, or a "no thanks" time
// outside 0 to MaxNoThanksSeconds refuses the file with one error naming it and the entry;
// the result screens then offer nothing but "no thanks".

#include <optional>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "data/containers/SerializedDictionary.h"
#include "progression/ProgressionEnums.h"
#include "progression/RewardIndexChance.h"
#include "progression/SpecialRewardChanceByPercent.h"

namespace Ferrox {

class ButtonsResultConfig {
public:
    static constexpr std::string_view ResourcePath = "Progression/ButtonsResultConfig";

    using RewardedTypesByRank = General::SerializedDictionary<RewardedRank, std::vector<RewardedType>>;

    // The decline button is the way out for a player who wants no ad (or has no connection
    // to watch one): a screen that held it back for long would hold the player there.
    static constexpr float MaxNoThanksSeconds = 10.0f;

    std::vector<SpecialRewardChanceByPercent> specialRewardChanceByPercents;
    std::vector<RewardIndexChance> rewardIndexChances;
    // Seconds between the offer button and the decline button appearing, 0 to MaxNoThanksSeconds.
    float noThanksAppearanceDelay = 1.0f;
    // Kept with the configuration, within the same bounds; the buttons do not read it.
    float noThanksAppearanceTime = 0.5f;
    // Per result screen (WinResult, LoseResult), the kinds it offers in each rank.
    General::SerializedDictionary<GameState, RewardedTypesByRank> availableRewardedTypes;

    const std::vector<SpecialRewardChanceByPercent>& SpecialRewardChanceByPercents() const {
        return specialRewardChanceByPercents;
    }
    const std::vector<RewardIndexChance>& RewardIndexChances() const { return rewardIndexChances; }
    float NoThanksAppearanceDelay() const { return noThanksAppearanceDelay; }
    float NoThanksAppearanceTime() const { return noThanksAppearanceTime; }
    // The kinds of a result screen; empty for a screen the file does not list.
    RewardedTypesByRank AvailableRewardedTypes(GameState resultScreen) const;

    static std::optional<ButtonsResultConfig> FromText(std::string_view text, std::string_view origin);
    // The shipped file; when it is missing or broken, its error and a configuration that
    // offers no reward.
    static ButtonsResultConfig Load();
};

}  // namespace Ferrox
