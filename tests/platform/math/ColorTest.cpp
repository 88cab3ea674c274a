/*
 * Checks how colours pass between float channels, bytes and hex text, and how colour arithmetic
 * treats values outside 0 to 1. Parsing is tested through the bytes it yields, and writing hex
 * through the clamped and rounded bytes. Conversions to bytes clamp, while the arithmetic
 * operators leave values as they are.
 */
#include "platform/math/Color.h"

#include <limits>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MathMatchers.h"

namespace Veltra {
namespace {

// ---- Hex text ---------------------------------------------------------------

struct HexCase {
    const char* text;
    Color32 expected;
};

class ColorFromHexTest : public testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHexTest, ParsesSixOrEightDigitsWithOptionalHash) {
    const HexCase& c = GetParam();
    const std::optional<Color> color = Color::FromHex(c.text);
    // Ends this case if parsing failed, since the next line reads the optional.
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(color->ToColor32(), c.expected);
}

// Six digits leave alpha at 255, and eight give it last: 80 is 128. The hash is optional and
// digits may be in either case.
INSTANTIATE_TEST_SUITE_P(Cases, ColorFromHexTest,
                         testing::Values(HexCase{"FF0000", {255, 0, 0, 255}}, HexCase{"#FF0000", {255, 0, 0, 255}},
                                         HexCase{"00FF0080", {0, 255, 0, 128}}, HexCase{"#00ff0080", {0, 255, 0, 128}},
                                         HexCase{"a1B2c3", {0xA1, 0xB2, 0xC3, 255}},
                                         HexCase{"#FFFFFF00", {255, 255, 255, 0}}, HexCase{"000000", {0, 0, 0, 255}}));

class ColorFromHexRejectTest : public testing::TestWithParam<const char*> {};

TEST_P(ColorFromHexRejectTest, GivesNoColor) { EXPECT_EQ(Color::FromHex(GetParam()), std::nullopt); }

// Covers wrong lengths, a second or misplaced hash, spaces and letters that are no hex digits.
// "+F0000" and "FF-000" have the right length, so a sign must not pass as part of a number;
// "0xFF0000" has eight characters but x is no digit.
INSTANTIATE_TEST_SUITE_P(Cases, ColorFromHexRejectTest,
                         testing::Values("", "#", "F00", "#F00F", "FF00000", "FF0000FFF", "GG0000", "##FF0000",
                                         " FF0000", "FF0000 ", "0xFF0000", "FF-000", "FF0000#", "+F0000"));

TEST(ColorTest, ToHexRGBAWritesUppercaseBytes) {
    EXPECT_EQ(Color::Red().ToHexRGBA(), "FF0000FF");
    EXPECT_EQ(Color::Clear().ToHexRGBA(), "00000000");
    // 0.5 * 255 is 127.5, rounded to 128 or 80; 0.75 * 255 is 191.25, rounded to 191 or BF.
    EXPECT_EQ((Color{0.5f, 0.75f, 1.0f, 0.0f}).ToHexRGBA(), "80BFFF00");
    // Channels out of range are clamped before writing: 10 gives FF and -1 gives 00.
    EXPECT_EQ((Color{10.0f, -1.0f, 0.0f, 1.0f}).ToHexRGBA(), "FF0000FF");
}

TEST(ColorTest, HexTextRoundTrips) {
    // Eight uppercase digits without a hash, the form ToHexRGBA writes, so the text can be
    // compared directly.
    for (const char* text : {"00000000", "FFFFFFFF", "12AB34CD", "7F8081FE"}) {
        const std::optional<Color> color = Color::FromHex(text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(color->ToHexRGBA(), text);
    }
}

// ---- Bytes ------------------------------------------------------------------

struct ByteCase {
    float channel;
    std::uint8_t expected;
};

class ColorToColor32Test : public testing::TestWithParam<ByteCase> {};

TEST_P(ColorToColor32Test, ClampsAndRoundsToNearest) {
    const ByteCase& c = GetParam();
    // The same value goes into all four channels, so alpha is held to the same rounding as the
    // colours.
    const Color32 bytes = Color{c.channel, c.channel, c.channel, c.channel}.ToColor32();
    EXPECT_EQ(bytes, (Color32{c.expected, c.expected, c.expected, c.expected})) << c.channel;
}

// The trailing notes give the channel times 255 before rounding. NaN needs its own rule, since its
// comparisons are false and a simple clamp may let it through, and turning NaN into an integer is
// undefined in C++; here it must give 0. Infinity clamps to 255 like any value above 1.
INSTANTIATE_TEST_SUITE_P(Cases, ColorToColor32Test,
                         testing::Values(ByteCase{0.0f, 0}, ByteCase{1.0f, 255}, ByteCase{0.5f, 128},  // 127.5
                                         ByteCase{0.498f, 127},                                        // 126.99
                                         ByteCase{0.0019f, 0},                                         // 0.48
                                         ByteCase{0.0021f, 1},                                         // 0.54
                                         ByteCase{0.998f, 254},                                        // 254.49
                                         ByteCase{0.999f, 255},                                        // 254.75
                                         ByteCase{1.5f, 255}, ByteCase{-0.25f, 0},
                                         ByteCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                         ByteCase{std::numeric_limits<float>::infinity(), 255}));

TEST(ColorTest, EveryByteSurvivesTheTripThroughFloat) {
    // Tries all 256 values, because a conversion that truncated instead of rounding could drop a
    // byte by one after the division.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 original{byte, byte, byte, byte};
        EXPECT_EQ(Color::FromColor32(original).ToColor32(), original);
    }
    // 51 / 255 is 0.2, so this also fixes the scale of the floats, which a round trip alone would
    // not.
    EXPECT_EQ(Color::FromColor32({255, 0, 51, 255}), (Color{1.0f, 0.0f, 0.2f, 1.0f}));
}

// ---- Arithmetic -------------------------------------------------------------

TEST(ColorTest, LerpClampsTAndBlendsAlphaToo) {
    const Color from{0.0f, 0.2f, 1.0f, 0.0f};
    const Color to{1.0f, 0.4f, 0.0f, 1.0f};
    // Halfway between 0.2 and 0.4 is 0.3, and alpha goes from 0 to 0.5 like the other channels.
    // Factors of 4 and -4 act as 1 and 0.
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.3f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -4.0f), from);
}

TEST(ColorTest, WithAlphaKeepsTheColour) {
    EXPECT_EQ(Color::Yellow().WithAlpha(0.25f), (Color{1.0f, 1.0f, 0.0f, 0.25f}));
}

TEST(ColorTest, ArithmeticWorksPerChannelWithoutClamping) {
    const Color gray = Color::Gray();
    // Gray is 0.5 per colour with alpha 1, so the sum has alpha 2, and the difference below has
    // alpha 1 - 1 = 0.
    EXPECT_EQ(gray + gray, (Color{1.0f, 1.0f, 1.0f, 2.0f}));
    EXPECT_EQ(Color::White() - gray, (Color{0.5f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(Color::Red() * gray, (Color{0.5f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(gray * 4.0f, 4.0f * gray);
    // The step in between is (2,2,2,4). Clamping there would give 0.5 per channel after the
    // division instead of (1,1,1,2).
    EXPECT_EQ(gray * 4.0f / 2.0f, (Color{1.0f, 1.0f, 1.0f, 2.0f}));
    EXPECT_EQ(static_cast<Vector4>(Color::Blue()), (Vector4{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Color::FromVector4({0.1f, 0.2f, 0.3f, 0.4f}), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
}  // namespace Veltra
