/*
 * Times a sleeve's return to the pool: StartDisappear sets a deadline in game time, and Update
 * sends the object back on the first frame that reaches it.
 */
#include "combat/WeaponSleeve.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace Ferrox::Weapons {

Veltra::Rigidbody* WeaponSleeve::Rb() {
    if (!rb) rb = GetComponent<Veltra::Rigidbody>();
    return rb.Get();
}

void WeaponSleeve::StartDisappear() {
    disappearAt_ = Veltra::Engine::Current().GetTime().GameTime() + static_cast<double>(dissapearTime);
    waiting_ = true;
}

void WeaponSleeve::Update() {
    if (!waiting_ || Veltra::Engine::Current().GetTime().GameTime() < disappearAt_) return;
    // Cleared before the hand-over, so one throw gives one return.
    waiting_ = false;
    ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject());
}

}  // namespace Ferrox::Weapons
