#pragma once
// The configuration of one projectile kind: how long it flies without a target, how fast,
// how hard it pushes the cubes it hits, which explosion it shows, and the two random
// features of its hit area (a band cut through the centre and a weaker rim).
//
// Fractions are of the hit radius: a cut of 0.3 keeps offsets below 70 % of the radius; a
// rim threshold of 0.6 hands the drawn damage factor to every cube whose falloff is 0.6 or
// less. The targeting ray's layers are not configured here: they are the wall's own active
// cube layer (CubeConfig), so a level with other layer numbers needs no other bullets.
//
// File form (one file per kind under assets/Bullets/, every member optional but speed):
//   {"lifeTime": 2, "speed": 40, "forceStrength": 300, "explosionVfxObjectType": "BulletExplosionVfx",
//    "isActiveAxisRandom": true, "minRandomCutRadiusPercent": 0.1, "maxRandomCutRadiusPercent": 0.4, ...}

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/saveload/Field.h"
#include "framework/pool/PooledObjectType.h"

namespace Ferrox::Weapons {

struct BulletConfig {
    // Seconds of flight when the ray meets nothing.
    float lifeTime = 2.0f;
    // World units per second; must be above 0, or a flight would never end.
    float speed = 0.0f;
    float forceStrength = 0.0f;
    ObjectPool::PooledObjectType explosionVfxObjectType = ObjectPool::PooledObjectType::BulletExplosionVfx;
    bool isActiveAxisRandom = false;
    float minRandomCutRadiusPercent = 0.0f;
    float maxRandomCutRadiusPercent = 0.0f;
    bool isActiveDamageRandom = false;
    float minRandomDamageRadiusPercent = 0.0f;
    float maxRandomDamageRadiusPercent = 0.0f;
    float minRandomDamagePercent = 1.0f;
    float maxRandomDamagePercent = 1.0f;

    float LifeTime() const { return lifeTime; }
    float Speed() const { return speed; }
    float ForceStrength() const { return forceStrength; }
    ObjectPool::PooledObjectType ExplosionVfxObjectType() const { return explosionVfxObjectType; }

    // Reads a configuration file's text; `origin` names the file in the messages. A text
    // that is no configuration, or a speed of 0 or less, is an error and gives nullopt: a
    // projectile kind that cannot fly is not loaded at all.
    static std::optional<BulletConfig> FromText(std::string_view text, std::string_view origin);
    // The resource "Bullets/<kind>" (assets/Bullets/<kind>.json), read as FromText does.
    static std::optional<BulletConfig> Load(std::string_view resourcePath);
    // The resource path of a kind's configuration: "Bullets/MinigunBullet01".
    static std::string ResourcePathOf(ObjectPool::PooledObjectType kind);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"lifeTime", &BulletConfig::lifeTime},
                          Field{"speed", &BulletConfig::speed},
                          Field{"forceStrength", &BulletConfig::forceStrength},
                          Field{"explosionVfxObjectType", &BulletConfig::explosionVfxObjectType},
                          Field{"isActiveAxisRandom", &BulletConfig::isActiveAxisRandom},
                          Field{"minRandomCutRadiusPercent", &BulletConfig::minRandomCutRadiusPercent},
                          Field{"maxRandomCutRadiusPercent", &BulletConfig::maxRandomCutRadiusPercent},
                          Field{"isActiveDamageRandom", &BulletConfig::isActiveDamageRandom},
                          Field{"minRandomDamageRadiusPercent", &BulletConfig::minRandomDamageRadiusPercent},
                          Field{"maxRandomDamageRadiusPercent", &BulletConfig::maxRandomDamageRadiusPercent},
                          Field{"minRandomDamagePercent", &BulletConfig::minRandomDamagePercent},
                          Field{"maxRandomDamagePercent", &BulletConfig::maxRandomDamagePercent}};
    }
};

}  // namespace Ferrox::Weapons
