/*
 * Breaks a label's text into lines, finds its size and adds one quad per visible glyph to the draw
 * list. Measuring, fitting and drawing share BreakLines and its result in lines_, which holds the
 * text only as broken by the latest call. Populate therefore settles the size first, breaks the
 * lines at that size, and only then lets Emit read them, once for each copy that the effect needs.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace Veltra {

namespace {

float Advance(const Font::Face& face, char character, float scale) {
    return Font::GlyphOf(face, character).advance * scale;
}

}  // namespace

Font* Text::GetFont() const {
    if (font_ != nullptr) return font_;
    return Engine::Exists() ? Engine::Current().GetInterface().DefaultFont() : nullptr;
}

// The minimum is settled first because the maximum is held against the stored value: 20 and 10
// become 20 and 20.
void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
    bestFit_ = bestFit;
    minSize_ = std::max(minSize, 1.0f);
    maxSize_ = std::max(maxSize, minSize_);
}

void Text::SetEffect(Effect effect, Color color, Vector2 distance) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = distance;
}

// Walks the text once, adding up advances, and closes a line at a newline or at the last space
// before an overflow. With glyphs 10 wide and a wrap width of 35, "aa bb" overflows at the first b
// and becomes [0, 2) and [3, 5), each 20 wide; the space belongs to neither.
float Text::BreakLines(const Font& font, float size, float wrapWidth) const {
    lines_.clear();
    const Font::Face& face = font.FaceFor(size);
    const float scale = size / face.pixelSize;
    float widest = 0.0f;
    Line line;
    // The last place the current line may break (after a space), and its width there.
    std::size_t breakAt = 0;
    float widthAtBreak = 0.0f;
    // Closes the current line and opens an empty one at next, forgetting the old break place so
    // that it can't be used twice.
    auto finish = [&](std::size_t end, float width, std::size_t next) {
        line.end = end;
        line.width = width;
        lines_.push_back(line);
        widest = std::max(widest, width);
        line = Line{next, next, 0.0f};
        breakAt = 0;
    };
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char character = text_[i];
        if (character == '\n') {
            finish(i, line.width, i + 1);
            continue;
        }
        const float advance = Advance(face, character, scale);
        // A space never forces a break, and without an earlier space on the line breakAt stays 0,
        // so a long word runs past the width instead of being split.
        if (wrapWidth > 0.0f && character != ' ' && line.width + advance > wrapWidth && breakAt > line.begin) {
            // Back to the last space: what follows it starts the next line.
            const std::size_t restart = breakAt;
            float restWidth = 0.0f;
            // The letters already passed since the space move to the new line, so their width has
            // to be counted again there.
            for (std::size_t k = restart; k < i; ++k) restWidth += Advance(face, text_[k], scale);
            finish(restart - 1, widthAtBreak, restart);
            line.width = restWidth;
        }
        if (character == ' ') {
            breakAt = i + 1;
            // Taken before the space's own advance is added, so the space that a line breaks at
            // doesn't widen it and shift centred or right-aligned text.
            widthAtBreak = line.width;
        }
        line.width += advance;
    }
    // Closes the last line even when it is empty: empty text counts as one line, and a trailing
    // newline adds one.
    finish(text_.size(), line.width, text_.size());
    return widest;
}

// Replaces lines_ as a side effect. Without a font the size is zero.
Vector2 Text::MeasureAt(float size, float wrapWidth) const {
    const Font* font = GetFont();
    if (font == nullptr) return {0.0f, 0.0f};
    const float widest = BreakLines(*font, size, wrapWidth);
    const Font::Face& face = font->FaceFor(size);
    return {widest, static_cast<float>(lines_.size()) * face.lineHeight * size / face.pixelSize};
}

// Binary search over whole sizes, relying on smaller text fitting wherever larger text does. From
// 10 to 60 with 24 the largest that fits, it tries 35, 22, 28, 25, 23 and 24.
float Text::FitSize(const Font& font, Vector2 room) const {
    auto fits = [&](float size) {
        const float widest = BreakLines(font, size, wrap_ ? room.x : 0.0f);
        const Font::Face& face = font.FaceFor(size);
        const float height = static_cast<float>(lines_.size()) * face.lineHeight * size / face.pixelSize;
        return widest <= room.x && height <= room.y;
    };
    int low = static_cast<int>(std::ceil(minSize_));
    int high = static_cast<int>(std::floor(maxSize_));
    // Also taken when no whole number lies in the range, such as 10.2 to 10.8; the text may then
    // overflow.
    if (high < low || !fits(static_cast<float>(low))) return minSize_;
    while (low < high) {
        // Rounded up so that the range always shrinks: with 10 and 11 left, rounding down would
        // try 10 forever.
        const int middle = (low + high + 1) / 2;
        if (fits(static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

void Text::Populate(UiDrawList& list, const RectTransform& rect, const UiAtlas& /*atlas*/, float groupAlpha) const {
    const Font* font = GetFont();
    if (font == nullptr || text_.empty()) return;
    const Color32 color = VertexColor(groupAlpha);
    // A fully transparent label skips its shadow or outline too.
    if (color.a == 0) return;
    const Rect area = rect.LocalRect();
    resolvedSize_ = bestFit_ ? FitSize(*font, area.Size()) : fontSize_;
    // Needed after FitSize as well, since its last trial may have been a size that didn't fit.
    BreakLines(*font, resolvedSize_, wrap_ ? area.width : 0.0f);

    Color shadow = effectColor_;
    // The effect fades with the text: a colour alpha of 0.5 in a group at 0.5 leaves a quarter of
    // the effect's own alpha.
    shadow.a *= GetColor().a * StateTint().a * groupAlpha;
    const Color32 effectColor = shadow.ToColor32();
    if (effect_ == Effect::Shadow) {
        Emit(list, rect, *font, resolvedSize_, effectDistance_, effectColor);
    } else if (effect_ == Effect::Outline) {
        const float dx = std::fabs(effectDistance_.x);
        const float dy = std::fabs(effectDistance_.y);
        for (const Vector2 offset : {Vector2{-dx, -dy}, Vector2{0.0f, -dy}, Vector2{dx, -dy}, Vector2{-dx, 0.0f},
                                     Vector2{dx, 0.0f}, Vector2{-dx, dy}, Vector2{0.0f, dy}, Vector2{dx, dy}}) {
            Emit(list, rect, *font, resolvedSize_, offset, effectColor);
        }
    }
    // Added last so that the text covers its shadow or outline.
    Emit(list, rect, *font, resolvedSize_, {0.0f, 0.0f}, color);
}

