/*
 * Creates the registry on first access and keeps it in one static pointer shared by every MC
 * component, so destroying one flagged component drops it for all callers.
 */
#include "core/mediator/MC.h"

#include "core/mediator/MediatorSystem.h"
#include "platform/core/World.h"

namespace General::Mediator {

std::unique_ptr<IMediator> MC::instance_;

IMediator& MC::Instance() {
    if (instance_ == nullptr) {
        instance_ = std::make_unique<MediatorSystem>();
    }
    return *instance_;
}

void MC::OnEnable() {
    if (dontDestroyOnLoadOnEnable) {
        GetSceneObject().GetWorld().MarkPersistent(GetSceneObject());
    }
}

void MC::OnDestroy() {
    if (removeMediatorOnDestroy) {
        instance_.reset();
    }
}

}  // namespace General::Mediator
