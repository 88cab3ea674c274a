#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsBody.h"
#include "platform/system/Log.h"

namespace Veltra {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone from the simulation since OnDisable; not when a whole world
    // is torn down without calls.
    if (physics_ && IsSimulated()) physics_->Leave(*body_);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Refresh();
}

Rigidbody* Collider::AttachedRigidbody() const {
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* body = dynamic_cast<Rigidbody*>(&object.GetComponentAt(i)); body && !body->leaving_) return body;
    return nullptr;
}

bool Collider::IsSimulated() const { return body_ && body_->InWorld(); }

void Collider::OnEnable() {
    PhysicsWorld* physics = Engine::Exists() ? &Engine::Current().GetPhysics() : nullptr;
    if (!physics) {
        Log::Warning("Physics: collider on '" + Name() + "' has no engine to simulate it and stays inert.");
        return;
    }
    if (physics != physics_) body_.reset();
    physics_ = physics;
    Refresh();
}

void Collider::OnDisable() { Refresh(); }

void Collider::OnDestroy() {
    leaving_ = true;
    Refresh();
    // A body that moved this collider takes the next one on its object.
    if (Rigidbody* body = AttachedRigidbody())
        if (Collider* next = body->GetCollider()) next->Refresh();
}

void Collider::OnLayerChanged() {
    if (physics_ && IsSimulated()) physics_->UpdateFilter(*body_);
}

void Collider::OnShapeChanged() {
    if (!body_) return;  // built with the new shape when it first joins
    if (physics_ && IsSimulated())
        physics_->Reshape(*body_);
    else
        body_->RebuildShape();
}

void Collider::Refresh() {
    if (physics_) physics_->Refresh(*this);
}

}  // namespace Veltra
