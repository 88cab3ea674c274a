#pragma once
// A pooled projectile. It decides what it hits when it is launched and shows the hit when
// it arrives:
//
//   Launch → draws its random values, casts one ray along its forward direction against
//   the wall's active cube layer (ShotRay, which the aim line casts too), and books damage on the cubes inside the hit circle
//   around the centre of the cube the ray met (HitQuery) → flies straight for the X–Y
//   distance to that centre over its speed → explosion, a push on every booked cube in
//   booking order, back to the pool. A ray that meets nothing flies for the configured
//   lifetime and goes back without an explosion, damage or push. The explosion throws
//   shards in the colour of the cube the ray met and kicks the camera's shake (if the
//   scene has one) by the round's force strength.
//
// Booking at launch (PreDamage) takes a doomed cube off the targetable layer at once, so
// later shots neither see it nor book it; a cube booked by two projectiles before it was
// doomed is pushed by each. A booked cube destroyed before arrival is skipped.
//
// The flight is this component's frame call, which runs only while the projectile is out
// of the pool: its first step is taken at launch, one more each frame after, and the hit
// (or the trip back) comes in the frame after the last step. It ends with the projectile's
// trip to the pool, or when the projectile is switched off for any other reason. (A timed
// routine per launch would cost heap allocations at every shot of the fastest weapon.)

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/BulletConfig.h"
#include "combat/HitDamage.h"
#include "combat/ShotRay.h"
#include "destruction/Cube.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Ferrox::Weapons {

class Bullet final : public Veltra::Component {
public:
    // How far the targeting ray looks, in world units.
    static constexpr float RayLength = ShotRay::Length;

    // Authored setting: the kind's configuration, shared by every projectile of the kind.
    std::shared_ptr<const BulletConfig> config;

    // Room for the cubes a shot of an upgraded weapon books, made with the projectile
    // (in the pool, before the fight) rather than on its first hit.
    Bullet() { collisionCubes_.reserve(BookedCubesReserved); }
    static constexpr std::size_t BookedCubesReserved = 32;

    // The one entry point, called once the projectile stands at the muzzle facing its
    // flight direction: the damage and hit radius of the weapon that fires it.
    void Launch(float damage, float radius);

    void Update() override;
    void OnDisable() override { flying_ = false; }

    const std::vector<Veltra::Handle<Cube>>& CollisionCubes() const { return collisionCubes_; }
    float FlyTimeToTarget() const { return flyTimeToTarget_; }
    float CurrentFlyingTime() const { return currentFlyingTime_; }
    float Damage() const { return damage_; }
    float Radius() const { return radius_; }
    const HitDraws& CurrentDraws() const { return draws_; }

    // The push's direction on a cube: away from the projectile, or along the flight when
    // the projectile stands on the cube's centre and "away" has none. Never NaN.
    static Veltra::Vector3 PushDirection(const Veltra::Vector3& projectile, const Veltra::Vector3& cube,
                                         const Veltra::Vector3& flight);

private:
    bool TryCalculateHitsInfo();
    void HitRegistration(const Veltra::Vector2& hitPoint);
    // One step of the flight: a move, or the end once the flight time is used up.
    void Fly();
    void HitProcess();
    void DoDamage(Cube& cube);
    void ExplosionEffect();
    // The colour a cube is drawn in, for the shards its hit throws.
    static Veltra::Color ColourOf(const Veltra::SceneObject& cube);
    void SelfDestroy();
    void ResetData();

    HitDraws draws_;
    // Shards of a cube with no colour of its own: stone.
    static constexpr Veltra::Color ShardGrey{0.6f, 0.58f, 0.55f, 1.0f};
    Veltra::Color hitColour_ = ShardGrey;
    float damage_ = 0.0f;
    float radius_ = 0.0f;
    float flyTimeToTarget_ = 0.0f;
    float currentFlyingTime_ = 0.0f;
    std::vector<Veltra::Handle<Cube>> collisionCubes_;
    bool flying_ = false;
    bool hasTarget_ = false;
    // The frame of the launch, whose step the launch itself took.
    std::int64_t launchFrame_ = 0;
};

}  // namespace Ferrox::Weapons
