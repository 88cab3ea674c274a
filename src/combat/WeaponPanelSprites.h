#pragma once
// The weapon panel's pictures, as a designer maps them in assets/ui/WeaponPanel.json: per
// weapon its icon, its selected look and its greyed icon; per button state the button's
// face and the ammunition mark. Each value names a PNG in assets/ui/:
//   {"icons": {"Minigun": "weapon_minigun.png", ...}, "selected": {...}, "greyed": {...},
//    "faces": {"Available": "weapon_face_available.png", ...}, "ammo": {...}}
// A name that is missing or unreadable leaves its picture empty (a plain face).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "platform/ui/Sprite.h"

namespace Ferrox::Weapons {

struct WeaponPanelSprites {
    static constexpr std::string_view ResourcePath = "ui/WeaponPanel";

    // File names, as read.
    std::map<WeaponType, std::string> icons;
    std::map<WeaponType, std::string> selected;
    std::map<WeaponType, std::string> greyed;
    std::map<WeaponState, std::string> faces;
    std::map<WeaponState, std::string> ammo;

    // The pictures, packed into the interface's atlas (once per file).
    static std::map<WeaponType, Veltra::Sprite> Load(const std::map<WeaponType, std::string>& files);
    static std::map<WeaponState, Veltra::Sprite> Load(const std::map<WeaponState, std::string>& files);

    // Reads a map's text; `origin` names the file in the messages.
    static std::optional<WeaponPanelSprites> FromText(std::string_view text, std::string_view origin);
    // The shipped map; when it cannot be read, an error naming the file and an empty map.
    static WeaponPanelSprites Shipped();
};

}  // namespace Ferrox::Weapons
