#pragma once
// A physics-layer number as it is stored in configuration: the index of one layer, and the
// one-bit mask that ray casts and collision filters take.

#include <cstdint>
#include <tuple>

#include "data/saveload/Field.h"

namespace General {

class VeltraLayer {
public:
    static constexpr int kMinIndex = 1;
    static constexpr int kMaxIndex = 31;

    int layerIndex = 0;

    // Accepts only kMinIndex..kMaxIndex; any other index leaves the layer as it was
    // (with a warning, so that a wrong authored value does not go unnoticed).
    void Set(int index);

    // 1 shifted left by the index, with bit 31 giving the negative mask that the physics layer
    // masks use. An index outside 0..31 (only possible through loaded data) has no bit: 0.
    std::int32_t Mask() const;

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"layerIndex", &VeltraLayer::layerIndex}}; }
};

}  // namespace General
