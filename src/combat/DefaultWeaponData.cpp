/*
 * Reads the table of starting weapon statistics from JSON and hands out its rows. Shipped loads
 * the text on first use and gives it to FromText, which accepts the whole table or nothing; Find
 * and FillWhenEmpty only read the result. The row order survives because ordered_json keeps the
 * text's order and the entries are appended to a vector.
 */
#include "combat/DefaultWeaponData.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CombatFile.h"
#include "combat/CombatNames.h"
#include "data/db/PlayerDb.h"
#include "data/saveload/JsonSerializer.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

const WeaponData* DefaultWeaponData::Find(MechaType mechaType, WeaponType weaponType) const {
    const auto body = weapons.find(mechaType);
    if (body == weapons.end()) return nullptr;
    // The pointer returned leads into the table itself, so it holds only while that row's vector
    // is unchanged.
    for (const auto& [weapon, data] : body->second)
        if (weapon == weaponType) return &data;
    return nullptr;
}

void DefaultWeaponData::FillWhenEmpty(PlayerDb& playerDb) const {
    if (!playerDb.currentMechaWeaponData.Empty()) return;
    const auto body = weapons.find(playerDb.currentMechaType);
    // A body size without a row leaves the record empty.
    if (body == weapons.end()) return;
    for (const auto& [weapon, data] : body->second) playerDb.currentMechaWeaponData.Add(weapon, data);
}

std::optional<DefaultWeaponData> DefaultWeaponData::FromText(std::string_view text, std::string_view origin) {
    // With exceptions switched off, malformed text gives a discarded value, which is tested below.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto fail = [origin](const std::string& why) {
        Veltra::Log::Error(
            fmt::format("DefaultWeaponData \"{}\": {}; the weapons start with no statistics.", origin, why));
        return std::nullopt;
    };
    if (json.is_discarded() || !json.is_object()) return fail("the text is no JSON object");
    DefaultWeaponData table;
    for (const auto& [bodyName, entries] : json.items()) {
        const std::optional<MechaType> mecha = MechaTypeFromName(bodyName);
        if (!mecha) return fail(fmt::format("\"{}\" is no body size (Small, Medium, Large)", bodyName));
        if (!entries.is_object()) return fail(fmt::format("\"{}\" holds no weapon table", bodyName));
        for (const auto& [weaponName, entry] : entries.items()) {
            const std::optional<WeaponType> weapon = WeaponTypeFromName(weaponName);
            if (!weapon) return fail(fmt::format("\"{}\" is no weapon (Minigun, Cannon, Rocket)", weaponName));
            WeaponData data;
            std::string error;
            // An entry that is no object never reaches Read, so error stays empty and the message
            // falls back to "no statistics".
            if (!entry.is_object() || !General::SaveLoad::JsonSerializer::Read(entry, data, &error))
                return fail(fmt::format("{}/{}: {}", bodyName, weaponName, error.empty() ? "no statistics" : error));
            if (data.ammoAmount < 0) return fail(fmt::format("{}/{}: ammoAmount is below 0", bodyName, weaponName));
            // The row is created with its first weapon: a body size given as {} gets no row, and
            // Find returns nullptr for it.
            table.weapons[*mecha].emplace_back(*weapon, data);
        }
    }
    return table;
}

const DefaultWeaponData& DefaultWeaponData::Shipped() {
    // Initialised once, on the first call. A failed read is kept too: the table stays empty for
    // the rest of the run and is not read again.
    static const DefaultWeaponData table = [] {
        const std::optional<std::string> text =
            ReadCombatFile("DefaultWeaponData", ResourcePath, "the weapons start with no statistics");
        if (!text) return DefaultWeaponData{};
        std::optional<DefaultWeaponData> read = FromText(*text, ResourcePath);
        return read ? std::move(*read) : DefaultWeaponData{};
    }();
    return table;
}

}  // namespace Ferrox::Weapons
