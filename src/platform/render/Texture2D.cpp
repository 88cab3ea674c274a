#include "platform/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <stb/stb_image.h>

#include "platform/system/Log.h"

namespace Veltra {

// [1] Sizes and pixels  [2] PNG loading

// ---- [1] Sizes and pixels ------------------------------------------------------------

namespace {

std::size_t PixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

bool Texture2D::IsAllowedSize(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixelCount;
}

Texture2D::Texture2D(int width, int height) {
    if (!IsAllowedSize(width, height)) {
        Log::Error(
            fmt::format("Texture2D: {} x {} is not a size a texture can have (at most {} on a side and {} "
                        "pixels); the texture is empty.",
                        width, height, MaxSide, MaxPixelCount));
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(PixelCount(width, height), Color32{});
}

Texture2D Texture2D::FromPixels(int width, int height, std::vector<Color32> pixels) {
    if (!IsAllowedSize(width, height)) return Texture2D(width, height);
    Texture2D texture(width, height);
    const std::size_t expected = texture.pixels_.size();
    if (pixels.size() != expected) {
        Log::Error(
            fmt::format("Texture2D: {} pixels given for {} x {}, which needs {}; cut off or padded with "
                        "transparent black.",
                        pixels.size(), width, height, expected));
        pixels.resize(expected);
    }
    texture.pixels_ = std::move(pixels);
    return texture;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error(fmt::format("Texture2D: {} pixels given for {} x {}, which needs {}; the pixels are unchanged.",
                               pixels.size(), width_, height_, pixels_.size()));
        return;
    }
    pixels_ = std::move(pixels);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return {};
    const int column = std::clamp(x, 0, width_ - 1);
    const int row = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width_];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning(
            fmt::format("Texture2D: SetPixel({}, {}) is outside the {} x {} texture; ignored.", x, y, width_, height_));
        return;
    }
    pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width_] = color;
}

// ---- [2] PNG loading -----------------------------------------------------------------

namespace {

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the first chunk, which must be the header: length, "IHDR", width, height.
constexpr std::size_t HeaderBytes = 24;
constexpr int Rgba = 4;

struct StbImageFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<Texture2D> Fail(const std::filesystem::path& path, const std::string& reason, std::string* error) {
    std::string message = "Texture2D: could not load '" + path.string() + "': " + reason + ".";
    // A caller that takes the reason reports it itself: once, in its own words.
    if (error)
        *error = std::move(message);
    else
        Log::Warning(message);
    return std::nullopt;
}

// stb_image names a failure in a few terse words ("outofdata", "bad zlib header"); a
// person needs to be told what is wrong with the file.
std::string DescribeDecodeFailure(const char* stbReason) {
    const std::string_view code = stbReason ? stbReason : "";
    struct Meaning {
        std::string_view code;
        const char* words;
    };
    static constexpr Meaning meanings[] = {
        {"outofdata", "the file ends before its pixels do (it may have been cut short)"},
        {"read past buffer", "the file ends before its pixels do (it may have been cut short)"},
        {"not enough pixels", "the file ends before its pixels do (it may have been cut short)"},
        {"no IDAT", "it holds no pixel data"},
        {"zlib corrupt", "its compressed pixel data is corrupt"},
        {"bad zlib header", "its compressed pixel data is corrupt"},
        {"bad huffman code", "its compressed pixel data is corrupt"},
        {"bad codelengths", "its compressed pixel data is corrupt"},
        {"bad dist", "its compressed pixel data is corrupt"},
        {"bad sizes", "its compressed pixel data is corrupt"},
        {"bad compression", "its compressed pixel data is corrupt"},
        {"output buffer limit", "its compressed pixel data is corrupt"},
        {"no preset dict", "its compressed pixel data is corrupt"},
        {"invalid filter", "a row of its pixels is corrupt"},
        {"bad IHDR len", "its image header is invalid"},
        {"first not IHDR", "its image header is invalid"},
        {"multiple IHDR", "its image header is invalid"},
        {"0-pixel image", "its image header is invalid"},
        {"invalid width", "its image header is invalid"},
        {"bad ctype", "its image header is invalid"},
        {"bad comp method", "its image header is invalid"},
        {"bad filter method", "its image header is invalid"},
        {"bad interlace method", "its image header is invalid"},
        {"1/2/4/8/16-bit only", "it uses a bit depth that PNG does not have"},
        {"invalid PLTE", "its palette is invalid"},
        {"no PLTE", "it uses a palette it does not hold"},
        {"tRNS after IDAT", "its transparency is invalid"},
        {"tRNS before PLTE", "its transparency is invalid"},
        {"tRNS with alpha", "its transparency is invalid"},
        {"bad tRNS len", "its transparency is invalid"},
        {"too large", "it is too large to decode"},
        {"outofmem", "there is not enough memory to decode it"},
    };
    for (const Meaning& meaning : meanings)
        if (code == meaning.code) return meaning.words;
    // stb's own text for a chunk it does not know begins with the chunk's four letters.
    if (code.find("PNG chunk not known") != std::string_view::npos)
        return "it holds a part (\"" + std::string(code.substr(0, 4)) +
               "\") that a PNG reader must know and this one does not";
    return "its data cannot be decoded";
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Checks what the file says about itself (its first HeaderBytes, or fewer if it is
// shorter) before anything is allocated for the image.
std::optional<std::string> CheckHeader(const std::string& bytes) {
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() < PngSignature.size() ||
        std::memcmp(bytes.data(), PngSignature.data(), PngSignature.size()) != 0) {
        return "it is not a PNG file";
    }
    if (bytes.size() < HeaderBytes || bytes.compare(12, 4, "IHDR") != 0) return "the PNG has no image header";
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0) return fmt::format("the PNG declares {} x {} pixels, an empty image", width, height);
    if (!Texture2D::IsAllowedSize(width, height)) {
        return fmt::format("the PNG declares {} x {} pixels, more than a texture may hold ({} on a side, {} in all)",
                           width, height, Texture2D::MaxSide, Texture2D::MaxPixelCount);
    }
    return std::nullopt;
}

// stb_image makes room for a chunk's declared length before it finds out whether the file
// holds that much: a damaged file of a few hundred bytes whose pixel chunk claims a gigabyte
// would have it reserve a gigabyte. So every chunk up to the end marker must fit in the file.
std::optional<std::string> CheckChunkLengths(const std::string& bytes) {
    constexpr std::size_t ChunkFrame = 12;  // length, type and checksum around the data
    std::size_t at = PngSignature.size();
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type(bytes.data() + at + 4, 4);
        const std::size_t left = bytes.size() - at;
        // A chunk cut inside its checksum does not fit either, whatever its length.
        if (left < ChunkFrame || length > left - ChunkFrame) {
            return fmt::format(
                "the PNG is damaged: the file ends before its pixels do (its \"{}\" part claims {} bytes, and {} are "
                "left)",
                type, length, left < ChunkFrame ? 0 : left - ChunkFrame);
        }
        if (type == "IEND") break;
        at += ChunkFrame + length;
    }
    return std::nullopt;
}

