/*
 * Turns finger events into clicks and keeps the target graphic's look in step with the button's
 * state. The state is not stored but worked out on demand from the clickable and selected flags,
 * the count of fingers down and the canvas groups above. Each change to those fields is therefore
 * followed by ApplyLook.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Veltra {

void Button::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    ApplyLook();
}

void Button::SetClickable(bool clickable) {
    clickable_ = clickable;
    // Forgets the presses under way, so lifting those fingers later clicks nothing, even if the
    // button is clickable again by then.
    if (!clickable) fingersDown_ = 0;
    ApplyLook();
}

void Button::SetSelected(bool selected) {
    selected_ = selected;
    ApplyLook();
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (fingersDown_ > 0) return State::Pressed;
    return selected_ ? State::Selected : State::Normal;
}

// The base call must stay qualified, or this function would call itself forever.
bool Button::IsInteractable() const { return clickable_ && PointerTarget::IsInteractable(); }

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    ++fingersDown_;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEvent& /*event*/, bool inside) {
    if (fingersDown_ == 0) return;
    --fingersDown_;
    ApplyLook();
    // Comes last, so handlers find the finger already counted off and the look updated. With two
    // fingers down, lifting one inside clicks while the other keeps the button pressed.
    if (inside && IsInteractable()) click_.Notify();
}

void Button::ApplyLook() const {
    Graphic* graphic = target_.Get();
    if (graphic == nullptr) return;
    const State state = CurrentState();
    if (transition == Transition::ColorTint) {
        const Color tint = state == State::Pressed    ? tints.pressed
                           : state == State::Disabled ? tints.disabled
                           : state == State::Selected ? tints.selected
                                                      : tints.normal;
        graphic->SetStateTint(tint);
        return;
    }
    auto* image = dynamic_cast<Image*>(graphic);
    if (image == nullptr) return;
    const Sprite& sprite = state == State::Pressed    ? sprites.pressed
                           : state == State::Disabled ? sprites.disabled
                           : state == State::Selected ? sprites.selected
                                                      : sprites.normal;
    // A state without a sprite of its own shows the normal one.
    image->SetSprite(sprite.Empty() ? sprites.normal : sprite);
}

}  // namespace Veltra
