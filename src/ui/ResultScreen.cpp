/*
 * Fills a result screen's widgets from the player's data and turns the outcome of its reward
 * buttons into a click for the rest of the game. Setup binds the widgets and subscribes
 * HandleClose; a reported reward then goes through the screen's map to the event bus.
 */
#include "ui/ResultScreen.h"

#include <memory>

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTween.h"
#include "ui/LevelGoal.h"

namespace Ferrox {

using General::Mediator::MC;

void ResultScreen::Setup() {
    const std::shared_ptr<PlayerDb> playerDb = BindWallet(wallet);
    if (CurrencyArea* earnings = levelResult.Get(); earnings && playerDb)
        earnings->Init(playerDb->currentLevelEarnings, "+");
    LevelGoal::Find(*this).Show(progressBar.Get());
    // The authored parts are optional, but without this one nothing subscribes HandleClose, so the
    // screen raises no close click.
    if (ButtonsResultController* buttons = buttonsResultController.Get()) {
        buttons->Setup(availableRewardedTypesData);
        rewardsTaken_ = buttons->ButtonClickedWithRewardCallback().SubscribeScoped(this, &ResultScreen::HandleClose);
    }
    StartGlow();
}

void ResultScreen::OnDestroy() { rewardsTaken_ = {}; }

void ResultScreen::HandleClose(RewardedType reward) {
    const ClickType* click = screenCloseClickEventTypeByRewardType.Find(reward);
    // The screens file is checked for every reward a screen offers; a screen set up by
    // other code may still lack one, and then stays open rather than guess.
    if (!click) return;
    GameEventSystem* bus = nullptr;
    if (MC::Instance().GetSingleComponent(this, bus) && bus) bus->HandleClickType(*click);
}

void ResultScreen::StartGlow() {
    Veltra::RectTransform* rays = raysTransform.Get();
    if (!rays) return;
    // Two linear half turns of 10 s make one turn in 20 s; 360 degrees looks the same as 0, so the
    // endless loop restarts without a visible jump.
    Veltra::Tween::NewSequence()
        .Append(Veltra::UiTween::Rotate(*rays, 180.0f, RaysHalfTurnSeconds).SetEase(Veltra::Ease::Linear))
        .Append(Veltra::UiTween::Rotate(*rays, 360.0f, RaysHalfTurnSeconds).SetEase(Veltra::Ease::Linear))
        .SetLoops(Veltra::TweenHandle::InfiniteLoops)
        .SetLink(GetSceneObject());
}

}  // namespace Ferrox
