/*
 * Drops a pooled coin under physics and counts the frame time until Update makes its body
 * kinematic, while Hide ends the count early and returns the object to the pool.
 */
#include "destruction/Money.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"

namespace Ferrox {

void Money::Awake() { rigidbody_ = GetComponent<Veltra::Rigidbody>(); }

void Money::Activate(const Veltra::Vector3& position) {
    if (Veltra::Rigidbody* body = rigidbody_.Get()) body->SetKinematic(false);
    isActivated_ = true;
    activatedTime_ = 0.0f;
    GetSceneObject().SetActive(true);
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void Money::Hide() {
    isActivated_ = false;
    ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject());
}

void Money::Update() {
    if (!isActivated_) return;
    // The check comes before the addition: with 0.5 s frames and a limit of 1.5, the timer reaches
    // 2.0 in the fourth update and the fifth freezes the piece.
    if (activatedTime_ > timeToFreeze) {
        if (Veltra::Rigidbody* body = rigidbody_.Get()) body->SetKinematic(true);
        isActivated_ = false;
    }
    activatedTime_ += Veltra::Engine::Current().GetTime().DeltaTime();
}

}  // namespace Ferrox
