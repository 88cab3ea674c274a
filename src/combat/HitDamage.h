#pragma once
// The damage one launch deals inside its hit circle: a falloff from the centre, an
// optional band cut through the centre, and an optional weaker rim. All distances are in
// the X–Y plane, where the wall stands and projectiles fly.
//
// Worked example (damage 10, radius 2, both random features off): a cube 1.1 from the
// centre gets falloff k = 1 - (1.1 - 0.1) / 2 = 0.5 and takes 5; the centre cube takes
// 10 * 1.05 = 10.5. With the rim on, a threshold of 0.6 and a factor of 0.5, the cube at 1.1
// (k = 0.5 <= 0.6) takes 2.5, while the centre cube (k = 1.05 > 0.6) still takes 10.5.
//
// The random values are drawn once per launch (Draw) and held here, so every cube of one
// launch is judged against the same band and rim.

#include "combat/AxesType.h"
#include "combat/BulletConfig.h"
#include "platform/math/Vector3.h"

namespace Veltra {
class Random;
}

namespace Ferrox::Weapons {

// The per-launch random values, in the order they are drawn.
struct HitDraws {
    AxesType axes = AxesType::Vertical;
    float cutRadiusPercent = 0.0f;
    float damageRadiusPercent = 0.0f;
    float damagePercent = 0.0f;

    // Always all four, in this order, whether or not the features are switched on, so that
    // switching one changes no other draw.
    static HitDraws Draw(const BulletConfig& config, Veltra::Random& random);
};

class HitDamage {
public:
    HitDamage(const BulletConfig& config, const HitDraws& draws, float damage, float radius);

    float Damage() const { return damage_; }
    float Radius() const { return radius_; }

    // The damage a cube at cubePosition, distance from the centre hitPosition, takes; 0 when
    // the band cut leaves it out.
    float CalculateDamage(const Veltra::Vector3& hitPosition, const Veltra::Vector3& cubePosition,
                          float distance) const;
    // True when the band (if switched on) keeps the target.
    bool CheckCutByCurrentAxes(const Veltra::Vector3& hitPosition, const Veltra::Vector3& targetPosition) const;
    // The rim factor for a falloff of range: the drawn factor at or below the drawn threshold.
    float RandomizeDamageByRange(float range) const;

    // The distance in the X–Y plane; z plays no part.
    static float DistanceLite(const Veltra::Vector3& a, const Veltra::Vector3& b);

private:
    bool isActiveAxisRandom_;
    bool isActiveDamageRandom_;
    HitDraws draws_;
    float damage_;
    float radius_;
};

}  // namespace Ferrox::Weapons
