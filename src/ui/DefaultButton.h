#pragma once
// A button of the game's screens: at start it connects its control's click to raising
// ButtonClickedCallback, which screens subscribe to and unsubscribe from.

#include "framework/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Button.h"

namespace Ferrox {

class DefaultButton : public Veltra::Component {
public:
    // Authored: the clickable control (the one on this object when left unset).
    Veltra::Handle<Veltra::Button> button;

    General::Callback<>& ButtonClickedCallback() { return buttonClickedCallback_; }

    void Start() override;
    void OnDestroy() override;

protected:
    // What a click does; RewardedButton adds its own step before raising.
    virtual void OnClicked() { buttonClickedCallback_.Raise(); }

private:
    General::Callback<> buttonClickedCallback_;
    Veltra::Signal<>::SubscriptionId clickSubscription_ = 0;
};

}  // namespace Ferrox
