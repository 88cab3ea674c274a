/*
 * Forwards a component's requests to its scene object and that object's world, so the component
 * must already be attached to an object.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"
#include "platform/system/Log.h"

namespace Veltra {

Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

const std::string& Component::Name() const { return sceneObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again returns here, so the world hears only of real changes.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    sceneObject_->GetWorld().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests enabledNow_, not enabled_: a component switched on but not yet active is refused too,
    // and gets an empty handle.
    if (!enabledNow_) {
        Log::Warning("A routine cannot start on '" + Name() + "': the component is not active and enabled.");
        return {};
    }
    return sceneObject_->GetWorld().routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { sceneObject_->GetWorld().routines_.Stop(handle); }

void Component::StopAllRoutines() { sceneObject_->GetWorld().routines_.StopAll(this); }

}  // namespace Veltra
