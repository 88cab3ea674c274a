#pragma once
// Carries out the reward a result screen offers: plays the ad and applies the reward. One per
// level: the level's set-up makes a new one and registers it (SetMode::Force), so the offer
// shown last persists across the result screens of one level and starts at None for the next.
//
// A rewarded ad that fails still runs the screen's action (the screen closes) without the
// reward and without the reward-activated event.

#include <cstdint>
#include <functional>

#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "progression/AdRequests.h"

namespace Ferrox {

class LevelRewardController final : public General::Mediator::ISingleComponent {
public:
    AdRequests adRequests = AdRequests::FromRegistry();

    RewardedType LastReward() const { return lastReward_; }

    // Remembers the offer and tells the event bus it was shown.
    void InitRewardType(RewardedType rewardedType);
    void PrecacheAd();
    // None plays an interstitial; a reward kind plays a rewarded ad and applies the reward
    // when it was watched. onTakeRewardAction runs once the ad is over, either way.
    void TryTakeReward(RewardedType rewardedType, std::function<void()> onTakeRewardAction);

    // The money a reward adds once its ad is watched: k times the level's earnings for the
    // multiplier k (the level has paid its earnings once already, so the player ends with
    // k + 1 times them: +18 and "x3" end at 72), nothing for the other kinds.
    static std::int64_t AddedMoney(RewardedType rewardedType, int levelEarnings);
    // The same for the level just played, from the player record; 0 without one.
    std::int64_t AddedMoney(RewardedType rewardedType) const;

    void ApplyRewardMultiplier(int multiplierCoefficient);
    void ApplyFillTheClip();

private:
    RewardedType lastReward_ = RewardedType::None;
};

}  // namespace Ferrox
