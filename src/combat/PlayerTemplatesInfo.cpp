/*
 * Turns the designer's JSON table into a nested map from mecha to weapon to template name. Load
 * fetches the text and hands it to FromText, which accepts the table whole or not at all. A failed
 * load ends as an empty table, so callers meet it as a nullptr from Find.
 */
#include "combat/PlayerTemplatesInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CombatFile.h"
#include "combat/CombatNames.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

// Looks up with find rather than operator[], so asking for a missing combination adds no entry.
// The pointer leads into the map and holds only while that entry lives.
const std::string* PlayerTemplatesInfo::Find(MechaType mechaType, WeaponType weaponType) const {
    const auto body = templates.find(mechaType);
    if (body == templates.end()) return nullptr;
    const auto weapon = body->second.find(weaponType);
    return weapon == body->second.end() ? nullptr : &weapon->second;
}

PlayerTemplatesInfo PlayerTemplatesInfo::Default() {
    PlayerTemplatesInfo info;
    for (MechaType mecha : AllMechaTypes)
        for (WeaponType weapon : AllWeaponTypes) info.templates[mecha][weapon] = MechaTemplateName(mecha, weapon);
    return info;
}

std::optional<PlayerTemplatesInfo> PlayerTemplatesInfo::FromText(std::string_view text, std::string_view origin) {
    // With exceptions off, malformed text comes back as a discarded value, tested below.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto fail = [origin](const std::string& why) {
        Veltra::Log::Error(fmt::format("PlayerTemplatesInfo \"{}\": {}; no mecha can be loaded from it.", origin, why));
        return std::nullopt;
    };
    if (json.is_discarded() || !json.is_object()) return fail("the text is no JSON object");
    PlayerTemplatesInfo info;
    for (const auto& [bodyName, weapons] : json.items()) {
        const std::optional<MechaType> mecha = MechaTypeFromName(bodyName);
        // One bad name refuses the whole table: {"Small": {"Minigun": "A", "Lasr": "B"}} gives
        // nullopt although "A" was already stored. A missing name passes, so {} is a valid, empty
        // table.
        if (!mecha) return fail(fmt::format("\"{}\" is no body size (Small, Medium, Large)", bodyName));
        if (!weapons.is_object()) return fail(fmt::format("\"{}\" holds no weapon table", bodyName));
        for (const auto& [weaponName, templateName] : weapons.items()) {
            const std::optional<WeaponType> weapon = WeaponTypeFromName(weaponName);
            if (!weapon) return fail(fmt::format("\"{}\" is no weapon (Minigun, Cannon, Rocket)", weaponName));
            if (!templateName.is_string()) return fail(fmt::format("{}/{} names no template", bodyName, weaponName));
            info.templates[*mecha][*weapon] = templateName.get<std::string>();
        }
    }
    return info;
}

PlayerTemplatesInfo PlayerTemplatesInfo::Load() {
    const std::optional<std::string> text =
        ReadCombatFile("PlayerTemplatesInfo", ResourcePath, "no mecha can be loaded");
    if (!text) return {};
    std::optional<PlayerTemplatesInfo> info = FromText(*text, ResourcePath);
    return info ? std::move(*info) : PlayerTemplatesInfo{};
}

}  // namespace Ferrox::Weapons
