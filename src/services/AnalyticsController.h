#pragma once
// Turns the game's events on the event bus, and full-screen ads seen to the end, into
// analytics events sent through the analytics wrapper (each parameter also logged). Level
// numbers are the levels record's current level, counted from 0.
//
// A component of the first scene, registered under its own type (SetMode::None) when it is
// created and set up once by the boot sequence. What it finds missing at set-up (the bus,
// the ad layer) it simply does not listen to. It listens until it is destroyed or set up
// again, however it goes: the subscriptions end with it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "core/IBootSetup.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "services/AnalyticsData.h"

namespace Ferrox {

class AnalyticsWrapper;
struct LevelsDb;
struct PlayerDb;

class AnalyticsController final : public Veltra::Component, public IBootSetup<AnalyticsController> {
public:
    static constexpr const char* Level_Number_Start = "Level_Number_Start";
    static constexpr const char* Level_Number_Complete = "Level_Number_Complete";
    static constexpr const char* Session_Start = "Session_Start";
    static constexpr const char* Session_Complete = "Session_Complete";
    static constexpr const char* Restart = "Restart";
    static constexpr const char* Mecha_Purchase = "Mecha_Purchase";
    static constexpr const char* Weapon_Upgrade = "Weapon_Upgrade";
    static constexpr const char* WeaponUpgrade_Rewarded = "WeaponUpgrade_Rewarded";
    static constexpr const char* Reward_Shown = "Reward_Shown";
    static constexpr const char* Reward_Activated = "Reward_Activated";
    static constexpr const char* impression_interstitial = "impression_interstitial";
    static constexpr const char* impression_rewarded = "impression_rewarded";
    // For banner impressions; nothing sends it yet.
    static constexpr const char* impression_banner = "impression_banner";

    void Awake() override;
    void OnDestroy() override;

    void Setup() override;
    void SendAnalytics(std::string_view eventName, const AnalyticsData& params);
    // A highlighted information line, for looking at events by eye.
    static void LogToConsole(std::string_view text);

private:
    void Leave();
    template <typename... Args>
    void Listen(CallbackView<Args...> event, void (AnalyticsController::*handler)(Args...));
    std::string LevelName(std::string_view format) const;
    std::string UpgradeName() const;

    void OnLevelStart();
    void OnLevelComplete();
    void OnSessionStart();
    void OnSessionComplete();
    void OnClick(ClickType clickType);
    void OnMechaPurchase();
    void OnWeaponUpgrade(int level);
    void OnWeaponUpgradeRewarded(int level);
    void OnRewardShown(RewardedType rewardedType);
    void OnRewardActivated(RewardedType rewardedType);
    void OnInterstitialSuccess(bool success);
    void OnRewardedSuccess(bool success);

    std::shared_ptr<AnalyticsWrapper> analyticsWrapper_;
    std::shared_ptr<PlayerDb> playerDb_;
    std::shared_ptr<LevelsDb> levelsDb_;
    std::vector<General::ScopedSubscription> subscriptions_;
};

}  // namespace Ferrox
