#pragma once
// One level of a weapon's upgrades: what reaching it costs and what the weapon then fires.

#include "data/db/WeaponData.h"

namespace Ferrox::Mecha {

struct WeaponUpgradeData {
    // Never read for level 0, which every weapon starts with.
    int price = 0;
    WeaponData weaponData;
};

}  // namespace Ferrox::Mecha
