#include "services/InternetConnectionController.h"

#include "core/mediator/MC.h"

namespace Ferrox {

void InternetConnectionController::Awake() {
    General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::None);
    General::Mediator::MC::Instance().Add<IBootSetup<InternetConnectionController>>(this,
                                                                                    General::Mediator::SetMode::None);
}

void InternetConnectionController::OnDestroy() { LeaveBus(); }

// A second Setup replaces the first instead of subscribing twice.
void InternetConnectionController::Setup() {
    LeaveBus();
    GameEventSystem* bus = nullptr;
    if (General::Mediator::MC::Instance().GetSingleComponent(this, bus) && bus) {
        eventSystem_ = bus;
        bus->SessionStartCallback().Subscribe(this, &InternetConnectionController::OnSessionStart);
    }
    StartRoutine(ActivateAfterSafeTime());
}

Veltra::Routine InternetConnectionController::ActivateAfterSafeTime() {
    co_await Veltra::WaitForSeconds{safeTime};
    isActivate_ = true;
}

void InternetConnectionController::OnSessionStart() {
    if (isActivate_) isActivate_ = false;
}

void InternetConnectionController::LeaveBus() {
    if (GameEventSystem* bus = eventSystem_.Get()) {
        bus->SessionStartCallback().Unsubscribe(this, &InternetConnectionController::OnSessionStart);
    }
    eventSystem_.Reset();
}

}  // namespace Ferrox
