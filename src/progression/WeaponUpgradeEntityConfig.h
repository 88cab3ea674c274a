#pragma once
// The levels of one weapon of one mecha. The level reached is read from the upgrades record
// in the registry at every question, so an offer never holds a stale copy; a stored level
// beyond the last configured one reads as the last.

#include <vector>

#include "progression/BaseUpgradeEntityConfig.h"
#include "progression/WeaponUpgradeData.h"

namespace Ferrox::Mecha {

class WeaponUpgradeEntityConfig final : public BaseUpgradeEntityConfig {
public:
    WeaponType weaponType = WeaponType::Minigun;
    // One element per level; element 0 is the starting level. Never empty once loaded.
    std::vector<WeaponUpgradeData> upgradesData;

    // The reached level, clamped to the configured ones; 0 without a record.
    int GetCurrentLevel() const;
    bool CanRelease() const override;
    // The price of the next level.
    int GetPrice() const override;
    WeaponData GetWeaponData() const;
};

}  // namespace Ferrox::Mecha
