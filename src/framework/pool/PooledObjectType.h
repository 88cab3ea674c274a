#pragma once
// The kinds of pooled objects, one pool each. The values are fixed: configuration files
// may give a type by its number.
//
// In JSON a type is written by its name ("MinigunBullet01"); reading takes the name or the
// number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/saveload/JsonCodec.h"
#include "data/saveload/TypeName.h"

namespace ObjectPool {

enum class PooledObjectType : int {
    CannonBullet01 = 0,
    CannonBullet02 = 1,
    CannonBullet03 = 2,
    MinigunBullet01 = 3,
    MinigunBullet02 = 4,
    MinigunBullet03 = 5,
    RocketBullet01 = 6,
    RocketBullet02 = 7,
    RocketBullet03 = 8,
    CannonSleeve01 = 9,
    CannonSleeve02 = 10,
    CannonSleeve03 = 11,
    MinigunSleeve01 = 12,
    MinigunSleeve02 = 13,
    MinigunSleeve03 = 14,
    BulletExplosionVfx = 15,
    RocketExplosionVfx = 16,
    Money = 17,
    MoneyIncomeText = 18,
    DamageSignalBox = 19,
};

inline constexpr int PooledObjectTypeCount = 20;

// "CannonBullet01" for CannonBullet01; a number outside the enumeration (only possible
// through a cast) gives its digits, so a message about it still says which it was.
std::string NameOf(PooledObjectType type);
// The type of that exact name, or nullopt.
std::optional<PooledObjectType> PooledObjectTypeFromName(std::string_view name);
// The type of that number, or nullopt when the enumeration has none.
std::optional<PooledObjectType> PooledObjectTypeFromValue(std::int64_t value);

}  // namespace ObjectPool

template <>
struct General::SaveLoad::EnumName<ObjectPool::PooledObjectType> {
    static constexpr std::string_view value = "PooledObjectType";
};

template <>
struct General::SaveLoad::JsonCodec<ObjectPool::PooledObjectType> {
    static nlohmann::ordered_json Write(const ObjectPool::PooledObjectType& value);
    static bool Read(const nlohmann::ordered_json& json, ObjectPool::PooledObjectType& value, std::string& message);
};
