#pragma once
// Writes what was drawn into the current framebuffer to a PNG file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Veltra {

class GlScreenshot {
public:
    GlScreenshot() = delete;

    // Reads width x height RGB pixels of the back buffer (call it before the swap)
    // and writes them as a PNG. False with the reason in error.
    static bool SavePng(const std::filesystem::path& path, int width, int height, std::string& error);

    // OpenGL reads rows bottom first and image files store them top first.
    static void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels);
};

}  // namespace Veltra
