/*
 * Plays the ad for a chosen reward and changes the player record when the ad reports success.
 * TryTakeReward sends None to the interstitial and the reward kinds to the rewarded ad, whose
 * outcome fills the ammunition or adds money and then tells the event bus. That work lies in free
 * functions that look up the records when they run, and the two Apply methods call the same
 * functions without an ad.
 */
#include "progression/LevelRewardController.h"

#include <cstdint>
#include <utility>

#include "core/GameEventSystem.h"
#include "core/extensions/Int32Extensions.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"

namespace Ferrox {

using General::Mediator::MC;

namespace {

// The lookups name this class as the caller, also from an ad outcome that outlives the
// controller.
constexpr const LevelRewardController* Caller = nullptr;

template <typename Record>
Record* Find() {
    Record* record = nullptr;
    MC::Instance().GetSingleComponent(Caller, record);
    return record;
}

// Both factors are widened before the multiplication, so two ints cannot overflow it: 5 times
// 1,000,000,000 gives 5,000,000,000, which a 32-bit int could not hold.
std::int64_t Multiplied(int multiplierCoefficient, int levelEarnings) {
    return std::int64_t{multiplierCoefficient} * std::int64_t{levelEarnings};
}

void Multiply(int multiplierCoefficient) {
    if (PlayerDb* playerDb = Find<PlayerDb>())
        playerDb->moneyAmount.SetValue(General::Extensions::Int32Extensions::SaturatingAdd(
            playerDb->moneyAmount.Value(), Multiplied(multiplierCoefficient, playerDb->currentLevelEarnings)));
}

// The 0 for the other kinds makes AddedMoney come out as 0 for them.
int MultiplierOf(RewardedType rewardedType) {
    if (rewardedType == RewardedType::RewardMultiplierX3) return 3;
    if (rewardedType == RewardedType::RewardMultiplierX5) return 5;
    return 0;
}

// Sets the ammunition of each weapon in currentMechaWeaponData to that weapon's ammoAmount; it
// does not add to what is left.
void FillClip() {
    if (PlayerDb* playerDb = Find<PlayerDb>())
        for (const auto& [weaponType, weaponData] : playerDb->currentMechaWeaponData)
            playerDb->currentAmmoByWeaponData.Set(weaponType, weaponData.ammoAmount);
}

}  // namespace

void LevelRewardController::InitRewardType(RewardedType rewardedType) {
    lastReward_ = rewardedType;
    if (GameEventSystem* bus = Find<GameEventSystem>()) bus->HandleRewardShown(rewardedType);
}

void LevelRewardController::PrecacheAd() {
    if (adRequests.precache) adRequests.precache();
}

void LevelRewardController::TryTakeReward(RewardedType rewardedType, std::function<void()> onTakeRewardAction) {
    if (rewardedType == RewardedType::None) {
        if (adRequests.showInterstitial) adRequests.showInterstitial(std::move(onTakeRewardAction));
        return;
    }
    // Lets through only the kinds the outcome below can apply, so Multiply is not reached there
    // with a multiplier of 0.
    if (rewardedType != RewardedType::RewardMultiplierX3 && rewardedType != RewardedType::RewardMultiplierX5 &&
        rewardedType != RewardedType::FillTheClip)
        return;
    if (!adRequests.showRewarded) return;
    // The record is found again when the ad is over: the level, and this controller with it,
    // may have been replaced meanwhile, so nothing of this object is touched then.
    const RewardedType shown = lastReward_;
    // The event reports the offer as it stood at the request, even if InitRewardType has recorded
    // another one before the ad ends.
    adRequests.showRewarded([rewardedType, shown, action = std::move(onTakeRewardAction)](bool isSuccess) {
        if (isSuccess) {
            if (rewardedType == RewardedType::FillTheClip)
                FillClip();
            else
                Multiply(MultiplierOf(rewardedType));
            if (GameEventSystem* bus = Find<GameEventSystem>()) bus->HandleRewardActivated(shown);
        }
        // Runs after the reward is applied, so an action that reads the player record finds the
        // new money or ammunition.
        if (action) action();
    });
}

std::int64_t LevelRewardController::AddedMoney(RewardedType rewardedType, int levelEarnings) {
    return Multiplied(MultiplierOf(rewardedType), levelEarnings);
}

std::int64_t LevelRewardController::AddedMoney(RewardedType rewardedType) const {
    const PlayerDb* playerDb = Find<PlayerDb>();
    return playerDb ? AddedMoney(rewardedType, playerDb->currentLevelEarnings) : 0;
}

void LevelRewardController::ApplyRewardMultiplier(int multiplierCoefficient) { Multiply(multiplierCoefficient); }

void LevelRewardController::ApplyFillTheClip() { FillClip(); }

}  // namespace Ferrox
