#pragma once
// One entry of the pool configuration: which template a type's objects are copied from,
// how many copies are made up front, and whether the pool outlives level-scene changes.

#include <string>
#include <tuple>

#include "data/saveload/Field.h"
#include "framework/pool/PooledObjectType.h"

namespace ObjectPool {

struct ObjectInfo {
    PooledObjectType type = PooledObjectType::CannonBullet01;
    // The name of an object template in the engine's template library.
    std::string templateName;
    int startNumber = 0;
    // False ties the pool to the scene that is active when the pools are built.
    bool isDontDestroyOnload = false;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"type", &ObjectInfo::type}, Field{"template", &ObjectInfo::templateName},
                          Field{"startNumber", &ObjectInfo::startNumber},
                          Field{"isDontDestroyOnload", &ObjectInfo::isDontDestroyOnload}};
    }
};

}  // namespace ObjectPool
