#pragma once
// The game side of connectivity, set up by the boot sequence's services phase: it holds
// off (IsActivate false) for safeTime seconds after Setup, and goes back to holding off
// at each session start. Nothing reads the flag yet; it is there for the no-internet
// window, once one is joined to the checker's callbacks.
//
// Registers itself in the registry when it is created (SetMode::None: one per run), under
// its own type and under the boot's set-up key, and leaves the event bus when it goes.

#include "core/GameEventSystem.h"
#include "core/IBootSetup.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ferrox {

class InternetConnectionController final : public Veltra::Component, public IBootSetup<InternetConnectionController> {
public:
    void Awake() override;
    void OnDestroy() override;

    void Setup() override;

    bool IsActivate() const { return isActivate_; }

    // Authored setting.
    float safeTime = 3.0f;

private:
    Veltra::Routine ActivateAfterSafeTime();
    void OnSessionStart();
    void LeaveBus();

    Veltra::Handle<GameEventSystem> eventSystem_;
    bool isActivate_ = false;
};

}  // namespace Ferrox
