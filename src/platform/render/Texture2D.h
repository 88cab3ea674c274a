#pragma once
// An image in memory: RGBA bytes, row 0 at the BOTTOM of the picture.
//
// Bottom-up rows match texture coordinates (v = 0 at the bottom) and the y-up
// world, so pixel (x, y) is Pixels()[x + y * Width()] and a voxel wall built
// from the rows in order stands the right way up. Files store rows top-down;
// loading flips them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color32.h"

namespace Veltra {

class Texture2D {
public:
    // Limits on what we agree to hold, so that a damaged or hostile file header
    // cannot make us reserve gigabytes: 16384 on a side and 64 Mi pixels (256 MiB) in all.
    static constexpr int MaxSide = 16384;
    static constexpr std::int64_t MaxPixelCount = std::int64_t{8192} * 8192;

    // 0 x 0.
    Texture2D() = default;
    // Filled with transparent black. A size that is negative or past the limits logs
    // an error and gives an empty texture.
    Texture2D(int width, int height);

    // pixels bottom row first. A count that does not match width x height logs an
    // error; the pixels are then cut off or padded with transparent black.
    static Texture2D FromPixels(int width, int height, std::vector<Color32> pixels);

    // Any PNG that stb_image reads (grey, palette, RGB, 16-bit, with or without
    // alpha) comes back as 8-bit RGBA. A file that is missing, empty, not a PNG,
    // damaged or past the size limits gives nullopt, with the reason in words: written
    // to error when it is given (the caller then reports it), else logged as a warning.
    static std::optional<Texture2D> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Needs exactly Width() x Height() pixels; anything else logs an error and changes nothing.
    void SetPixels(std::vector<Color32> pixels);

    // Coordinates outside the texture are clamped to its edge, as a sampler would;
    // an empty texture reads transparent black.
    Color32 GetPixel(int x, int y) const;
    // Outside the texture: a warning, and nothing changes.
    void SetPixel(int x, int y, Color32 color);

    // Whether width x height is a size this class agrees to hold.
    static bool IsAllowedSize(std::int64_t width, std::int64_t height);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace Veltra
