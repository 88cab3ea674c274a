#pragma once
// A TrueType font baked into the interface atlas at load, at a few pixel sizes, so
// that drawing text is only quads: a label picks the baked size nearest above its
// own (or the largest) and scales it, which stays sharp up to the largest size.
//
// The printable ASCII characters are baked; any other character draws as '?'.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/Rect.h"

namespace Veltra {

class UiAtlas;

class Font {
public:
    // The font the interface uses unless told otherwise; Debian's fonts-dejavu-core has it.
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int FirstCharacter = 32;
    static constexpr int CharacterCount = 95;
    static constexpr std::array<float, 2> BakedSizes{28.0f, 72.0f};

    // One baked character: its atlas region and, in pixels of its baked size relative
    // to the pen on the baseline (y up), its box and how far it moves the pen.
    struct Glyph {
        Rect uv;
        Rect box;
        float advance = 0.0f;
    };
    struct Face {
        float pixelSize = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineHeight = 0.0f;
        std::array<Glyph, CharacterCount> glyphs{};
    };

    // Reads and bakes a font file into the atlas. nullptr, with the reason in words in
    // error, when the file is missing, is no font, or the atlas is full.
    static std::unique_ptr<Font> Load(const std::filesystem::path& path, UiAtlas& atlas, std::string& error);

    const std::filesystem::path& Path() const { return path_; }
    // The face to draw a label of that size from.
    const Face& FaceFor(float pixelSize) const;
    static const Glyph& GlyphOf(const Face& face, char character);

private:
    Font() = default;

    std::filesystem::path path_;
    std::array<Face, BakedSizes.size()> faces_{};
};

}  // namespace Veltra
