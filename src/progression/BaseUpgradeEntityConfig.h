#pragma once
// What the upgrade panel shows of one offer, and the two questions it asks of every offer:
// can it still be taken, and for how much. The two kinds are a weapon's next level
// (WeaponUpgradeEntityConfig) and the next mecha (MechaPurchaseEntityConfig).

#include <string>

#include "core/GameEnums.h"

namespace Ferrox::Mecha {

class BaseUpgradeEntityConfig {
public:
    virtual ~BaseUpgradeEntityConfig() = default;

    // The mecha this offer belongs to.
    MechaType mechaType = MechaType::Small;
    // The button caption.
    std::string upgradeName;
    // UI sprite names, for an offer that can be taken and one that cannot.
    std::string icon;
    std::string inActiveIcon;
    // Never offered for an ad instead of money.
    bool isOnlyPurchaseUpgrade = false;

    virtual bool CanRelease() const = 0;
    // Asked only while CanRelease() holds.
    virtual int GetPrice() const = 0;

protected:
    BaseUpgradeEntityConfig() = default;
    BaseUpgradeEntityConfig(const BaseUpgradeEntityConfig&) = default;
    BaseUpgradeEntityConfig& operator=(const BaseUpgradeEntityConfig&) = default;
};

}  // namespace Ferrox::Mecha
