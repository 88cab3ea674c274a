#pragma once
// The two buttons of a result screen: the reward offer, paid by a rewarded ad, and "no
// thanks". It chooses the offer, and tells the screen which reward the player took (None for
// the decline button) once the ad is over; the screen closes on that.
//
// Choosing: the Special rank when the screen has one and the special test passes (a first try
// without a restart that destroyed half the target passes at once; otherwise each step of the
// percent table the progress has reached gets its own draw), else Simple; then the kind from
// that rank's list, by the index table walked from its last entry, skipping the kind shown at
// the previous result screen of this level. Draws come from the engine's seeded random source
// unless a test hands in its own.
//
// A screen built while the next level is still loading (Prepare) hides both buttons until it
// has loaded, then shows the offer at once and the decline button after the configured delay;
// the wait is a routine of this component and ends with it. A press while the ad layer is busy
// is dropped; an ad outcome after the screen is gone is dropped too. Its handlers on the bus
// and the buttons end with it, however it goes; a second Setup replaces those it makes again.

#include <memory>
#include <vector>

#include "core/Callback.h"
#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "progression/ButtonsResultConfig.h"
#include "progression/RewardedButton.h"

namespace Ferrox {

class LevelRewardController;

class ButtonsResultController final : public Veltra::Component {
public:
    // Authored.
    ButtonsResultConfig config;
    Veltra::Handle<RewardedButton> rewardedButton;
    Veltra::Handle<DefaultButton> noThanksButton;
    // The draws' source; the engine's when unset.
    Veltra::Random* random = nullptr;

    General::Callback<RewardedType>& ButtonClickedWithRewardCallback() { return buttonClickedWithRewardCallback_; }

    // Called by the result screen with the kinds it may offer in each rank.
    void Setup(const ButtonsResultConfig::RewardedTypesByRank& availableRewardedTypesData);
    RewardedType OfferedType() const { return offered_; }

    void OnDestroy() override;

private:
    void ButtonsSetup();
    void TryGetRewardByType(RewardedType targetRewardedType);
    Veltra::Routine ButtonsAppearance();
    RewardedRank HandleGetRewardedRank(const ButtonsResultConfig::RewardedTypesByRank& available);
    RewardedType HandleGetRewardedTypeByAvailable(const std::vector<RewardedType>& availableRewardedTypes);
    bool CanGetSpecialReward();
    int GetRewardIndex(const std::vector<RewardedType>& availableRewardedTypes);
    void CheckNewLevelLoaded(LevelLoadingState state);
    float Draw();
    void ShowButtons(bool offer, bool decline);
    void HandleOfferClick() { TryGetRewardByType(offered_); }
    void HandleDeclineClick() { TryGetRewardByType(RewardedType::None); }
    void Leave();

    General::Callback<RewardedType> buttonClickedWithRewardCallback_;
    std::shared_ptr<LevelRewardController> levelRewardController_;
    RewardedType offered_ = RewardedType::None;
    // While the next level loads.
    General::ScopedSubscription loadingStateChanges_;
    General::ScopedSubscription offerClicks_;
    General::ScopedSubscription declineClicks_;
};

}  // namespace Ferrox
