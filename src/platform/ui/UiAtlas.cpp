/*
 * Packs images into one square texture, left to right on shelves stacked upwards, and hands back
 * their place as uv. Both public ways in end in Add, which reserves a place, copies the pixels and
 * raises the version. Places are not given back, so callers should keep the uv they receive.
 */
#include "platform/ui/UiAtlas.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/system/Log.h"

namespace Veltra {

namespace {
constexpr int Border = 1;
constexpr int WhiteSide = 4;
}  // namespace

// A side of at least 8 leaves room for the white block, which takes 6 with its borders.
UiAtlas::UiAtlas(int side) : pixels_(std::max(side, 8), std::max(side, 8)) {
    std::vector<std::uint8_t> white(static_cast<std::size_t>(WhiteSide * WhiteSide), 255);
    const auto region = AddCoverage(WhiteSide, WhiteSide, white.data());
    whiteUv_ = region ? region->Center() : Vector2{0.0f, 0.0f};
}

// After the white block, a 20 x 30 image takes 22 x 32 from x 6: its pixels start at (7, 1) and
// the shelf grows to 32.
std::optional<std::pair<int, int>> UiAtlas::Reserve(int width, int height) {
    const int side = pixels_.Width();
    const int paddedWidth = width + 2 * Border;
    const int paddedHeight = height + 2 * Border;
    // Tested before the shelf changes, so an image that is too wide doesn't close the current one.
    if (paddedWidth > side) return std::nullopt;
    if (shelfX_ + paddedWidth > side) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + paddedHeight > side) return std::nullopt;
    const std::pair<int, int> place{shelfX_ + Border, shelfY_ + Border};
    shelfX_ += paddedWidth;
    shelfHeight_ = std::max(shelfHeight_, paddedHeight);
    return place;
}

Rect UiAtlas::UvOf(int x, int y, int width, int height) const {
    const auto side = static_cast<float>(pixels_.Width());
    return Rect{static_cast<float>(x) / side, static_cast<float>(y) / side, static_cast<float>(width) / side,
                static_cast<float>(height) / side};
}

std::optional<Rect> UiAtlas::Add(const Texture2D& source) {
    const auto place = Reserve(source.Width(), source.Height());
    if (!place) {
        Log::Warning(fmt::format("UiAtlas: no room for a {} x {} image; it draws as nothing.", source.Width(),
                                 source.Height()));
        return std::nullopt;
    }
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            pixels_.SetPixel(place->first + column, place->second + row, source.GetPixel(column, row));
        }
    }
    // Raised only once the pixels are in; a refused image leaves the version as it was.
    ++version_;
    return UvOf(place->first, place->second, source.Width(), source.Height());
}

// The coverage must hold width x height bytes, without padding between rows.
std::optional<Rect> UiAtlas::AddCoverage(int width, int height, const std::uint8_t* coverage) {
    std::vector<Color32> colours(static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)));
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = Color32{255, 255, 255, coverage[i]};
    return Add(Texture2D::FromPixels(width, height, std::move(colours)));
}

}  // namespace Veltra
