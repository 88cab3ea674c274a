#pragma once
// A text label: one font, one size, one colour, laid out inside its rectangle.
//
// Lines break at '\n' and, with wrapping on, between words where a line would be
// wider than the rectangle (a word longer than a line stands alone on one). The
// block of lines sits in the rectangle by the alignment. Best fit picks the largest
// whole size between minSize and maxSize at which the text fits, and the smallest
// when none does. A shadow draws the text once more behind it, offset; an outline
// draws it eight times round it. With no font (the default font's file missing) a
// label draws nothing.
//
// The font is the interface's default unless one is set; it can be swapped at any
// time and shows in the next frame.

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

namespace Veltra {

class Font;

class Text : public Graphic {
public:
    enum class Effect { None, Shadow, Outline };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // nullptr: the interface's default font.
    Font* GetFont() const;
    void SetFont(Font* font) { font_ = font; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 1.0f ? size : 1.0f; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool BestFit() const { return bestFit_; }
    // Sizes below 1 count as 1; a maximum below the minimum is raised to it.
    void SetBestFit(bool bestFit, float minSize = 10.0f, float maxSize = 60.0f);

    Effect GetEffect() const { return effect_; }
    void SetEffect(Effect effect, Color color = Color::Black(), Vector2 distance = {2.0f, -2.0f});

    // The size the last layout drew at (the best fit, or the font size).
    float ResolvedFontSize() const { return resolvedSize_; }
    // The width and height of the text at a size, wrapped to a width (or not, when
    // the width is 0 or less), in canvas units.
    Vector2 MeasureAt(float size, float wrapWidth) const;

    void Populate(UiDrawList& list, const RectTransform& rect, const UiAtlas& atlas,
                  float groupAlpha) const override;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    // Fills lines_ for the text at a size; returns the widest line.
    float BreakLines(const Font& font, float size, float wrapWidth) const;
    float FitSize(const Font& font, Vector2 room) const;
    void Emit(UiDrawList& list, const RectTransform& rect, const Font& font, float size, Vector2 offset,
              Color32 color) const;

    std::string text_;
    Font* font_ = nullptr;
    float fontSize_ = 32.0f;
    Alignment alignment_;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minSize_ = 10.0f;
    float maxSize_ = 60.0f;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{2.0f, -2.0f};

    // Results of the last layout, kept to reuse their memory frame after frame.
    mutable std::vector<Line> lines_;
    mutable float resolvedSize_ = 0.0f;
};

}  // namespace Veltra
