/*
 * Keeps one 32-bit row per layer, in which bit b of row a is set while a and b collide. SetIgnore
 * writes both rows, which keeps the matrix symmetric.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

#include "platform/system/Log.h"

namespace Veltra {

LayerCollisionMatrix::LayerCollisionMatrix() { rows_.fill(~std::uint32_t{0}); }

void LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) {
        Log::Warning("Physics: layers " + std::to_string(a) + " and " + std::to_string(b) +
                     " are not both in 0..31; the collision matrix stays as it is.");
        return;
    }
    // Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    if (ignore) {
        rows_[a] &= ~Bit(b);
        rows_[b] &= ~Bit(a);
    } else {
        rows_[a] |= Bit(b);
        rows_[b] |= Bit(a);
    }
}

bool LayerCollisionMatrix::Ignores(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return (rows_[a] & Bit(b)) == 0;
}

std::uint32_t LayerCollisionMatrix::Mask(int layer) const { return IsLayer(layer) ? rows_[layer] : 0; }

std::uint32_t LayerCollisionMatrix::Bit(int layer) { return IsLayer(layer) ? std::uint32_t{1} << layer : 0; }

}  // namespace Veltra
