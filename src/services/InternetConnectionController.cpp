/*
 * Ties the checker's two callbacks to one window, with isActivate_ deciding whether a request to
 * show it is heeded. Setup drops the earlier subscriptions, makes new ones and starts the timer
 * that sets the flag. The bus and the checker are looked up only there, so they need to be
 * registered before it runs.
 */
#include "services/InternetConnectionController.h"

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLibrary.h"
#include "widgets/OverlayController.h"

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
        sessionStarts_ =
            bus->SessionStartCallback().SubscribeScoped(this, &InternetConnectionController::OnSessionStart);
    }
    InternetConnectionChecker* checker = nullptr;
    if (General::Mediator::MC::Instance().GetSingleComponent(this, checker, false) && checker) {
        connectionLost_ =
            checker->NoInternetConnection().SubscribeScoped(this, &InternetConnectionController::ShowWindow);
        connectionRestored_ =
            checker->InternetConnectionRestored().SubscribeScoped(this, &InternetConnectionController::HideWindow);
    }
    StartRoutine(ActivateAfterSafeTime());
}

void InternetConnectionController::ShowWindow() {
    // A loss reported while holding off is not kept for later: one that comes 1 second after
    // Setup, with safeTime at 3, opens no window when the time is up. The handle test keeps a
    // second window from opening over the first.
    if (!isActivate_ || noInternetConnectionWindow_) return;
    OverlayController* overlay = nullptr;
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, overlay) || overlay == nullptr) return;
    noInternetConnectionWindow_ = Veltra::Engine::Current().GetTemplates().Instantiate(
        noInternetConnectionWindowTemplate, &overlay->GetSceneObject());
}

void InternetConnectionController::HideWindow() {
    // Does not ask isActivate_, so a window opened before a session start is still removed when
    // the connection returns during play. With no window up, the null test makes this a no-op.
    if (Veltra::SceneObject* window = noInternetConnectionWindow_.Get()) Veltra::Object::Destroy(*window);
    noInternetConnectionWindow_.Reset();
}

Veltra::Routine InternetConnectionController::ActivateAfterSafeTime() {
    co_await Veltra::WaitForSeconds{safeTime};
    isActivate_ = true;
}

void InternetConnectionController::OnSessionStart() {
    // Stops new windows only; one already up stays until the connection is restored.
    if (isActivate_) isActivate_ = false;
}

void InternetConnectionController::LeaveBus() {
    sessionStarts_.Reset();
    connectionLost_.Reset();
    connectionRestored_.Reset();
}

}  // namespace Ferrox
