/*
 * Builds a mecha's settings from its file, or gives nothing and logs why. Load makes the path and
 * FromText parses, fills and checks. The rig keeps its default here, since Fields does not list
 * it, and has to be supplied separately.
 */
#include "combat/ShootingSettings.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/CombatFile.h"
#include "data/saveload/JsonSerializer.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

std::optional<ShootingSettings> ShootingSettings::FromText(std::string_view text, std::string_view origin) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Veltra::Log::Error(
            fmt::format("ShootingSettings \"{}\": the text is no JSON object; the mecha is not loaded.", origin));
        return std::nullopt;
    }
    ShootingSettings settings;
    std::string error;
    // A failed read must stop here: the default interval of 0.1 would pass the range check below.
    if (!General::SaveLoad::JsonSerializer::Read(json, settings, &error, General::SaveLoad::ReadMode::Strict)) {
        Veltra::Log::Error(fmt::format("ShootingSettings \"{}\": {}; the mecha is not loaded.", origin, error));
        return std::nullopt;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. Both
    // ends are allowed: 0 and 10 pass, 10.5 does not.
    if (!(settings.timeBetweenShoot >= 0.0f && settings.timeBetweenShoot <= MaxTimeBetweenShoot)) {
        Veltra::Log::Error(
            fmt::format("ShootingSettings \"{}\": timeBetweenShoot must be from 0 to {} seconds, not {}; the mecha "
                        "is not loaded.",
                        origin, MaxTimeBetweenShoot, settings.timeBetweenShoot));
        return std::nullopt;
    }
    return settings;
}

std::optional<ShootingSettings> ShootingSettings::Load(std::string_view templateName) {
    const std::string path = "Mechas/" + std::string(templateName);
    const std::optional<std::string> text = ReadCombatFile("ShootingSettings", path, "the mecha is not loaded");
    if (!text) return std::nullopt;
    return FromText(*text, path);
}

}  // namespace Ferrox::Weapons