void Text::Emit(UiDrawList& list, const RectTransform& rect, const Font& font, float size, Vector2 offset,
                Color32 color) const {
    const Font::Face& face = font.FaceFor(size);
    const float scale = size / face.pixelSize;
    const Rect area = rect.LocalRect();
    const float lineHeight = face.lineHeight * scale;
    const float blockHeight = static_cast<float>(lines_.size()) * lineHeight;
    // A share of 1 puts the block against the top edge, 0 against the bottom. With height 100, a
    // block of 40 and a share of 0.5, top lies 70 above the lower edge.
    const float top = area.y + area.height - (area.height - blockHeight) * (1.0f - LeadingShare(alignment_.vertical));
    float baseline = top - face.ascent * scale;
    for (const Line& line : lines_) {
        float pen = area.x + (area.width - line.width) * LeadingShare(alignment_.horizontal);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = Font::GlyphOf(face, text_[i]);
            // Glyphs without a picture add no quad but still move the pen.
            if (glyph.box.width > 0.0f && glyph.box.height > 0.0f) {
                const Rect box{pen + glyph.box.x * scale + offset.x, baseline + glyph.box.y * scale + offset.y,
                               glyph.box.width * scale, glyph.box.height * scale};
                list.AddQuad(rect.ToScreen(), box, glyph.uv, color);
            }
            pen += glyph.advance * scale;
        }
        baseline -= lineHeight;
    }
}

}  // namespace Veltra
