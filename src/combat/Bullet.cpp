/*
 * Settles a round's result at launch and plays it out on arrival. Launch draws the random values,
 * then casts the ray, books the cubes and works out the flight time; Update then only calls Fly
 * until that time is used up. collisionCubes_ carries the booked cubes from HitRegistration to
 * HitProcess. Hit or miss, a finished flight ends in SelfDestroy, which clears the round's data
 * before the pool gets the object back.
 */
#include "combat/Bullet.h"

#include <optional>

#include "combat/CameraShake.h"
#include "combat/ExplosionParticles.h"
#include "combat/HitQuery.h"
#include "combat/ShotRay.h"
#include "core/mediator/MC.h"
#include "destruction/DestructionController.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

void Bullet::Launch(float damage, float radius) {
    if (!config) {
        Veltra::Log::Warning("Bullet '" + Name() + "': launched without a BulletConfig; it goes back unfired.");
        SelfDestroy();
        return;
    }
    // The negation refuses NaN as well. Speed is also the divisor of the flight time, so it must
    // be above 0 before the ray is cast.
    if (!(config->Speed() > 0.0f)) {
        // A loaded configuration cannot have this; one set up in code can.
        Veltra::Log::Warning("Bullet '" + Name() +
                             "': its speed is not above 0, so it would never arrive; it goes back unfired.");
        SelfDestroy();
        return;
    }
    // Damage, radius and draws must be in place before TryCalculateHitsInfo, because
    // HitRegistration builds its HitDamage from them.
    damage_ = damage;
    radius_ = radius;
    draws_ = HitDraws::Draw(*config, Veltra::Engine::Current().GetRandom());
    hasTarget_ = TryCalculateHitsInfo();
    flying_ = true;
    // Lets Update tell the launch frame apart, so a frame call that still comes in it does not
    // move the round twice.
    launchFrame_ = Veltra::Engine::Current().GetTime().FrameCount();
    Fly();
}

void Bullet::Update() {
    if (flying_ && Veltra::Engine::Current().GetTime().FrameCount() != launchFrame_) Fly();
}

// Sets the flight time in both outcomes; the result only says whether a hit waits at the end. The
// ray starts from the transform, so position and facing must be set before Launch.
bool Bullet::TryCalculateHitsInfo() {
    DestructionController* wall = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, wall);
    const Veltra::Transform& transform = GetTransform();
    const std::optional<ShotHit> hit = ShotRay::Cast(transform.Position(), transform.Forward(), wall);
    if (!hit) {
        flyTimeToTarget_ = config->LifeTime();
        return false;
    }
    // The colour is read now, because the cube may be gone by the time the round arrives.
    const Cube* met = hit->cube.Get();
    hitColour_ = met ? ColourOf(met->GetSceneObject()) : ShardGrey;
    HitRegistration({hit->centre.x, hit->centre.y});
    // Arrival is a matter of time, not of contact: 12 units at speed 24 take 0.5 seconds.
    flyTimeToTarget_ = HitDamage::DistanceLite(transform.Position(), hit->centre) / config->Speed();
    return true;
}

// With no wall nothing is booked, but the flight and the explosion still go ahead.
void Bullet::HitRegistration(const Veltra::Vector2& hitPoint) {
    DestructionController* wall = nullptr;
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, wall) || !wall) return;
    HitQuery::Of(*wall).Book(hitPoint, HitDamage(*config, draws_, damage_, radius_), collisionCubes_);
}

void Bullet::Fly() {
    // The time is checked before the step, so the last step may run over. A flight of 0.5 seconds
    // at 0.2 a frame takes three steps, 0.6 in all, and ends on the fourth call.
    if (currentFlyingTime_ < flyTimeToTarget_) {
        const float delta = Veltra::Engine::Current().GetTime().DeltaTime();
        Veltra::Transform& transform = GetTransform();
        transform.Translate(transform.Forward() * (config->Speed() * delta));
        currentFlyingTime_ += delta;
        return;
    }
    flying_ = false;
    if (hasTarget_) {
        HitProcess();
    } else {
        SelfDestroy();
    }
}

// SelfDestroy must come last: it empties the list walked here, and the explosion and pushes need
// the round where it arrived.
void Bullet::HitProcess() {
    ExplosionEffect();
    CameraShake* shake = nullptr;
    if (General::Mediator::MC::Instance().GetSingleComponent(this, shake, false) && shake)
        shake->KickFor(config->ForceStrength());
    for (const Veltra::Handle<Cube>& handle : collisionCubes_)
        if (Cube* cube = handle.Get()) DoDamage(*cube);
    SelfDestroy();
}

void Bullet::DoDamage(Cube& cube) {
    const Veltra::Vector3 direction =
        PushDirection(GetTransform().Position(), cube.CachedTransform().Position(), GetTransform().Forward());
    // Distance does not weaken the push. From (0, 0, 0) to a cube at (3, 4, 0) the direction is
    // (0.6, 0.8, 0), so a strength of 10 gives (6, 8, 0).
    cube.TakeDamage(direction * config->ForceStrength());
}

Veltra::Vector3 Bullet::PushDirection(const Veltra::Vector3& projectile, const Veltra::Vector3& cube,
                                      const Veltra::Vector3& flight) {
    // Normalized gives zero for a vector too short to have a direction.
    const Veltra::Vector3 away = (cube - projectile).Normalized();
    return away != Veltra::Vector3::Zero() ? away : flight.Normalized();
}

void Bullet::ExplosionEffect() {
    Veltra::SceneObject* effect = ObjectPool::ObjectPooler::Instance().GetObject(config->ExplosionVfxObjectType());
    if (!effect) return;  // the pooler has said why
    Veltra::Transform& placed = effect->GetTransform();
    const Veltra::Vector3 here = GetTransform().Position();
    // Only x and y follow the round; the effect keeps its own depth.
    placed.SetPosition({here.x, here.y, placed.Position().z});
    if (auto* particles = effect->GetComponent<ExplosionParticles>()) {
        particles->Play(hitColour_);
        return;
    }
    Veltra::Log::Warning("Bullet: the pooled " + ObjectPool::NameOf(config->ExplosionVfxObjectType()) +
                         " has no ExplosionParticles; it is given back unplayed.");
    ObjectPool::ObjectPooler::Instance().TrySendToPool(*effect);
}

Veltra::Color Bullet::ColourOf(const Veltra::SceneObject& cube) {
    const auto* renderer = cube.GetComponent<Veltra::MeshRenderer>();
    const std::shared_ptr<Veltra::Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    return material ? material->Color() : ShardGrey;
}

// An object the pool does not take is destroyed, so a spent round does not stay in the scene.
void Bullet::SelfDestroy() {
    ResetData();
    if (!ObjectPool::ObjectPooler::Instance().TrySendToPool(GetSceneObject()))
        Veltra::Object::Destroy(GetSceneObject());
}

// Launch does not zero the elapsed time itself: 0.6 seconds left over would end a following flight
// of 0.5 at once. hasTarget_ and draws_ are written by each launch that flies, and hitColour_ by
// each hit. Clearing the vector keeps its reserved room.
void Bullet::ResetData() {
    damage_ = 0.0f;
    radius_ = 0.0f;
    flyTimeToTarget_ = 0.0f;
    currentFlyingTime_ = 0.0f;
    collisionCubes_.clear();
}

}  // namespace Ferrox::Weapons
