#pragma once
// How the renderer blends a material: opaque surfaces write depth and hide what is
// behind them; transparent ones are drawn after them, back to front, blended by alpha.

#include <cstdint>

namespace Veltra {

enum class RenderMode : std::uint8_t { Opaque, Transparent };

}  // namespace Veltra
