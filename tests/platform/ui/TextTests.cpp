// Text labels on the Debian font: glyph quads inside the label's rectangle for every
// alignment, wrapping, best fit, the shadow and outline copies, swapping the font, and
// the error for a missing font file.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "support/LogCapture.h"

namespace Veltra::Testing {
namespace {

// Populates one label of 400 x 120 directly, as the image tests do, but with the engine's own
// atlas, since that is where the interface's fonts keep their glyphs.
class TextTest : public UiFixture {
protected:
    TextTest() : rect_(AddElement("Label")), text_(rect_.GetSceneObject().AddComponent<Text>()) {
        rect_.SetSizeDelta({400.0f, 120.0f});
        text_.SetText("Hello world");
        text_.SetFontSize(40.0f);
    }
    const UiDrawList& Draw() {
        EXPECT_TRUE(GetCanvas().Layout(1920, 1080));
        // Cleared on each call, so vertex counts belong to one drawing; a reference from an
        // earlier Draw shows the new contents.
        list_.Clear();
        text_.Populate(list_, rect_, GetEngine().GetInterface().Atlas(), 1.0f);
        return list_;
    }
    Rect Bounds(const UiDrawList& list) const {
        // The limits start reversed so that the first vertex replaces both. An empty list would
        // leave a negative width and height, so it must not be passed for a real size.
        Vector2 low{1e9f, 1e9f};
        Vector2 high{-1e9f, -1e9f};
        for (const UiVertex& vertex : list.Vertices()) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The canvas centre (960, 540) less half the size: 960 - 200 = 760 and 540 - 60 = 480.
    static constexpr Rect LabelOnScreen{760.0f, 480.0f, 400.0f, 120.0f};

    RectTransform& rect_;
    Text& text_;
    UiDrawList list_;
};

TEST_F(TextTest, TheDefaultFontLoadsAndEveryVisibleCharacterIsAQuad) {
    ASSERT_NE(text_.GetFont(), nullptr);
    // "Hello world": ten glyphs with ink, one space.
    EXPECT_EQ(Draw().Vertices().size(), 10u * 4u);
}

struct AlignCase {
    std::string name;
    Alignment alignment;
};

class TextAlignTable : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTable, GlyphsStayInsideTheRectangleOnTheAlignedSide) {
    text_.SetAlignment(GetParam().alignment);
    const Rect bounds = Bounds(Draw());
    // One pixel of slack, because glyph quads may reach slightly past the pen positions that
    // alignment works with.
    EXPECT_GE(bounds.x, LabelOnScreen.x - 1.0f);
    EXPECT_LE(bounds.x + bounds.width, LabelOnScreen.x + LabelOnScreen.width + 1.0f);
    EXPECT_GE(bounds.y, LabelOnScreen.y - 1.0f);
    EXPECT_LE(bounds.y + bounds.height, LabelOnScreen.y + LabelOnScreen.height + 1.0f);
    const float freeLeft = bounds.x - LabelOnScreen.x;
    const float freeRight = LabelOnScreen.x + LabelOnScreen.width - (bounds.x + bounds.width);
    switch (GetParam().alignment.horizontal) {
        case HorizontalAlign::Left: EXPECT_LT(freeLeft, 5.0f); break;
        case HorizontalAlign::Right: EXPECT_LT(freeRight, 5.0f); break;
        // Left and right must match within 6 pixels and not exactly: ink does not fill the advance
        // of the first and last glyph evenly.
        case HorizontalAlign::Center: EXPECT_NEAR(freeLeft, freeRight, 6.0f); break;
    }
    const float freeBottom = bounds.y - LabelOnScreen.y;
    const float freeTop = LabelOnScreen.y + LabelOnScreen.height - (bounds.y + bounds.height);
    if (GetParam().alignment.vertical == VerticalAlign::Top) {
        // Looser than the 5 pixels at the sides, since a line's height includes room above and
        // below the ink of its letters. Middle has no check of its own beyond staying inside.
        EXPECT_LT(freeTop, 15.0f);
    }
    if (GetParam().alignment.vertical == VerticalAlign::Bottom) {
        EXPECT_LT(freeBottom, 15.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignTable,
    ::testing::Values(AlignCase{"TopLeft", {HorizontalAlign::Left, VerticalAlign::Top}},
                      AlignCase{"MiddleCenter", {HorizontalAlign::Center, VerticalAlign::Middle}},
                      AlignCase{"BottomRight", {HorizontalAlign::Right, VerticalAlign::Bottom}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(TextTest, WrappingBreaksBetweenWordsToFitTheWidth) {
    text_.SetText("one two three four five six seven");
    // A width of 0 means no limit, so this measures the text on a single line.
    const Vector2 oneLine = text_.MeasureAt(40.0f, 0.0f);
    const Vector2 wrapped = text_.MeasureAt(40.0f, 200.0f);
    EXPECT_GT(oneLine.x, 400.0f);
    EXPECT_LE(wrapped.x, 200.0f);
    // The text is over 400 wide on one line, so at a limit of 200 it is expected to need at least
    // three lines.
    EXPECT_GE(wrapped.y, 3.0f * oneLine.y);
    text_.SetWrap(false);
    // Without wrapping the line runs past the label's 400 pixels instead of being cut or broken.
    EXPECT_GT(Bounds(Draw()).width, 400.0f);
}

TEST_F(TextTest, NewlinesAlwaysBreak) {
    text_.SetText("a\nb\nc");
    const Vector2 single = text_.MeasureAt(40.0f, 0.0f);
    text_.SetText("a");
    // Three lines measure three times the height of one, even with no width limit, so the breaks
    // come from the newlines.
    EXPECT_FLOAT_EQ(single.y, 3.0f * text_.MeasureAt(40.0f, 0.0f).y);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    text_.SetBestFit(true, 10.0f, 200.0f);
    // The size is resolved while the label is drawn, so ResolvedFontSize is read after Draw.
    Draw();
    const float size = text_.ResolvedFontSize();
    EXPECT_GT(size, 40.0f);
    EXPECT_LT(size, 200.0f);
    const Vector2 at = text_.MeasureAt(size, 400.0f);
    EXPECT_LE(at.x, 400.0f);
    EXPECT_LE(at.y, 120.0f);
    // One unit more must overflow in width or height. This shows that the result is the largest
    // size to within one unit and not merely one that fits.
    const Vector2 above = text_.MeasureAt(size + 1.0f, 400.0f);
    EXPECT_TRUE(above.x > 400.0f || above.y > 120.0f);
}

TEST_F(TextTest, BestFitKeepsTheMinimumWhenNothingFitsAndTheMaximumForShortText) {
    // One word of 300 letters gives wrapping no place to break and is far wider than 400 at size
    // 12, so the minimum is kept and the text overflows.
    text_.SetText(std::string(300, 'W'));
    text_.SetBestFit(true, 12.0f, 50.0f);
    Draw();
    EXPECT_EQ(text_.ResolvedFontSize(), 12.0f);
    // A single digit would fit at more than 50, so here the maximum is what limits it.
    text_.SetText("1");
    Draw();
    EXPECT_EQ(text_.ResolvedFontSize(), 50.0f);
}

TEST_F(TextTest, ShadowAndOutlineDrawCopiesBehindTheText) {
    text_.SetText("Hi");
    text_.SetColor(Color::White());
    text_.SetEffect(Text::Effect::Shadow, Color::Black(), {3.0f, -3.0f});
    const UiDrawList& shadowed = Draw();
    // Two copies of two glyphs with four vertices. The shadow comes first in the list and so lies
    // behind the text.
    ASSERT_EQ(shadowed.Vertices().size(), 2u * 2u * 4u);
    EXPECT_EQ(shadowed.Vertices()[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shadowed.Vertices().back().color, (Color32{255, 255, 255, 255}));
    // Vertex 8 is the first of the text proper, after the shadow's two quads; the same corner of
    // the same glyph differs by the offset of 3.
    EXPECT_FLOAT_EQ(shadowed.Vertices()[0].position.x - shadowed.Vertices()[8].position.x, 3.0f);
    text_.SetEffect(Text::Effect::Outline, Color::Black(), {2.0f, 2.0f});
    // The outline draws eight copies around the text and then the text, nine in total.
    EXPECT_EQ(Draw().Vertices().size(), 9u * 2u * 4u);
}

TEST_F(TextTest, SwappingTheFontChangesTheGlyphs) {
    const float regular = text_.MeasureAt(40.0f, 0.0f).x;
    Font* bold = GetEngine().GetInterface().LoadFont(Font::DefaultBoldPath);
    ASSERT_NE(bold, nullptr);
    text_.SetFont(bold);
    EXPECT_GT(text_.MeasureAt(40.0f, 0.0f).x, regular);
    // A second load of the same path returns the same font object, so pointers can be compared and
    // glyphs are not built twice.
    EXPECT_EQ(GetEngine().GetInterface().LoadFont(Font::DefaultBoldPath), bold);
}

TEST_F(TextTest, AMissingFontFileIsAnErrorThatNamesThePackage) {
    LogCapture log;
    EXPECT_EQ(GetEngine().GetInterface().LoadFont("/no/such/font.ttf"), nullptr);
    // The wording is compared in full, path and package name included, so a change to the message
    // has to be made here as well.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Font: cannot read \"/no/such/font.ttf\"; install the Debian package fonts-dejavu-core "
                             "(scripts/setup installs it) or give another font file."))
        << log;
}

}  // namespace
}  // namespace Veltra::Testing
