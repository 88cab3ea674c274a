#pragma once
// Which pairs of the 32 scene-object layers collide. Symmetric; by default
// every layer collides with every layer. A collider's collision filter is its
// layer's bit (the group) and its layer's row (the mask).

#include <array>
#include <cstdint>

namespace Veltra {

class LayerCollisionMatrix {
public:
    static constexpr int LayerCount = 32;

    LayerCollisionMatrix();

    // Layers outside 0..31 are refused with a warning.
    void SetIgnore(int a, int b, bool ignore);
    // False for layers outside 0..31.
    bool Ignores(int a, int b) const;

    // The layers that layer collides with, one bit each; 0 outside 0..31.
    std::uint32_t Mask(int layer) const;
    static std::uint32_t Bit(int layer);
    static bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

private:
    std::array<std::uint32_t, LayerCount> rows_{};
};

}  // namespace Veltra
