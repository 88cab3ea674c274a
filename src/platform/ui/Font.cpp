/*
 * Reads a TrueType file and turns it into ready glyph tables, one face per baked size. Load reads
 * the bytes, checks them, then has BakeFace rasterise each size, hand the coverage to the shared
 * atlas and fill one face with metrics and glyph boxes. Drawing code later asks FaceFor for a face
 * and GlyphOf for a character in it; neither touches the file or the atlas again.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include "platform/ui/UiAtlas.h"

namespace Veltra {

namespace {

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An unopened file and an empty one both come back as an empty vector, which Load reports as
    // unreadable.
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Bakes one size into a scratch bitmap, then copies the used rows into the atlas.
bool BakeFace(const std::vector<unsigned char>& data, float pixelSize, UiAtlas& atlas, Font::Face& face) {
    // The scratch bitmap is a square of twelve times the pixel size: 336 pixels a side for 28, 864
    // for 72.
    const int width = static_cast<int>(pixelSize) * 12;
    const int height = static_cast<int>(pixelSize) * 12;
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(width * height));
    std::array<stbtt_bakedchar, Font::CharacterCount> baked{};
    const int used = stbtt_BakeFontBitmap(data.data(), 0, pixelSize, bitmap.data(), width, height,
                                          Font::FirstCharacter, Font::CharacterCount, baked.data());
    // A positive result is the first unused row, so it doubles as the height to copy. stb returns
    // zero or less when the characters do not all fit, and the face is then refused.
    if (used <= 0) return false;

    // stb writes rows top-down; the atlas keeps them bottom-up.
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(width * used));
    for (int row = 0; row < used; ++row) {
        std::copy_n(bitmap.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(used - 1 - row) * width);
    }
    const auto region = atlas.AddCoverage(width, used, bottomUp.data());
    if (!region) return false;

    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) return false;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelSize);
    face.pixelSize = pixelSize;
    face.ascent = static_cast<float>(ascent) * scale;
    face.descent = static_cast<float>(descent) * scale;
    // Descent is negative below the baseline, so subtracting it adds its depth to the line.
    face.lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;

    const float uPerPixel = region->width / static_cast<float>(width);
    const float vPerPixel = region->height / static_cast<float>(used);
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const stbtt_bakedchar& c = baked[i];
        const float boxWidth = static_cast<float>(c.x1 - c.x0);
        const float boxHeight = static_cast<float>(c.y1 - c.y0);
        Font::Glyph& glyph = face.glyphs[i];
        // The flip turns the box's lower edge, c.y1, into its first row from the bottom. With 200
        // used rows, a glyph in rows 10 to 30 starts at 200 - 30 = 170.
        glyph.uv = Rect{region->x + static_cast<float>(c.x0) * uPerPixel,
                        region->y + static_cast<float>(used - c.y1) * vPerPixel, boxWidth * uPerPixel,
                        boxHeight * vPerPixel};
        // stb's yoff runs downwards from the baseline to the box's top. An offset of -20 with
        // height 25 puts the lower edge at 20 - 25 = -5, below the baseline.
        glyph.box = Rect{c.xoff, -c.yoff - boxHeight, boxWidth, boxHeight};
        glyph.advance = c.xadvance;
    }
    return true;
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, UiAtlas& atlas, std::string& error) {
    const std::vector<unsigned char> data = ReadFile(path);
    if (data.empty()) {
        error = fmt::format("Font: cannot read \"{}\"; install the Debian package fonts-dejavu-core "
                            "(scripts/setup installs it) or give another font file.",
                            path.string());
        return nullptr;
    }
    if (stbtt_GetFontOffsetForIndex(data.data(), 0) < 0) {
        error = fmt::format("Font: \"{}\" is not a TrueType font.", path.string());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    for (std::size_t i = 0; i < BakedSizes.size(); ++i) {
        // One failed size drops the whole font, so a returned font has all its faces filled.
        if (!BakeFace(data, BakedSizes[i], atlas, font->faces_[i])) {
            error = fmt::format("Font: \"{}\" could not be baked at {} pixels (a damaged font, or a full atlas).",
                                path.string(), BakedSizes[i]);
            return nullptr;
        }
    }
    return font;
}

const Font::Face& Font::FaceFor(float pixelSize) const {
    // Taking the first match relies on BakedSizes being in ascending order: 20 gets the 28 face,
    // 30 the 72 face, and 100 falls through to the last.
    for (const Face& face : faces_) {
        if (pixelSize <= face.pixelSize) return face;
    }
    return faces_.back();
}

const Font::Glyph& Font::GlyphOf(const Face& face, char character) {
    // The cast keeps bytes above 127 from turning negative where char is signed. 'A' gives 65 - 32
    // = 33; byte 200 gives 168, beyond the table, and becomes '?' at 31.
    int index = static_cast<unsigned char>(character) - FirstCharacter;
    if (index < 0 || index >= CharacterCount) index = '?' - FirstCharacter;
    return face.glyphs[static_cast<std::size_t>(index)];
}

}  // namespace Veltra
