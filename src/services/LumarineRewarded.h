#pragma once
// The rewarded ad: loaded on request, shown only when the SDK has one ready.
// Its reward is reported before it is hidden.

#include "services/LumarineBaseEvents.h"

namespace Ferrox {

class LumarineRewarded final : public LumarineBaseEvents {
public:
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* RewardedADResponseID = "rewarded_ad_response_id";
    static constexpr const char* UserEarnedReward = "user_earned_reward";
    LumarineRewarded(Veltra::IAdMediationSdk& sdk, std::string adUnitId, bool showImmediate);

    // With none ready, nothing is shown and OnNotReady is raised, so a request waiting on
    // this show still gets its outcome.
    void Show() override;
    General::Callback<>& OnNotReady() { return onNotReady_; }

private:
    const char* CrashKey() const override { return RewardedADResponseID; }
    Veltra::Signal<>& LoadedSignal() override { return sdk_.Callbacks().rewardedLoaded; }
    void RegisterHandlers() override;

    General::Callback<> onNotReady_;
};

}  // namespace Ferrox
