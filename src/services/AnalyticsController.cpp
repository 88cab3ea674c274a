/*
 * Turns game and ad events into analytics reports. Setup looks up the wrapper, the records and the
 * event sources, and binds a handler to each event. A handler builds its parameters from the
 * event's argument or from the records as they stand at that moment, and passes them to
 * SendAnalytics, which hands them to the wrapper. The subscriptions share one list, emptied by the
 * next Setup and on destruction.
 */
#include "services/AnalyticsController.h"

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "core/GameEventSystem.h"
#include "core/RewardedTypeNames.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "platform/system/Log.h"
#include "services/AnalyticsWrapper.h"
#include "services/ICustomAdsWrapper.h"

namespace Ferrox {

namespace {

using General::Mediator::MC;

}  // namespace

void AnalyticsController::Awake() {
    General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::None);
    General::Mediator::MC::Instance().Add<IBootSetup<AnalyticsController>>(this, General::Mediator::SetMode::None);
}

void AnalyticsController::OnDestroy() { Leave(); }

// A second Setup replaces the first rather than subscribing twice.
void AnalyticsController::Setup() {
    Leave();
    General::Mediator::IMediator& registry = MC::Instance();
    // These results are not tested here, because the handlers check the pointers at use: without
    // the wrapper nothing is sent, without the levels record the level reads 0, and without the
    // player record the names read Unknown.
    registry.GetSingleComponent(this, analyticsWrapper_);
    registry.GetSingleComponent(this, levelsDb_);
    registry.GetSingleComponent(this, playerDb_);

    std::shared_ptr<IAdsWrapper> ads;
    // Bound before the event bus is looked up, so a missing bus costs only the game events, and a
    // missing ad layer only these two.
    if (registry.GetSingleComponent(this, ads) && ads) {
        ICustomAdsWrapper& custom = ads->CustomAPI();
        Listen(custom.InterstitialShowSuccessEvent(), &AnalyticsController::OnInterstitialSuccess);
        Listen(custom.RewardedShowSuccessEvent(), &AnalyticsController::OnRewardedSuccess);
    }
    GameEventSystem* bus = nullptr;
    if (!registry.GetSingleComponent(this, bus) || bus == nullptr) return;
    Listen(bus->LevelStartCallback(), &AnalyticsController::OnLevelStart);
    Listen(bus->LevelCompleteCallback(), &AnalyticsController::OnLevelComplete);
    Listen(bus->SessionStartCallback(), &AnalyticsController::OnSessionStart);
    Listen(bus->SessionCompleteCallback(), &AnalyticsController::OnSessionComplete);
    Listen(bus->InputClickCallback(), &AnalyticsController::OnClick);
    Listen(bus->MechaPurchaseCallback(), &AnalyticsController::OnMechaPurchase);
    Listen(bus->WeaponUpgradeCallback(), &AnalyticsController::OnWeaponUpgrade);
    Listen(bus->WeaponUpgradeRewardedCallback(), &AnalyticsController::OnWeaponUpgradeRewarded);
    Listen(bus->RewardShownCallback(), &AnalyticsController::OnRewardShown);
    Listen(bus->RewardActivatedCallback(), &AnalyticsController::OnRewardActivated);
}

// Args is deduced from the event and from the handler alike, so a handler whose parameters differ
// from the event's does not compile.
template <typename... Args>
void AnalyticsController::Listen(CallbackView<Args...> event, void (AnalyticsController::*handler)(Args...)) {
    // The returned subscription has to be kept, since it ends when it is destroyed.
    subscriptions_.push_back(event.SubscribeScoped(this, handler));
}

void AnalyticsController::Leave() { subscriptions_.clear(); }

// An event that arrives without a wrapper is dropped, not queued.
void AnalyticsController::SendAnalytics(std::string_view eventName, const AnalyticsData& params) {
    if (analyticsWrapper_) analyticsWrapper_->ReportEvent(eventName, params, true);
}

void AnalyticsController::LogToConsole(std::string_view text) {
    Veltra::Log::Info("<color=#ffff00>" + std::string(text) + "</color>");
}

std::string AnalyticsController::LevelName(std::string_view format) const {
    // fmt::runtime is needed because the format is a parameter, unknown at compile time; a second
    // plain placeholder in it would throw. At level 3, "Level_{}_Start" gives "Level_3_Start".
    return fmt::format(fmt::runtime(format), levelsDb_ ? levelsDb_->currentLevel : 0);
}

// The upgrade events carry only a level, so the mecha and weapon named are the record's current
// ones.
std::string AnalyticsController::UpgradeName() const {
    if (!playerDb_) return "Upgrade_Unknown_Unknown";
    return fmt::format("Upgrade_{}_{}", Weapons::NameOf(playerDb_->currentMechaType),
                       Weapons::NameOf(playerDb_->currentWeaponType));
}

void AnalyticsController::OnLevelStart() {
    SendAnalytics(Level_Number_Start, {{Level_Number_Start, LevelName("Level_{}_Start")}});
}
void AnalyticsController::OnLevelComplete() {
    SendAnalytics(Level_Number_Complete, {{Level_Number_Complete, LevelName("Level_{}_Complete")}});
}
void AnalyticsController::OnSessionStart() { SendAnalytics(Session_Start, {{Session_Start, LevelName("Level_{}")}}); }
void AnalyticsController::OnSessionComplete() {
    SendAnalytics(Session_Complete, {{Session_Complete, LevelName("Level_{}")}});
}

void AnalyticsController::OnClick(ClickType clickType) {
    if (clickType == ClickType::RestartLevel) SendAnalytics(Restart, {{Restart, LevelName("Level_{}")}});
}

// The event has no argument: the report names the new mecha only if the record already holds it
// when the event is raised.
void AnalyticsController::OnMechaPurchase() {
    const std::string_view mecha = playerDb_ ? Weapons::NameOf(playerDb_->currentMechaType) : "Unknown";
    SendAnalytics(Mecha_Purchase, {{Mecha_Purchase, std::string(mecha)}});
}

// The level here is the event's own, not the levels record's: 2 is sent as "Level_2".
void AnalyticsController::OnWeaponUpgrade(int level) {
    SendAnalytics(Weapon_Upgrade, {{Weapon_Upgrade, UpgradeName()}, {"Level_N", fmt::format("Level_{}", level)}});
}

void AnalyticsController::OnWeaponUpgradeRewarded(int level) {
    SendAnalytics(WeaponUpgrade_Rewarded,
                  {{WeaponUpgrade_Rewarded, UpgradeName()}, {"Level_N", fmt::format("Level_{}", level)}});
}

void AnalyticsController::OnRewardShown(RewardedType rewardedType) {
    SendAnalytics(Reward_Shown, {{Reward_Shown, std::string(RewardedTypeName(rewardedType))}});
}

void AnalyticsController::OnRewardActivated(RewardedType rewardedType) {
    SendAnalytics(Reward_Activated, {{Reward_Activated, std::string(RewardedTypeName(rewardedType))}});
}

void AnalyticsController::OnInterstitialSuccess(bool success) {
    if (success)
        SendAnalytics(impression_interstitial, {{impression_interstitial, std::string(impression_interstitial)}});
}

// A watched rewarded ad reports again, with false, as it is hidden; the test keeps that second
// report from being sent as another impression.
void AnalyticsController::OnRewardedSuccess(bool success) {
    if (success) SendAnalytics(impression_rewarded, {{impression_rewarded, std::string(impression_rewarded)}});
}

}  // namespace Ferrox
