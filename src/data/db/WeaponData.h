#pragma once
// The statistics of one weapon: what the upgrades make better and the player fires with.

#include <tuple>

#include "data/saveload/Field.h"

namespace Ferrox {

struct WeaponData {
    // Shots per session.
    int ammoAmount = 0;
    // Damage of one projectile.
    float ammoPower = 0.0f;
    // Radius of a projectile's hit area, in world units.
    float ammoRadius = 0.0f;

    friend bool operator==(const WeaponData&, const WeaponData&) = default;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"ammoAmount", &WeaponData::ammoAmount}, Field{"ammoPower", &WeaponData::ammoPower},
                          Field{"ammoRadius", &WeaponData::ammoRadius}};
    }
};

}  // namespace Ferrox
