/*
 * Works out the damage of single cubes from values fixed when the launch is made. Draw takes the
 * random values, the constructor keeps them with the damage and radius, and CalculateDamage
 * applies the band test, the falloff and the rim factor in turn. Nothing changes after
 * construction, so the order in which cubes are asked does not matter.
 */
#include "combat/HitDamage.h"

#include <cmath>

#include "platform/core/Random.h"

namespace Ferrox::Weapons {

namespace {

// The falloff's offset: the centre cube takes a little more than the nominal damage
// (1 + 0.1 / r), and a cube at the rim still a little (0.1 / r).
constexpr float FalloffOffset = 0.1f;

}  // namespace

HitDraws HitDraws::Draw(const BulletConfig& config, Veltra::Random& random) {
    HitDraws draws;
    draws.axes = static_cast<AxesType>(random.Range(0, 2));
    draws.cutRadiusPercent = random.Range(config.minRandomCutRadiusPercent, config.maxRandomCutRadiusPercent);
    draws.damageRadiusPercent =
        random.Range(config.minRandomDamageRadiusPercent, config.maxRandomDamageRadiusPercent);
    draws.damagePercent = random.Range(config.minRandomDamagePercent, config.maxRandomDamagePercent);
    return draws;
}

HitDamage::HitDamage(const BulletConfig& config, const HitDraws& draws, float damage, float radius)
    : isActiveAxisRandom_(config.isActiveAxisRandom),
      isActiveDamageRandom_(config.isActiveDamageRandom),
      draws_(draws),
      damage_(damage),
      radius_(radius) {}

float HitDamage::CalculateDamage(const Veltra::Vector3& hitPosition, const Veltra::Vector3& cubePosition,
                                 float distance) const {
    if (!CheckCutByCurrentAxes(hitPosition, cubePosition)) return 0.0f;
    // The radius must be above 0. Nothing is clamped: past radius + 0.1 the falloff turns
    // negative, so the distance should lie inside the circle.
    const float falloff = 1.0f - (distance - FalloffOffset) / radius_;
    return damage_ * falloff * RandomizeDamageByRange(falloff);
}

bool HitDamage::CheckCutByCurrentAxes(const Veltra::Vector3& hitPosition,
                                      const Veltra::Vector3& targetPosition) const {
    if (!isActiveAxisRandom_) return true;
    // Vertical measures the offset in y, so the band it keeps runs along x. With radius 2 and a
    // cut of 0.6, an offset of 0.5 gives 0.75 and is kept, while 1.0 gives 0.5 and is cut.
    const float offset = draws_.axes == AxesType::Vertical ? std::fabs(hitPosition.y - targetPosition.y)
                                                           : std::fabs(hitPosition.x - targetPosition.x);
    return 1.0f - offset / radius_ > draws_.cutRadiusPercent;
}

float HitDamage::RandomizeDamageByRange(float range) const {
    // The falloff shrinks outwards, so a higher threshold widens the rim: with radius 2, a
    // threshold of 0.6 weakens cubes from distance 0.9 outwards.
    if (!isActiveDamageRandom_ || draws_.damageRadiusPercent < range) return 1.0f;
    return draws_.damagePercent;
}

float HitDamage::DistanceLite(const Veltra::Vector3& a, const Veltra::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace Ferrox::Weapons
