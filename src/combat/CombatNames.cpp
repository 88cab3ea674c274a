/*
 * Converts body sizes and weapons to their names and back. NameOf holds the only spellings, and
 * the parsers compare against it while walking the arrays of all values, so the two directions
 * cannot disagree. A new enumerator needs both a case in NameOf and an entry in its array.
 */
#include "combat/CombatNames.h"

#include <algorithm>
#include <cctype>

namespace Ferrox::Weapons {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal would otherwise read past the end of a shorter
    // b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <typename Enum, std::size_t N>
std::optional<Enum> Match(const Enum (&all)[N], std::string_view name, bool ignoreCase) {
    for (Enum value : all)
        if (ignoreCase ? SameIgnoringCase(NameOf(value), name) : NameOf(value) == name) return value;
    return std::nullopt;
}

}  // namespace

std::string_view NameOf(MechaType mechaType) {
    switch (mechaType) {
        case MechaType::Small:
            return "Small";
        case MechaType::Medium:
            return "Medium";
        case MechaType::Large:
            return "Large";
    }
    // Reached by a value with no case above; no array entry has this name, so it does not parse
    // back.
    return "Unknown";
}

std::string_view NameOf(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Minigun:
            return "Minigun";
        case WeaponType::Cannon:
            return "Cannon";
        case WeaponType::Rocket:
            return "Rocket";
    }
    return "Unknown";
}

std::optional<MechaType> MechaTypeFromName(std::string_view name) { return Match(AllMechaTypes, name, false); }
std::optional<WeaponType> WeaponTypeFromName(std::string_view name) { return Match(AllWeaponTypes, name, false); }
std::optional<MechaType> MechaTypeFromArgument(std::string_view name) { return Match(AllMechaTypes, name, true); }
std::optional<WeaponType> WeaponTypeFromArgument(std::string_view name) { return Match(AllWeaponTypes, name, true); }

std::string MechaTemplateName(MechaType mechaType, WeaponType weaponType) {
    return "Mecha" + std::string(NameOf(mechaType)) + std::string(NameOf(weaponType));
}

}  // namespace Ferrox::Weapons
