/*
 * Turns the weapon panel's JSON description into file names, and file names into sprites. Shipped
 * reads the text and hands it to FromText, which checks the table names, then fills the five maps
 * one table at a time and gives up at the first fault. The Load overloads are a separate step:
 * they take one of those maps and ask the running engine's interface for a sprite per entry, so
 * they need a current engine, while parsing does not.
 */
#include "combat/WeaponPanelSprites.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CombatFile.h"
#include "combat/CombatNames.h"
#include "data/saveload/KnownFields.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox::Weapons {

namespace {

// The file names are resource paths below it, extension included.
const std::string UiFolder = "ui/";

// The match is exact and case-sensitive: "selected" gives nullopt, which makes ReadTable reject
// the table holding it.
std::optional<WeaponState> WeaponStateFromName(std::string_view name) {
    if (name == "Available") return WeaponState::Available;
    if (name == "NotAvailable") return WeaponState::NotAvailable;
    if (name == "Selected") return WeaponState::Selected;
    return std::nullopt;
}

constexpr std::string_view PanelTableNames[] = {"icons", "selected", "greyed", "faces", "ammo"};

// A misspelt table would read as absent, and the panel would quietly lose its pictures.
bool OnlyKnownTables(const nlohmann::ordered_json& json, std::string& why) {
    // Only top-level keys are compared here; the names inside each table are checked by
    // ReadTable's parse function.
    const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(json, PanelTableNames);
    if (unknown) why = unknown->Message();
    return !unknown;
}

// One of the five tables; an absent table is empty. False, with `why`, on a wrong one.
template <typename Key, typename Parse>
bool ReadTable(const nlohmann::ordered_json& json, const char* name, Parse parse, std::map<Key, std::string>& out,
               std::string& why) {
    // Absence counts as success and leaves `out` untouched, so a text of {} yields five empty maps
    // and no error.
    if (!json.contains(name)) return true;
    const auto& table = json.at(name);
    if (!table.is_object()) {
        why = fmt::format("\"{}\" is no table", name);
        return false;
    }
    for (const auto& [keyName, file] : table.items()) {
        const std::optional<Key> key = parse(keyName);
        // One unknown key or non-string value fails the whole table, and through FromText the
        // whole map. The string check also has to come before the get<std::string>() calls below,
        // which throw on any other JSON type.
        if (!key || !file.is_string()) {
            why = fmt::format("\"{}\" in \"{}\" is no known name with a file name", keyName, name);
            return false;
        }
        // The check runs on the joined path, for example "ui/weapon_minigun.png", but the map
        // keeps the bare file name because LoadOne adds the folder again.
        if (!Veltra::Resources::IsResourcePath(UiFolder + file.template get<std::string>())) {
            why = fmt::format("{}/{}: \"{}\" is not a file name inside the assets' ui folder", name, keyName,
                              file.template get<std::string>());
            return false;
        }
        out[*key] = file.template get<std::string>();
    }
    return true;
}

// A map built in code has not been through FromText's check; the guard refuses its strays too.
Veltra::Sprite LoadOne(const std::string& file) {
    const std::filesystem::path path = Veltra::Resources::PathOf(UiFolder + file, "");
    // An empty path becomes an empty sprite under its key, so the loaded map still has an entry
    // for each file name given.
    if (path.empty()) return {};
    return Veltra::Engine::Current().GetInterface().LoadSprite(path);
}

}  // namespace

std::map<WeaponType, Veltra::Sprite> WeaponPanelSprites::Load(const std::map<WeaponType, std::string>& files) {
    std::map<WeaponType, Veltra::Sprite> sprites;
    for (const auto& [key, file] : files) sprites[key] = LoadOne(file);
    return sprites;
}

std::map<WeaponState, Veltra::Sprite> WeaponPanelSprites::Load(const std::map<WeaponState, std::string>& files) {
    std::map<WeaponState, Veltra::Sprite> sprites;
    for (const auto& [key, file] : files) sprites[key] = LoadOne(file);
    return sprites;
}

std::optional<WeaponPanelSprites> WeaponPanelSprites::FromText(std::string_view text, std::string_view origin) {
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below before anything else touches it.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    std::string why = "the text is no JSON object";
    WeaponPanelSprites map;
    const auto weapon = [](std::string_view name) { return WeaponTypeFromName(name); };
    // The && chain stops at the first failure, so `why` holds that step's message, or the initial
    // one when the text is not an object. Tables read before the failure are dropped with `map`.
    const bool read = !json.is_discarded() && json.is_object() && OnlyKnownTables(json, why) &&
                      ReadTable(json, "icons", weapon, map.icons, why) &&
                      ReadTable(json, "selected", weapon, map.selected, why) &&
                      ReadTable(json, "greyed", weapon, map.greyed, why) &&
                      ReadTable(json, "faces", WeaponStateFromName, map.faces, why) &&
                      ReadTable(json, "ammo", WeaponStateFromName, map.ammo, why);
    if (!read) {
        Veltra::Log::Error(
            fmt::format("WeaponPanelSprites \"{}\": {}; the weapon panel shows plain faces.", origin, why));
        return std::nullopt;
    }
    return map;
}

WeaponPanelSprites WeaponPanelSprites::Shipped() {
    const std::optional<std::string> text =
        ReadCombatFile("WeaponPanelSprites", ResourcePath, "the weapon panel shows plain faces");
    // Both failures end in an empty map, so callers need no error branch.
    if (!text) return {};
    std::optional<WeaponPanelSprites> map = FromText(*text, ResourcePath);
    return map ? std::move(*map) : WeaponPanelSprites{};
}

}  // namespace Ferrox::Weapons
