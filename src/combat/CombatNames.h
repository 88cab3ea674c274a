#pragma once
// The names the combat files use for body sizes and weapons ("Small", "Minigun"), the
// enumerations' own names, and the names of the nine mecha templates built from them.

#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"

namespace Ferrox::Weapons {

std::string_view NameOf(MechaType mechaType);
std::string_view NameOf(WeaponType weaponType);
std::optional<MechaType> MechaTypeFromName(std::string_view name);
std::optional<WeaponType> WeaponTypeFromName(std::string_view name);
// Case-insensitive, for the command line: "small", "rocket".
std::optional<MechaType> MechaTypeFromArgument(std::string_view name);
std::optional<WeaponType> WeaponTypeFromArgument(std::string_view name);
// "Mecha" + size + weapon: "MechaSmallMinigun".
std::string MechaTemplateName(MechaType mechaType, WeaponType weaponType);

inline constexpr MechaType AllMechaTypes[] = {MechaType::Small, MechaType::Medium, MechaType::Large};
inline constexpr WeaponType AllWeaponTypes[] = {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Rocket};

}  // namespace Ferrox::Weapons
