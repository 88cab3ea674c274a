/*
 * Translates rewards to names and back through one shared table, so each listed reward survives
 * the round trip. Names must match exactly, including case.
 */
#include "core/RewardedTypeNames.h"

#include <array>
#include <utility>

namespace Ferrox {

namespace {

constexpr std::array<std::pair<RewardedType, std::string_view>, 4> RewardedTypeNameTable{{
    {RewardedType::None, "None"},
    {RewardedType::RewardMultiplierX3, "RewardMultiplierX3"},
    {RewardedType::RewardMultiplierX5, "RewardMultiplierX5"},
    {RewardedType::FillTheClip, "FillTheClip"},
}};

}  // namespace

std::string_view RewardedTypeName(RewardedType type) {
    for (const auto& [value, name] : RewardedTypeNameTable) {
        if (value == type) return name;
    }
    // Reached by a value outside the table. RewardedTypeNamed does not accept this word, so it
    // cannot be read back as a reward.
    return "Unknown";
}

std::optional<RewardedType> RewardedTypeNamed(std::string_view name) {
    for (const auto& [value, spelled] : RewardedTypeNameTable) {
        if (spelled == name) return value;
    }
    return std::nullopt;
}

}  // namespace Ferrox
