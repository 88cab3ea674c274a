/*
 * Converts pooled object types between the enum, their names, their numbers and JSON. Name lookup
 * in both directions rests on one table whose index is the enum's value. The JSON codec at the end
 * is built on the same lookups and range limits, so a number outside the enumeration is refused on
 * reading, signed or unsigned.
 */
#include "framework/pool/PooledObjectType.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ObjectPool {

namespace {

// In value order: the index is the value.
constexpr std::array<std::string_view, PooledObjectTypeCount> Names{
    "CannonBullet01",     "CannonBullet02",     "CannonBullet03",  "MinigunBullet01", "MinigunBullet02",
    "MinigunBullet03",    "RocketBullet01",     "RocketBullet02",  "RocketBullet03",  "CannonSleeve01",
    "CannonSleeve02",     "CannonSleeve03",     "MinigunSleeve01", "MinigunSleeve02", "MinigunSleeve03",
    "BulletExplosionVfx", "RocketExplosionVfx", "Money",           "MoneyIncomeText", "DamageSignalBox",
};

bool IsDefined(PooledObjectType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < PooledObjectTypeCount;
}

}  // namespace

std::string NameOf(PooledObjectType type) {
    // Checked before the table is indexed: a value of 25 from a cast would read past its end.
    if (!IsDefined(type)) return std::to_string(static_cast<int>(type));
    return std::string(Names[static_cast<std::size_t>(type)]);
}

std::optional<PooledObjectType> PooledObjectTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<PooledObjectType>(i);
    return std::nullopt;
}

std::optional<PooledObjectType> PooledObjectTypeFromValue(std::int64_t value) {
    // Tested at 64 bits before the cast: 4294967299 is refused, where narrowing it to a 32-bit int
    // first would give 3.
    if (value < 0 || value >= PooledObjectTypeCount) return std::nullopt;
    return static_cast<PooledObjectType>(value);
}

}  // namespace ObjectPool

namespace General::SaveLoad {

using ObjectPool::PooledObjectType;

namespace {

std::optional<PooledObjectType> FromUnsigned(std::uint64_t value) {
    if (value >= static_cast<std::uint64_t>(ObjectPool::PooledObjectTypeCount)) return std::nullopt;
    return static_cast<PooledObjectType>(value);
}

}  // namespace

nlohmann::ordered_json JsonCodec<PooledObjectType>::Write(const PooledObjectType& value) {
    // A value without a name is written as its number, which Read then refuses.
    if (!ObjectPool::PooledObjectTypeFromValue(static_cast<int>(value))) return static_cast<int>(value);
    return ObjectPool::NameOf(value);
}

bool JsonCodec<PooledObjectType>::Read(const nlohmann::ordered_json& json, PooledObjectType& value,
                                       std::string& message) {
    std::optional<PooledObjectType> read;
    if (json.is_string()) {
        read = ObjectPool::PooledObjectTypeFromName(json.get_ref<const std::string&>());
        if (!read) message = fmt::format("unknown pooled object type \"{}\"", json.get_ref<const std::string&>());
    } else if (json.is_number_integer()) {
        // Read as unsigned first: a number past the signed range must not wrap into it.
        read = json.is_number_unsigned() ? FromUnsigned(json.get<std::uint64_t>())
                                         : ObjectPool::PooledObjectTypeFromValue(json.get<std::int64_t>());
        if (!read) message = fmt::format("unknown pooled object type value {}", json.dump());
    } else {
        // 3.0 ends up here too, since nlohmann keeps it as a float and not as an integer.
        message = "expected a pooled object type name or number";
    }
    // On failure value keeps what the caller put in it; only message changes.
    if (read) value = *read;
    return read.has_value();
}

}  // namespace General::SaveLoad
