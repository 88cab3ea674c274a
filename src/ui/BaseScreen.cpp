/*
 * Brings a screen in with a fade and a scale on start, and ties its wallet widget to the player's
 * record. Each step is skipped when the template lacks its element.
 */
#include "ui/BaseScreen.h"

#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTween.h"
#include "widgets/CurrencyArea.h"

namespace Ferrox {

void BaseScreen::Start() {
    if (Veltra::CanvasGroup* group = fader.Get()) {
        group->alpha = 0.0f;
        // A canvas group is no graphic, so its alpha moves by a plain float tween.
        Veltra::Handle<Veltra::CanvasGroup> target = fader;
        // The lambdas hold a handle, not a pointer: once the group is gone, reads give the end
        // value 1 and writes do nothing.
        Veltra::Tween::Float([target] { return target ? target->alpha : 1.0f; },
                             [target](float value) {
                                 if (Veltra::CanvasGroup* live = target.Get()) live->alpha = value;
                             },
                             1.0f, ShowSeconds)
            .SetEase(Veltra::Ease::OutQuad)
            .SetLink(GetSceneObject());
    }
    if (Veltra::RectTransform* rect = content.Get()) {
        rect->SetScale(ShowStartScale);
        // OutBack swells slightly past full size before settling at 1.
        Veltra::UiTween::Scale(*rect, {1.0f, 1.0f}, ShowSeconds)
            .SetEase(Veltra::Ease::OutBack)
            .SetLink(GetSceneObject());
    }
}

std::shared_ptr<PlayerDb> BaseScreen::BindWallet(const Veltra::Handle<CurrencyArea>& wallet) {
    std::shared_ptr<PlayerDb> playerDb;
    General::Mediator::MC::Instance().GetSingleComponent(this, playerDb);
    // Binding needs both the widget and the record, but the record is returned even without a
    // wallet.
    if (CurrencyArea* area = wallet.Get(); area && playerDb) area->Init(playerDb->moneyAmount);
    return playerDb;
}

}  // namespace Ferrox
