#include "platform/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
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
    Log::Warning(message);
    if (error) *error = std::move(message);
    return std::nullopt;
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
        const char* stbReason = stbi_failure_reason();
        return Fail(path, std::string("the PNG is damaged (") + (stbReason ? stbReason : "no reason given") + ")",
                    error);
    }

    return FromPixels(width, height, BottomUpPixels(decoded.get(), width, height));
}

}  // namespace Veltra
