#include "combat/WeaponSleeve.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace Ferrox::Weapons {

Veltra::Rigidbody* WeaponSleeve::Rb() {
    if (!rb) rb = GetComponent<Veltra::Rigidbody>();
    return rb.Get();
}

void WeaponSleeve::StartDisappear() {
    // A sleeve thrown again before its time restarts the wait instead of leaving early.
    StopRoutine(disappearing_);
    disappearing_ = StartRoutine(Disappear());
}

Veltra::Routine WeaponSleeve::Disappear() {
    co_await Veltra::WaitForSeconds{dissapearTime};
    ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject());
}

}  // namespace Ferrox::Weapons
