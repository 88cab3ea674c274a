// Textures: bottom-up rows, loading PNG files, and refusing every kind of bad file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::LogCapture;
using Testing::LogLine;
using Testing::TemporaryFolder;

// ---- Making files --------------------------------------------------------------------

void AppendBytes(void* context, void* data, int size) {
    // The encoder may deliver an image in several pieces, so each is added to the end of the
    // string that context points to.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A PNG of width x height pixels with `channels` bytes each, rows top-down as files store them.
std::string EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& topDownBytes) {
    // Also used to build the case tables, outside any test: a failure shows up as an
    // empty file, which no case expects.
    std::string png;
    // The last argument is the length of a row in bytes, with no gap between rows. The encoder
    // reads through a bare pointer, so the vector must hold width * height * channels bytes.
    if (stbi_write_png_to_func(&AppendBytes, &png, width, height, channels, topDownBytes.data(), width * channels) == 0)
        png.clear();
    return png;
}

std::string EncodeBmp(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string bmp;
    if (stbi_write_bmp_to_func(&AppendBytes, &bmp, width, height, 4, rgba.data()) == 0) bmp.clear();
    return bmp;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps line-break bytes as they are. The unnamed stream closes at the end of the
    // statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The checksum that PNG chunks carry, worked out bit by bit without a table; speed does not matter
// for a few bytes.
std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        // Without the cast a byte above 127 could be negative and, once widened, would flip the
        // upper 24 bits as well.
        crc ^= static_cast<unsigned char>(bytes[i]);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    // The highest byte goes first, as PNG stores its numbers: 100000 is 0x000186A0 and becomes 00
    // 01 86 A0. The string must already reach at + 4 bytes, since nothing is appended.
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFFu);
}

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Yellow{255, 255, 0, 255};
// Cyan and magenta are not opaque, so a loader that dropped alpha, or cleared the colour of
// invisible pixels, would be noticed.
constexpr Color32 Cyan{0, 255, 255, 128};
constexpr Color32 Magenta{255, 0, 255, 0};

// 3 x 2: top row red, green, blue; bottom row yellow, cyan, magenta.
std::string SixColourPng() {
    std::vector<std::uint8_t> bytes;
    for (const Color32& c : {Red, Green, Blue, Yellow, Cyan, Magenta}) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return EncodePng(3, 2, 4, bytes);
}

// A valid PNG whose header then claims another size (with a correct checksum, so only
// the size is wrong).
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string png = SixColourPng();
    // 33 bytes are the 8-byte signature plus the header chunk: 4 for its length, 4 for its type,
    // 13 of data and 4 of checksum. A shorter string, such as the empty one from a failed
    // encoding, is returned untouched instead of being written past its end.
    if (png.size() < 33) return png;
    // The header's data starts at 8 + 4 + 4 = 16 with the width, and the height follows at 20.
    // Both must be in place before the checksum is taken, which sits at 16 + 13 = 29.
    PutBigEndian32(png, 16, width);
    PutBigEndian32(png, 20, height);
    PutBigEndian32(png, 29, Crc32(png, 12, 17));  // over the chunk type and its 13 data bytes
    return png;
}

// ---- Pixels in memory ----------------------------------------------------------------

TEST(Texture2DTest, PixelXYIsAtXPlusYTimesWidth) {
    // Unequal sides make a mix-up of x and y show: pixel (2, 1) belongs at index 2 + 1 * 3 = 5.
    Texture2D texture(3, 2);
    texture.SetPixel(2, 1, Red);
    texture.SetPixel(1, 0, Blue);
    EXPECT_EQ(texture.Pixels()[2 + 1 * 3], Red);
    EXPECT_EQ(texture.Pixels()[1], Blue);
    EXPECT_EQ(texture.GetPixel(2, 1), Red);
    EXPECT_EQ(texture.GetPixel(0, 0), Color32{}) << "starts transparent black";
}

TEST(Texture2DTest, FromPixelsTakesTheBottomRowFirst) {
    const Texture2D texture = Texture2D::FromPixels(2, 2, {Red, Green, Blue, Yellow});
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Red);
    EXPECT_EQ(texture.GetPixel(1, 0), Green);
    EXPECT_EQ(texture.GetPixel(0, 1), Blue);
}

TEST(Texture2DTest, FromPixelsWithTheWrongCountKeepsTheSizeAndSaysSo) {
    LogCapture log;
    const Texture2D texture = Texture2D::FromPixels(2, 2, {Red, Green, Blue});
    // The texture keeps the 2 x 2 pixels asked for, and the one that was not given reads as
    // transparent black.
    EXPECT_EQ(texture.Pixels().size(), 4u);
    EXPECT_EQ(texture.GetPixel(1, 1), Color32{});
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("3 pixels given for 2 x 2"))));
}

