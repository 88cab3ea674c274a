#pragma once
// The one texture that every on-screen element draws from: sprites and the glyphs of
// every font are packed into it, so a whole screen is a single batch.
//
// Regions are packed in shelves (rows of the height of their tallest region), with a
// pixel of clear border around each so that filtering never bleeds a neighbour in.
// A small white block comes first: solid-colour elements draw it, tinted.
// Rows are bottom-up, like Texture2D's, and so are the uv coordinates.

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Rect.h"

namespace Veltra {

class UiAtlas {
public:
    static constexpr int DefaultSide = 2048;

    explicit UiAtlas(int side = DefaultSide);

    // Copies the pixels in and returns where they went, in uv; nullopt (with a
    // warning) when the atlas is full.
    std::optional<Rect> Add(const Texture2D& pixels);
    // A region of coverage values (0..255, bottom row first) stored as white with
    // that alpha: a glyph, which the vertex colour then tints.
    std::optional<Rect> AddCoverage(int width, int height, const std::uint8_t* coverage);

    const Texture2D& Pixels() const { return pixels_; }
    int Side() const { return pixels_.Width(); }
    // The middle of the white block.
    Vector2 WhiteUv() const { return whiteUv_; }
    // Grows with every change of the pixels, so that the drawing side uploads again.
    std::uint64_t Version() const { return version_; }

private:
    // Reserves a width x height region (plus its border); its lower-left pixel, or nullopt.
    std::optional<std::pair<int, int>> Reserve(int width, int height);
    Rect UvOf(int x, int y, int width, int height) const;

    Texture2D pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    Vector2 whiteUv_;
    std::uint64_t version_ = 1;
};

}  // namespace Veltra
