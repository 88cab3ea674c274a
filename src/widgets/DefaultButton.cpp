/*
 * Turns a control's clicks into OnClicked and polls its pressed state each frame to animate the
 * scale.
 */
#include "widgets/DefaultButton.h"

#include "core/SignalSubscription.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace Ferrox {

void DefaultButton::Start() {
    if (!button) button = GetComponent<Veltra::Button>();
    clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { OnClicked(); });
}

void DefaultButton::Update() {
    Veltra::Button* control = button.Get();
    // A missing control reads as released, so a button that loses it springs back.
    const bool pressed = control && control->CurrentState() == Veltra::Button::State::Pressed;
    // Only a change of state starts a tween; without this every frame would start another.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (auto* rect = GetComponent<Veltra::RectTransform>()) {
        const float scale = pressed ? PressedScale : 1.0f;
        Veltra::UiTween::Scale(*rect, {scale, scale}, PressSeconds)
            .SetEase(pressed ? Veltra::Ease::OutQuad : Veltra::Ease::OutBack);
    }
}

void DefaultButton::OnDestroy() { clicks_ = {}; }

}  // namespace Ferrox
