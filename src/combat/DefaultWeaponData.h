#pragma once
// The statistics a mecha's weapons start with before any upgrade: a designer's table,
// assets/Mechas/DefaultWeaponData.json, by body size and then weapon, in the order the
// weapon panel lists them:
//   {"Small": {"Minigun": {"ammoAmount": 120, "ammoPower": 6, "ammoRadius": 1.2}, ...}, ...}
// The upgrades replace it; until they have written a mecha's statistics, the player
// record takes its current mecha's whole row from here.

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameEnums.h"
#include "data/db/WeaponData.h"

namespace Ferrox {
struct PlayerDb;
}

namespace Ferrox::Weapons {

struct DefaultWeaponData {
    static constexpr std::string_view ResourcePath = "Mechas/DefaultWeaponData";

    // Per body size, the weapons in panel order.
    std::map<MechaType, std::vector<std::pair<WeaponType, WeaponData>>> weapons;

    // The entry, or nullptr.
    const WeaponData* Find(MechaType mechaType, WeaponType weaponType) const;
    // A record with no weapon statistics gets its current mecha's row, in table order; one
    // that has some (the upgrades') keeps them.
    void FillWhenEmpty(PlayerDb& playerDb) const;

    // Reads a table's text; `origin` names the file in the messages.
    static std::optional<DefaultWeaponData> FromText(std::string_view text, std::string_view origin);
    // The shipped table, read once; when it cannot be read, an error naming the file and
    // an empty table.
    static const DefaultWeaponData& Shipped();
};

}  // namespace Ferrox::Weapons
