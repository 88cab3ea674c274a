#include "framework/VeltraLayer.h"

#include <bit>
#include <string>

#include "platform/system/Log.h"

namespace General {

void VeltraLayer::Set(int index) {
    if (index < kMinIndex || index > kMaxIndex) {
        Veltra::Log::Warning("VeltraLayer: layer index " + std::to_string(index) +
                             " is outside 1..31 and was ignored.");
        return;
    }
    layerIndex = index;
}

std::int32_t VeltraLayer::Mask() const {
    if (layerIndex < 0 || layerIndex > kMaxIndex) {
        return 0;
    }
    // Shifting a signed 1 into bit 31 overflows; the unsigned shift does not, and the bit
    // pattern is what callers want.
    return std::bit_cast<std::int32_t>(std::uint32_t{1} << layerIndex);
}

}  // namespace General
