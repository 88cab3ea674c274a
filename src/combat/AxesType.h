#pragma once
// Which band a projectile's damage may be clipped to: Vertical keeps a horizontal band
// (it measures the offset in y), Horizontal a vertical one (the offset in x).

namespace Ferrox::Weapons {

enum class AxesType : int {
    Vertical = 0,
    Horizontal = 1,
};

}  // namespace Ferrox::Weapons
