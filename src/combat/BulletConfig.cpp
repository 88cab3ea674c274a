/*
 * Turns a projectile kind's JSON text into a checked BulletConfig, or logs why it cannot and gives
 * nothing. Load fetches the text and hands it to FromText with the path as the name used in
 * messages. FromText parses, reads the fields, then checks speed, lifetime and random shares,
 * stopping at the first failure, so a caller never receives a partly read configuration.
 */
#include "combat/BulletConfig.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/JsonSerializer.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox::Weapons {

namespace {

// A random share is drawn between its two ends; the wrong way round it has no range.
std::string ShareRangeProblem(const char* what, float lowest, float highest) {
    // An empty string means no problem. Equal ends pass and leave a single possible share, while
    // NaN at either end fails the comparison and is reported. For "Damage" with 0.9 and 0.5 the
    // text names minRandomDamagePercent and maxRandomDamagePercent with those values.
    if (lowest <= highest) return {};
    return fmt::format("minRandom{0}Percent {1} is above maxRandom{0}Percent {2}", what, lowest, highest);
}

// Reports one problem at a time: the lifetime first, then the first of the three share pairs that
// is the wrong way round.
std::string RangeProblem(const BulletConfig& config) {
    // A shot that dies before it is fired never reaches the wall.
    if (!(config.lifeTime > 0.0f) || !std::isfinite(config.lifeTime))
        return fmt::format("lifeTime must be a finite number of seconds above 0, not {}", config.lifeTime);
    for (std::string problem :
         {ShareRangeProblem("CutRadius", config.minRandomCutRadiusPercent, config.maxRandomCutRadiusPercent),
          ShareRangeProblem("DamageRadius", config.minRandomDamageRadiusPercent, config.maxRandomDamageRadiusPercent),
          ShareRangeProblem("Damage", config.minRandomDamagePercent, config.maxRandomDamagePercent)})
        if (!problem.empty()) return problem;
    return {};
}

}  // namespace

std::optional<BulletConfig> BulletConfig::FromText(std::string_view text, std::string_view origin) {
    // The false turns exceptions off, so malformed text comes back as a discarded value for the
    // next check to catch. Valid JSON that is an array or a bare number is refused there too.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Veltra::Log::Error(fmt::format("BulletConfig \"{}\": the text is no JSON object; the kind is not loaded.", origin));
        return std::nullopt;
    }
    BulletConfig config;
    std::string error;
    if (!General::SaveLoad::JsonSerializer::Read(json, config, &error, General::SaveLoad::ReadMode::Strict)) {
        Veltra::Log::Error(fmt::format("BulletConfig \"{}\": {}; the kind is not loaded.", origin, error));
        return std::nullopt;
    }
    // NaN fails this too.
    if (!(config.speed > 0.0f) || !std::isfinite(config.speed)) {
        Veltra::Log::Error(fmt::format(
            "BulletConfig \"{}\": speed must be a finite number above 0, not {}; the kind is not loaded.", origin,
            config.speed));
        return std::nullopt;
    }
    // Comes after the strict read, since the ranges mean something only once the fields are
    // filled.
    if (std::string problem = RangeProblem(config); !problem.empty()) {
        Veltra::Log::Error(fmt::format("BulletConfig \"{}\": {}; the kind is not loaded.", origin, problem));
        return std::nullopt;
    }
    return config;
}

std::optional<BulletConfig> BulletConfig::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    if (!text) {
        Veltra::Log::Error(fmt::format("BulletConfig \"{}\": the file could not be read; the kind is not loaded.",
                                       resourcePath));
        return std::nullopt;
    }
    return FromText(*text, resourcePath);
}

// The kind's pooled name doubles as its file name, so renaming one means renaming the other. No
// extension is added here.
std::string BulletConfig::ResourcePathOf(ObjectPool::PooledObjectType kind) {
    return "Bullets/" + ObjectPool::NameOf(kind);
}

}  // namespace Ferrox::Weapons
