/*
 * Copies the back buffer of the current GL context into memory, turns the rows over and has stb
 * encode them as a PNG. SavePng runs these steps in that order, and FlipRows works in place on the
 * same buffer.
 */
#include "platform/render/gl/GlScreenshot.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace Veltra {

bool GlScreenshot::SavePng(const std::filesystem::path& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = fmt::format("there is nothing to capture ({} x {} pixels)", width, height);
        return false;
    }
    constexpr int Channels = 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Channels);
    // Rows must be packed tightly to fit the vector: at GL's default alignment of 4, a row 5
    // pixels wide takes 16 bytes, not 15, and the read would run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    FlipRows(pixels, width, height, Channels);
    const std::string name = path.string();
    if (stbi_write_png(name.c_str(), width, height, Channels, pixels.data(), width * Channels) == 0) {
        error = fmt::format("cannot write '{}' (is the folder there, and may we write into it?)", name);
        return false;
    }
    return true;
}

void GlScreenshot::FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
    const auto stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    if (pixels.size() < stride * static_cast<std::size_t>(height)) return;
    // Swaps row pairs inwards: of 5 rows, 0 with 4, then 1 with 3; row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        auto upper = pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top));
        auto lower = pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(bottom));
        std::swap_ranges(upper, upper + static_cast<std::ptrdiff_t>(stride), lower);
    }
}

}  // namespace Veltra
