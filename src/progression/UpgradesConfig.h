#pragma once
// What a designer tunes of the upgrades, read from "assets/Progression/UpgradesConfig.json":
//
//     {"mechaPurchaseData": {"Small": {"upgradeName": "Medium mecha", "icon": "mecha_medium",
//                                      "inActiveIcon": "mecha_medium_off", "isOnlyPurchaseUpgrade": true,
//                                      "price": 700, "mechaType": "Medium", "isMaxMecha": false}, ...},
//      "upgradesData": {"Small": {"Minigun": {"upgradeName": "Minigun", "icon": "weapon_minigun",
//                                             "inActiveIcon": "weapon_minigun_off", "isOnlyPurchaseUpgrade": false,
//                                             "levels": [{"price": 0, "ammoAmount": 150, "ammoPower": 4,
//                                                         "ammoRadius": 0.9}, ...]}, ...}, ...}}
//
// mechaPurchaseData: per mecha, the offer shown while it is the current one; upgradesData:
// per mecha its weapons, in the order the weapon panel lists them, each with its levels
// (level 0 first, whose price is never read). Keys are the combat files' names ("Small",
// "Minigun"); the icons are UI sprite names and may be left out.
//
// The file is checked as a whole when read: a name that is no mecha or weapon, a weapon
// with no levels, a level with no shot, a negative price, an offer for a mecha the weapons
// do not list, or a first mecha with no weapons refuses it with one error naming the file
// and the entry, and the upgrades are then off (no offers, no statistics written).

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameEnums.h"
#include "data/containers/SerializedDictionary.h"
#include "progression/MechaPurchaseEntityConfig.h"
#include "progression/WeaponUpgradeEntityConfig.h"

namespace Ferrox::Mecha {

class UpgradesConfig {
public:
    static constexpr std::string_view ResourcePath = "Progression/UpgradesConfig";

    using WeaponOffers = General::SerializedDictionary<WeaponType, WeaponUpgradeEntityConfig>;

    General::SerializedDictionary<MechaType, MechaPurchaseEntityConfig> mechaPurchaseData;
    General::SerializedDictionary<MechaType, WeaponOffers> upgradesData;

    const General::SerializedDictionary<MechaType, WeaponOffers>& UpgradesData() const { return upgradesData; }

    // The purchase offer of the mecha (of the last entry when it has none), then its weapon
    // offers. Pointers into this configuration.
    std::vector<const BaseUpgradeEntityConfig*> GetCurrentUpgradeDataByType(MechaType mechaType) const;
    // Whether the mecha has at least one weapon here.
    bool HasWeapons(MechaType mechaType) const;
    // The first mecha with weapons: what a player falls back to. Checked to exist when read.
    std::optional<MechaType> FirstMecha() const;
    // Each weapon's statistics at level 0, for a mecha that has never been upgraded.
    std::vector<std::pair<WeaponType, WeaponData>> StartingWeaponData(MechaType mechaType) const;

    // Reads a configuration's text; `origin` names the file in the one error line.
    static std::optional<UpgradesConfig> FromText(std::string_view text, std::string_view origin);
    // The shipped file; when it is missing or broken, its error and an empty configuration.
    static UpgradesConfig Load();
};

}  // namespace Ferrox::Mecha
