#pragma once
// The game side of connectivity, set up by the boot sequence's services phase: it holds
// off (IsActivate false) for safeTime seconds after Setup, and goes back to holding off
// at each session start. While it is active, a lost connection (the checker's callback)
// shows its no-internet window under the overlay layer, and the connection coming back
// removes it; while it holds off (the first moments, and play) nothing is shown, and the
// checker's own blocking overlay is all the player sees.
//
// Registers itself in the registry when it is created (SetMode::None: one per run), under
// its own type and under the boot's set-up key, and leaves the event bus and the checker
// when it goes (its subscriptions end with it).

#include "core/GameEventSystem.h"
#include "core/IBootSetup.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "services/InternetConnectionChecker.h"

#include <string>

namespace Ferrox {

class InternetConnectionController final : public Veltra::Component, public IBootSetup<InternetConnectionController> {
public:
    void Awake() override;
    void OnDestroy() override;

    void Setup() override;

    bool IsActivate() const { return isActivate_; }
    bool WindowShown() const { return static_cast<bool>(noInternetConnectionWindow_); }

    // Authored settings.
    float safeTime = 3.0f;
    std::string noInternetConnectionWindowTemplate = "NoInternetWindow";

private:
    Veltra::Routine ActivateAfterSafeTime();
    void OnSessionStart();
    void LeaveBus();
    void ShowWindow();
    void HideWindow();

    General::ScopedSubscription sessionStarts_;
    General::ScopedSubscription connectionLost_;
    General::ScopedSubscription connectionRestored_;
    Veltra::Handle<Veltra::SceneObject> noInternetConnectionWindow_;
    bool isActivate_ = false;
};

}  // namespace Ferrox
