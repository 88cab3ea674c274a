/*
 * Chooses the reward a result screen offers and carries a button press through to the screen's
 * callback. Setup finds the reward controller, draws a rank and then a kind from that rank's list,
 * and wires both buttons. A press goes through TryGetRewardByType to the LevelRewardController,
 * and the callback is raised when that runs the action it was given. The subscriptions are
 * members, so a handler lives until Leave resets it or a later Setup replaces it.
 */
#include "progression/ButtonsResultController.h"

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/SceneObject.h"
#include "progression/LevelRewardController.h"

namespace Ferrox {

using General::Mediator::MC;

void ButtonsResultController::Setup(const ButtonsResultConfig::RewardedTypesByRank& availableRewardedTypesData) {
    MC::Instance().GetSingleComponent(this, levelRewardController_);
    GameEventSystem* bus = nullptr;
    MC::Instance().GetSingleComponent(this, bus);
    if (levelRewardController_) levelRewardController_->PrecacheAd();
    // Only a screen set up during Prepare has its buttons hidden and then shown in turn. In other
    // states Setup leaves their visibility alone and no delay runs.
    if (bus && bus->CurrentLevelLoadingState() == LevelLoadingState::Prepare) {
        ShowButtons(false, false);
        loadingStateChanges_ = bus->ChangedLevelLoadingStateCallback().SubscribeScoped(
            this, &ButtonsResultController::CheckNewLevelLoaded);
    }
    const RewardedRank rank = HandleGetRewardedRank(availableRewardedTypesData);
    const std::vector<RewardedType>* kinds = availableRewardedTypesData.Find(rank);
    // Without a list for the rank the offer is None, and a press on the offer button then takes
    // the same path as the decline button.
    offered_ = kinds ? HandleGetRewardedTypeByAvailable(*kinds) : RewardedType::None;
    ButtonsSetup();
    // Must come after the draw: GetRewardIndex reads LastReward(), which this call overwrites with
    // the new offer.
    if (levelRewardController_) levelRewardController_->InitRewardType(offered_);
}

void ButtonsResultController::OnDestroy() { Leave(); }

void ButtonsResultController::Leave() {
    loadingStateChanges_.Reset();
    offerClicks_.Reset();
    declineClicks_.Reset();
}

void ButtonsResultController::ButtonsSetup() {
    if (RewardedButton* offer = rewardedButton.Get()) {
        offer->Setup(offered_);
        if (levelRewardController_) offer->ShowAddedMoney(levelRewardController_->AddedMoney(offered_));
        offerClicks_ = offer->ButtonClickedCallback().SubscribeScoped(this, &ButtonsResultController::HandleOfferClick);
    }
    if (DefaultButton* decline = noThanksButton.Get())
        declineClicks_ =
            decline->ButtonClickedCallback().SubscribeScoped(this, &ButtonsResultController::HandleDeclineClick);
}

void ButtonsResultController::TryGetRewardByType(RewardedType targetRewardedType) {
    // Without a reward controller a press does nothing, and the callback is not raised.
    if (!levelRewardController_) return;
    // The screen may be gone when the ad is over; then nobody is told.
    Veltra::Handle<ButtonsResultController> self(this);
    levelRewardController_->TryTakeReward(targetRewardedType, [self, targetRewardedType] {
        if (ButtonsResultController* controller = self.Get())
            controller->buttonClickedWithRewardCallback_.Raise(targetRewardedType);
    });
}

// Once loaded, a later load (the level after) is none of this screen's business.
void ButtonsResultController::CheckNewLevelLoaded(LevelLoadingState state) {
    if (state != LevelLoadingState::Loaded) return;
    loadingStateChanges_.Reset();
    StartRoutine(ButtonsAppearance());
}

Veltra::Routine ButtonsResultController::ButtonsAppearance() {
    ShowButtons(true, false);
    co_await Veltra::WaitForSeconds{config.NoThanksAppearanceDelay()};
    ShowButtons(true, true);
}

void ButtonsResultController::ShowButtons(bool offer, bool decline) {
    if (RewardedButton* button = rewardedButton.Get()) button->GetSceneObject().SetActive(offer);
    if (DefaultButton* button = noThanksButton.Get()) button->GetSceneObject().SetActive(decline);
}

RewardedRank ButtonsResultController::HandleGetRewardedRank(const ButtonsResultConfig::RewardedTypesByRank& available) {
    const std::vector<RewardedType>* special = available.Find(RewardedRank::Special);
    // The special test stands last, so a screen without special kinds uses up none of the random
    // source's values.
    return special && !special->empty() && CanGetSpecialReward() ? RewardedRank::Special : RewardedRank::Simple;
}

RewardedType ButtonsResultController::HandleGetRewardedTypeByAvailable(
    const std::vector<RewardedType>& availableRewardedTypes) {
    if (availableRewardedTypes.empty()) return RewardedType::None;
    // A single kind needs no draw and is offered even if it was the last reward.
    if (availableRewardedTypes.size() == 1) return availableRewardedTypes.front();
    const int index = GetRewardIndex(availableRewardedTypes);
    // The configuration is checked against the lists; a list handed in by other code is not.
    if (index < 0 || static_cast<std::size_t>(index) >= availableRewardedTypes.size()) return availableRewardedTypes[0];
    return availableRewardedTypes[static_cast<std::size_t>(index)];
}

bool ButtonsResultController::CanGetSpecialReward() {
    LevelsDb* levelsDb = nullptr;
    if (!MC::Instance().GetSingleComponent(this, levelsDb) || !levelsDb) return false;
    if (!levelsDb->isFirstTrySession) return false;
    const float progress = levelsDb->currentLevelDestructionProgress.Value();
    // With no earlier try in the session, progress of 0.5 passes without a draw, while 0.49 goes
    // on to the steps.
    if (levelsDb->sessionTryAmount == 0 && progress >= 0.5f) return true;
    // The walk starts at the back, so the table must list its percents in ascending order. Take
    // steps of 0.3 with chance 0.2 and 0.6 with chance 0.5, at progress 0.7: a first draw up to
    // 0.5 passes, otherwise a second draw must be at most 0.2. At progress 0.4 only the 0.3 step
    // draws.
    const auto& steps = config.SpecialRewardChanceByPercents();
    // From the highest step down, each step reached gets its own draw until one passes.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (progress >= step->percent && Draw() <= step->chance) return true;
    return false;
}

// Take the kinds X3 and X5, a table of index 0 and index 1 with chance 0.5 each, and X5 as the
// last reward. Entry 1 is skipped without a draw, and entry 0 returns 0 whether its draw passes or
// the loop runs out, so X3 is offered.
int ButtonsResultController::GetRewardIndex(const std::vector<RewardedType>& availableRewardedTypes) {
    const auto& chances = config.RewardIndexChances();
    const RewardedType last = levelRewardController_ ? levelRewardController_->LastReward() : RewardedType::None;
    // The counter is compared before it is decremented, so the body sees size - 1 down to 0 and an
    // empty table is not entered, although the type is unsigned.
    for (std::size_t i = chances.size(); i-- > 0;) {
        if (i < availableRewardedTypes.size() && availableRewardedTypes[i] == last) continue;
        if (Draw() <= chances[i].chance) return chances[i].index;
    }
    return 0;
}

// Each call takes one value from the source, so adding, removing or reordering draws changes what
// a seeded run offers.
float ButtonsResultController::Draw() { return (random ? *random : Veltra::Engine::Current().GetRandom()).Value(); }

}  // namespace Ferrox
