#pragma once
// Which object template the loader places for each mecha and weapon combination: a
// designer's table, assets/Mechas/PlayerTemplates.json:
//   {"Small": {"Minigun": "MechaSmallMinigun", "Cannon": "MechaSmallCannon", ...}, ...}
// A combination the table leaves out cannot be loaded (the loader says so).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"

namespace Ferrox::Weapons {

struct PlayerTemplatesInfo {
    static constexpr std::string_view ResourcePath = "Mechas/PlayerTemplates";

    std::map<MechaType, std::map<WeaponType, std::string>> templates;

    // The template name, or nullptr.
    const std::string* Find(MechaType mechaType, WeaponType weaponType) const;

    // The nine "Mecha" + size + weapon names, as MechaTemplates registers them.
    static PlayerTemplatesInfo Default();
    // Reads a table's text; `origin` names the file in the messages. An unknown size or
    // weapon name, or a text that is no table, is an error and gives nullopt.
    static std::optional<PlayerTemplatesInfo> FromText(std::string_view text, std::string_view origin);
    // The shipped table; when it cannot be read, an error naming the file and an empty table.
    static PlayerTemplatesInfo Load();
};

}  // namespace Ferrox::Weapons
