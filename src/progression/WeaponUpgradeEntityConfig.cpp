/*
 * Answers an offer's questions from one number, the stored level fitted to the configured list:
 * weapon data is taken at that index, price and release look one past it.
 */
#include "progression/WeaponUpgradeEntityConfig.h"

#include <algorithm>

#include "core/mediator/MC.h"
#include "data/db/UpgradeDb.h"

namespace Ferrox::Mecha {

int WeaponUpgradeEntityConfig::GetCurrentLevel() const {
    if (upgradesData.empty()) return 0;
    UpgradeDb* upgradeDb = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, upgradeDb);
    int stored = 0;
    if (upgradeDb)
        if (const UpgradeDb::WeaponLevels* weapons = upgradeDb->allUpgrades.Find(mechaType))
            if (const int* level = weapons->Find(weaponType)) stored = *level;
    // With three levels a stored 5 reads as 2 and a stored -1 as 0. The early return for an empty
    // list keeps the upper bound from being -1, which std::clamp does not allow below a lower
    // bound of 0.
    return std::clamp(stored, 0, static_cast<int>(upgradesData.size()) - 1);
}

bool WeaponUpgradeEntityConfig::CanRelease() const {
    return GetCurrentLevel() + 1 < static_cast<int>(upgradesData.size());
}

int WeaponUpgradeEntityConfig::GetPrice() const {
    const auto next = static_cast<std::size_t>(GetCurrentLevel() + 1);
    // Asked at the last level by mistake: the last price, rather than reading past the end.
    return upgradesData.empty() ? 0 : upgradesData[std::min(next, upgradesData.size() - 1)].price;
}

WeaponData WeaponUpgradeEntityConfig::GetWeaponData() const {
    if (upgradesData.empty()) return {};
    return upgradesData[static_cast<std::size_t>(GetCurrentLevel())].weaponData;
}

}  // namespace Ferrox::Mecha
