#pragma once
// What the registry knows about one registered type: where its slot is, whether a live
// object sits in it, and what kind of object went in last. A small value, copied in and
// out of the lists' maps.

#include <cstdint>

#include "core/mediator/MediatorEnums.h"

namespace General::Mediator {

struct ComponentData {
    std::int32_t index = 0;
    bool isExist = false;
    ComponentType componentType = ComponentType::VeltraType;
};

}  // namespace General::Mediator