TEST(Texture2DTest, ReadsOutsideAreClampedToTheEdgeAndWritesOutsideIgnored) {
    Texture2D texture = Texture2D::FromPixels(2, 1, {Red, Green});
    EXPECT_EQ(texture.GetPixel(-5, 0), Red);
    // Each axis is clamped by itself: x = 7 becomes 1 and y = 3 becomes 0, which is the green
    // pixel.
    EXPECT_EQ(texture.GetPixel(7, 3), Green);

    LogCapture log;
    texture.SetPixel(2, 0, Blue);
    EXPECT_THAT(texture.Pixels(), ElementsAre(Red, Green));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Texture2D: SetPixel(2, 0) is outside the 2 x 1 texture; ignored."))
        << log;
    // With no pixels there is no edge to clamp to, so the answer is transparent black.
    EXPECT_EQ(Texture2D().GetPixel(0, 0), Color32{}) << "an empty texture";
}

TEST(Texture2DTest, SizesPastTheLimitsGiveAnEmptyTexture) {
    LogCapture log;
    EXPECT_TRUE(Texture2D(-1, 4).Empty());
    EXPECT_TRUE(Texture2D(Texture2D::MaxSide + 1, 1).Empty());
    // Each side is within its own limit here; it is the product of the two that is refused.
    EXPECT_TRUE(Texture2D(Texture2D::MaxSide, Texture2D::MaxSide).Empty()) << "too many pixels in all";
    // One error for each refused size.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u) << log;
}

TEST(Texture2DTest, SetPixelsNeedsTheWholeImage) {
    Texture2D texture(1, 2);
    LogCapture log;
    // One pixel for a 1 x 2 texture is refused as a whole: the old pixels stay, and this call
    // accounts for the single log line counted below.
    texture.SetPixels({Red});
    EXPECT_THAT(texture.Pixels(), ElementsAre(Color32{}, Color32{}));
    texture.SetPixels({Red, Blue});
    EXPECT_THAT(texture.Pixels(), ElementsAre(Red, Blue));
    EXPECT_EQ(log.Size(), 1u) << log;
}

// ---- Loading -------------------------------------------------------------------------

class Texture2DLoadTest : public ::testing::Test {
protected:
    // Hands back the full path, so that a test can write a file and load it in one expression.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = folder / name;
        WriteFile(path, bytes);
        return path;
    }

    TemporaryFolder folder;
};

TEST_F(Texture2DLoadTest, RowsComeOutBottomUp) {
    std::string error;
    const auto texture = Texture2D::LoadPng(Write("six.png", SixColourPng()), &error);
    ASSERT_TRUE(texture.has_value()) << error;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Yellow) << "bottom-left";
    EXPECT_EQ(texture->GetPixel(2, 0), Magenta) << "bottom-right, alpha 0 kept";
    EXPECT_EQ(texture->GetPixel(0, 1), Red) << "top-left";
    EXPECT_EQ(texture->GetPixel(2, 1), Blue) << "top-right";
    // Only the order of the rows is turned, not the order within a row. Magenta keeps its colour
    // although its alpha is 0.
    EXPECT_THAT(texture->Pixels(), ElementsAre(Yellow, Cyan, Magenta, Red, Green, Blue));
}

struct ChannelCase {
    std::string name;
    int channels;
    std::vector<std::uint8_t> bytes;  // one pixel
    Color32 expected;
};

// Test names carry the case; failure messages too.
void PrintTo(const ChannelCase& c, std::ostream* out) { *out << c.name; }

