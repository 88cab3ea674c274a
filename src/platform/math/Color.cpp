/*
 * Converts float colours to bytes and hex text, and parses hex text back. Text is made from the
 * byte form, so it carries the same clamping and rounding as ToColor32.
 */
#include "platform/math/Color.h"

#include <cmath>

namespace Veltra {

namespace {

std::uint8_t ToByte(float channel) {
    // Written so that NaN fails the first test and lands on 0.
    if (!(channel > 0.0f)) return 0;
    // Catches infinity as well, and keeps the product below at 255 or less so that the cast cannot
    // wrap.
    if (channel >= 1.0f) return 255;
    // A channel of 0.5 gives 127.5, which lround takes away from zero to 128.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

constexpr char HexDigits[] = "0123456789ABCDEF";

// -1 for a character that is not a hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void AppendByte(std::string& text, std::uint8_t value) {
    text += HexDigits[value >> 4];
    text += HexDigits[value & 0x0F];
}

}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

std::string Color::ToHexRGBA() const {
    const Color32 bytes = ToColor32();
    std::string text;
    text.reserve(8);
    AppendByte(text, bytes.r);
    AppendByte(text, bytes.g);
    AppendByte(text, bytes.b);
    AppendByte(text, bytes.a);
    return text;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits, which never reach the fourth slot, give an opaque
    // colour.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // The length is 6 or 8 here, so i + 1 stays inside the text.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromColor32({channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace Veltra
