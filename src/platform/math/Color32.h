#pragma once
// A colour as four bytes: the form of pixels, vertex colours and hex text.

#include <cstdint>

namespace Veltra {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Veltra