bool ReadExactly(std::ifstream& file, std::string& bytes, std::size_t from) {
    return static_cast<bool>(file.read(bytes.data() + from, static_cast<std::streamsize>(bytes.size() - from)));
}

// The whole file once its header has passed, or the reason it cannot be had; the
// header is read first so that a file that is not a usable PNG is never read whole.
std::optional<std::string> ReadPngFile(const std::filesystem::path& path, std::string& reason) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) {
        reason = "there is no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, code)) {
        reason = "it is not a file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    // stb_image takes an int length.
    if (code || size > static_cast<std::uintmax_t>(INT_MAX)) {
        reason = code ? code.message() : "it is too big to be a texture";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, HeaderBytes)), '\0');
    if (!file || !ReadExactly(file, bytes, 0)) {
        reason = "it could not be read";
        return std::nullopt;
    }
    if (auto problem = CheckHeader(bytes)) {
        reason = std::move(*problem);
        return std::nullopt;
    }
    const std::size_t headerSize = bytes.size();
    bytes.resize(static_cast<std::size_t>(size));
    if (!ReadExactly(file, bytes, headerSize)) {
        reason = "it could not be read";
        return std::nullopt;
    }
    if (auto problem = CheckChunkLengths(bytes)) {
        reason = std::move(*problem);
        return std::nullopt;
    }
    return bytes;
}

// stb_image gives rows top-down; ours go bottom-up.
std::vector<Color32> BottomUpPixels(const stbi_uc* topDownRgba, int width, int height) {
    static_assert(sizeof(Color32) == Rgba, "Color32 must be four packed bytes to copy rows into it");
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Rgba;
    for (int row = 0; row < height; ++row) {
        const stbi_uc* source = topDownRgba + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width, source, rowBytes);
    }
    return pixels;
}

}  // namespace

std::optional<Texture2D> Texture2D::LoadPng(const std::filesystem::path& path, std::string* error) {
    std::string reason;
    const std::optional<std::string> bytes = ReadPngFile(path, reason);
    if (!bytes) return Fail(path, reason, error);

    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, StbImageFree> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()), &width,
                              &height, &channelsInFile, Rgba));
    if (!decoded) {
        return Fail(path, "the PNG is damaged: " + DescribeDecodeFailure(stbi_failure_reason()), error);
    }

    return FromPixels(width, height, BottomUpPixels(decoded.get(), width, height));
}

}  // namespace Veltra
