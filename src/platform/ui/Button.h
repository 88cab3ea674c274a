#pragma once
// A clickable control with four looks.
//
// A button clicks when a finger that went down on it is lifted over it (it may wander
// off and come back meanwhile); a finger lifted elsewhere, or taken away by the
// system, clicks nothing. A button that is not clickable, or sits under a canvas
// group that is not interactable, ignores fingers, shows the disabled look and still
// keeps the fingers from whatever lies beneath it.
//
// Its look is a tint laid over its target graphic (the graphic on its own object
// unless another is set) or, with SpriteSwap, a sprite of its target image; the
// look follows its state in the frame it changes. Selected is a state that its owner
// sets (the chosen weapon, say); pressed and disabled show over it.

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Sprite.h"

namespace Veltra {

class Button : public PointerTarget {
public:
    enum class State { Normal, Pressed, Disabled, Selected };
    enum class Transition { ColorTint, SpriteSwap };

    struct Tints {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
        Color selected{0.9f, 0.95f, 1.0f, 1.0f};
    };
    struct Sprites {
        Sprite normal;
        Sprite pressed;
        Sprite disabled;
        Sprite selected;
    };

    Transition transition = Transition::ColorTint;
    Tints tints;
    Sprites sprites;

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    bool Clickable() const { return clickable_; }
    void SetClickable(bool clickable);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    State CurrentState() const;

    // Raised on every click, handlers in subscription order.
    Signal<>& Click() { return click_; }

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;

    void Awake() override;
    // Follows the canvas groups above it, which may change without telling it.
    void LateUpdate() override { ApplyLook(); }

private:
    void ApplyLook() const;

    Handle<Graphic> target_;
    Signal<> click_;
    int fingersDown_ = 0;
    bool clickable_ = true;
    bool selected_ = false;
};

}  // namespace Veltra
