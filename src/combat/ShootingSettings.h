#pragma once
// How one mecha fires: which projectile and sleeve kinds it takes from the pool, how often
// it may fire and how hard it throws a sleeve; and where on the model it turns, fires from,
// ejects and flashes (the rig, which the model builds).
//
// The first four are a designer's, one file per mecha template under assets/Mechas/
// ("Mechas/MechaSmallMinigun"):
//   {"bulletType": "MinigunBullet01", "timeBetweenShoot": 0.08,
//    "sleeveObjectType": "MinigunSleeve01", "sleeveForce": 1.5}

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "combat/MechaRig.h"
#include "data/saveload/Field.h"
#include "framework/pool/PooledObjectType.h"

namespace Ferrox::Weapons {

struct ShootingSettings {
    // The slowest shipped weapon fires every 0.8 s. A longer wait than this looks like a
    // weapon that broke, and one of hours keeps the clip from ever running dry, so the
    // level never ends.
    static constexpr float MaxTimeBetweenShoot = 10.0f;

    ObjectPool::PooledObjectType bulletType = ObjectPool::PooledObjectType::MinigunBullet01;
    // Seconds of game time at least between two firings, 0 to MaxTimeBetweenShoot.
    float timeBetweenShoot = 0.1f;
    ObjectPool::PooledObjectType sleeveObjectType = ObjectPool::PooledObjectType::MinigunSleeve01;
    float sleeveForce = 1.0f;
    // Not in the file: the model's anchors.
    MechaRig rig;

    // Reads a settings file's text; `origin` names the file in the messages. A text that is
    // no settings object, or an interval outside 0 to MaxTimeBetweenShoot, is an error and
    // gives nullopt.
    static std::optional<ShootingSettings> FromText(std::string_view text, std::string_view origin);
    // The resource "Mechas/<templateName>" (assets/Mechas/<templateName>.json).
    static std::optional<ShootingSettings> Load(std::string_view templateName);

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"bulletType", &ShootingSettings::bulletType},
                          Field{"timeBetweenShoot", &ShootingSettings::timeBetweenShoot},
                          Field{"sleeveObjectType", &ShootingSettings::sleeveObjectType},
                          Field{"sleeveForce", &ShootingSettings::sleeveForce}};
    }
};

}  // namespace Ferrox::Weapons