class Texture2DChannelTest : public Texture2DLoadTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(Texture2DChannelTest, EveryPngComesBackAsRgba) {
    const ChannelCase& c = GetParam();
    const auto texture = Texture2D::LoadPng(Write("one.png", EncodePng(1, 1, c.channels, c.bytes)));
    ASSERT_TRUE(texture.has_value());
    // A grey value is spread over red, green and blue, and a file without alpha comes back opaque:
    // grey 90 gives 90, 90, 90, 255.
    EXPECT_EQ(texture->GetPixel(0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texture2D, Texture2DChannelTest,
                         ::testing::Values(ChannelCase{"Grey", 1, {90}, {90, 90, 90, 255}},
                                           ChannelCase{"GreyAlpha", 2, {90, 40}, {90, 90, 90, 40}},
                                           ChannelCase{"Rgb", 3, {10, 20, 30}, {10, 20, 30, 255}},
                                           ChannelCase{"Rgba", 4, {10, 20, 30, 40}, {10, 20, 30, 40}}),
                         [](const auto& test) { return test.param.name; });

struct BadFileCase {
    std::string name;
    // Puts the bad file at the path (or leaves it missing).
    std::function<void(const std::filesystem::path&)> make;
    // Looked for as a part of the error text, so a case may leave out details such as the limit
    // itself.
    std::string reason;
};

// Test names carry the case; failure messages too.
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class Texture2DBadFileTest : public Texture2DLoadTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(Texture2DBadFileTest, GivesNothingAndAClearReason) {
    const std::filesystem::path path = folder / "bad.png";
    GetParam().make(path);
    // Starts after the bad file is made, so what it holds comes from loading alone.
    LogCapture log;
    std::string error;
    const auto texture = Texture2D::LoadPng(path, &error);
    EXPECT_FALSE(texture.has_value());
    EXPECT_THAT(error, HasSubstr("Texture2D: could not load '" + path.string() + "': "));
    EXPECT_THAT(error, HasSubstr(GetParam().reason));
    EXPECT_TRUE(log.Empty()) << "the caller that takes the reason reports it, once: " << log;
}

void Nothing(const std::filesystem::path&) {}

std::function<void(const std::filesystem::path&)> Bytes(std::string bytes) {
    // The bytes are captured by copy, because the function is kept in the case table and called
    // long after Bytes has returned.
    return [bytes](const std::filesystem::path& path) { WriteFile(path, bytes); };
}

std::string RandomBytes() {
    // A fixed seed, and a generator whose sequence the standard lays down, give the same bytes on
    // every run.
    std::mt19937 generator(7);
    std::string bytes(512, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFFu);
    return bytes;
}

// If encoding failed, a caller's size() - 20 wraps round to a huge number; substr then simply
// yields the whole, empty string.
std::string Truncated(std::size_t keep) { return SixColourPng().substr(0, keep); }

std::string WithBrokenImageData() {
    std::string png = SixColourPng();
    // Index 41 is 33 bytes of signature and header, then 4 of length and 4 of type; it counts on
    // the pixel chunk coming straight after the header.
    if (png.size() < 42) return png;
    // The first byte of the compressed pixels: its zlib header no longer checks out.
    png[41] = static_cast<char>(0xFF);
    return png;
}

// A few hundred bytes whose pixel chunk claims a gigabyte: the decoder would reserve it
// before finding the file short.
std::string WithAGigabyteChunk() {
    std::string png = SixColourPng();
    const std::size_t type = png.find("IDAT");
    // The length stands in the four bytes before the type, so there must be at least that many to
    // replace.
    if (type == std::string::npos || type < 4) return png;
    // 0x40000000 is 1073741824, the number the case below expects in the message. The explicit
    // count of 4 is needed because the text would otherwise end at its first zero byte.
    png.replace(type - 4, 4, std::string("\x40\x00\x00\x00", 4));
    return png;
}

// The cuts are counted from the end of the file. The closing chunk takes 12 bytes: length, type
// and checksum, with no data. Cutting 4 removes only its checksum, cutting 12 the whole chunk, and
// cutting 20 also the pixel chunk's checksum and the last 4 bytes of its data. The 16000 x 16000
// case would need 16000 * 16000 * 4 bytes, just over a thousand million.
INSTANTIATE_TEST_SUITE_P(
    Texture2D, Texture2DBadFileTest,
    ::testing::Values(
        BadFileCase{"MissingFile", Nothing, "there is no such file"},
        BadFileCase{"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                    "it is not a file"},
        BadFileCase{"EmptyFile", Bytes(""), "the file is empty"},
        BadFileCase{"RandomBytes", Bytes(RandomBytes()), "it is not a PNG file"},
        BadFileCase{"AnotherImageFormat", Bytes(EncodeBmp(1, 1, {1, 2, 3, 4})), "it is not a PNG file"},
        BadFileCase{"SignatureOnly", Bytes(Truncated(8)), "the PNG has no image header"},
        BadFileCase{"CutInsideTheImageData", Bytes(Truncated(SixColourPng().size() - 20)),
                    "the PNG is damaged: the file ends before its pixels do"},
        BadFileCase{"CutBeforeTheEnd", Bytes(Truncated(SixColourPng().size() - 12)), "the PNG is damaged"},
        BadFileCase{"ChunkLongerThanTheFile", Bytes(WithAGigabyteChunk()),
                    "the file ends before its pixels do (its \"IDAT\" part claims 1073741824 bytes"},
        // An empty part with eight bytes left: its checksum is cut, and the next part would start past the end.
        BadFileCase{"CutInsideALastChecksum", Bytes(Truncated(SixColourPng().size() - 4)),
                    "the file ends before its pixels do (its \"IEND\" part claims 0 bytes, and 0 are left)"},
        BadFileCase{"BrokenImageData", Bytes(WithBrokenImageData()),
                    "the PNG is damaged: its compressed pixel data is corrupt"},
        BadFileCase{"ZeroSize", Bytes(PngDeclaring(0, 0)), "declares 0 x 0 pixels, an empty image"},
        BadFileCase{"AbsurdSize", Bytes(PngDeclaring(100000, 100000)), "declares 100000 x 100000 pixels, more than"},
        // Small enough for the decoder's own limits, which would reserve a gigabyte for it.
        BadFileCase{"GigabyteSize", Bytes(PngDeclaring(16000, 16000)), "declares 16000 x 16000 pixels, more than"},
        BadFileCase{"WiderThanASide", Bytes(PngDeclaring(Texture2D::MaxSide + 1, 1)), "more than"}),
    [](const auto& test) { return test.param.name; });

TEST_F(Texture2DLoadTest, AFailureIsLoggedEvenWithoutAPlaceForTheReason) {
    LogCapture log;
    EXPECT_FALSE(Texture2D::LoadPng(folder / "absent.png").has_value());
    // The counterpart of the bad-file cases: with nowhere to put the reason, LoadPng logs it as
    // one warning; with a place given, it logs nothing.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, HasSubstr("there is no such file"))));
}

}  // namespace
}  // namespace Veltra
