#pragma once
// A button of the game's screens: at start it connects its control's click to raising
// ButtonClickedCallback, which screens subscribe to. While a finger holds it down it
// squashes a little, and springs back when let go.

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace Ferrox {

class DefaultButton : public Veltra::Component {
public:
    // Authored: the clickable control (the one on this object when left unset).
    Veltra::Handle<Veltra::Button> button;

    General::Callback<>& ButtonClickedCallback() { return buttonClickedCallback_; }

    static constexpr float PressedScale = 0.92f;
    static constexpr float PressSeconds = 0.08f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What a click does; RewardedButton adds its own step before raising.
    virtual void OnClicked() { buttonClickedCallback_.Raise(); }

private:
    General::Callback<> buttonClickedCallback_;
    General::ScopedSubscription clicks_;
    bool pressed_ = false;
};

}  // namespace Ferrox
