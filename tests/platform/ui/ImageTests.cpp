// Images: solid colour and sprite quads, tint and group alpha, preserve-aspect,
// nine-slice and the fill modes with their clamped amount.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/system/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra::Testing {
namespace {

// The area that a list's triangles cover, in square pixels.
float CoveredArea(const UiDrawList& list) {
    float area = 0.0f;
    const auto& v = list.Vertices();
    const auto& i = list.Indices();
    // Writing the bound as k + 2 < size keeps the unsigned arithmetic from wrapping on an empty
    // list, which then gives area 0.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vector2 a = v[i[k]].position;
        const Vector2 b = v[i[k + 1]].position;
        const Vector2 c = v[i[k + 2]].position;
        // Half the cross product of two edges is the triangle's area. The absolute value makes
        // winding irrelevant, and overlapping triangles count twice, so a total equal to the
        // rectangle's area also speaks against doubled quads.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Populates one image directly into a draw list, without going through the engine's frame. The 200
// x 100 element sits at the centre of a 1920 x 1080 canvas, so it spans x 860 to 1060 and y 490 to
// 590, the numbers behind the expected positions below.
class ImageTest : public UiFixture {
protected:
    // Members initialise in declaration order, so rect_ has to stay declared before image_, which
    // is added to rect_'s object.
    ImageTest() : rect_(AddElement("Image")), image_(rect_.GetSceneObject().AddComponent<Image>()), atlas_(64) {
        rect_.SetSizeDelta({200.0f, 100.0f});
        // The uv rectangle runs from 0.5 to 0.75 on both axes, the native size is 40 x 20 (an
        // aspect of 2 to 1), and the border is left at zero for tests to fill in.
        sprite_ = Sprite{Rect{0.5f, 0.5f, 0.25f, 0.25f}, {40.0f, 20.0f}, {}};
    }
    // The layout has to run before Populate, because the vertex positions come from the laid-out
    // rectangle. The returned reference is to list_, so a second call replaces what an earlier
    // result showed.
    const UiDrawList& Draw(float groupAlpha = 1.0f) {
        EXPECT_TRUE(GetCanvas().Layout(1920, 1080));
        list_.Clear();
        image_.Populate(list_, rect_, atlas_, groupAlpha);
        return list_;
    }

    RectTransform& rect_;
    Image& image_;
    UiAtlas atlas_;
    Sprite sprite_;
    UiDrawList list_;
};

TEST_F(ImageTest, SolidColourIsOneQuadOnTheWhiteTexelTintedByColourAndGroupAlpha) {
    image_.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    const UiDrawList& list = Draw(0.5f);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_FLOAT_EQ(CoveredArea(list), 200.0f * 100.0f);
    for (const UiVertex& vertex : list.Vertices()) {
        EXPECT_EQ(vertex.uv, atlas_.WhiteUv());
        // Half of 255 is 127.5, which rounds up to 128. Green gets there from the colour's 0.5,
        // alpha from 1.0 times the group's 0.5.
        EXPECT_EQ(vertex.color, (Color32{255, 128, 0, 128}));
    }
}

TEST_F(ImageTest, FullyTransparentImageDrawsNothing) {
    image_.SetColor(Color::White().WithAlpha(0.0f));
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteCentred) {
    // A square rectangle forces the 2 to 1 sprite to leave room: it fills the width of 200, takes
    // a height of 100 and is centred, so its lower edge lies 50 below the middle at 540.
    rect_.SetSizeDelta({200.0f, 200.0f});
    image_.SetSprite(sprite_);
    image_.SetPreserveAspect(true);
    const UiDrawList& list = Draw();
    EXPECT_FLOAT_EQ(CoveredArea(list), 200.0f * 100.0f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.y, 540.0f - 50.0f);
    // Vertex 2 is the quad's upper-right corner, where the uv is the sprite's far end: 0.5 + 0.25
    // = 0.75.
    EXPECT_EQ(list.Vertices()[2].uv, (Vector2{0.75f, 0.75f}));
}

TEST_F(ImageTest, NineSliceKeepsTheBordersAndStretchesTheMiddle) {
    sprite_.border = {10.0f, 5.0f, 10.0f, 5.0f};
    image_.SetSprite(sprite_);
    image_.SetType(Image::Type::Sliced);
    const UiDrawList& list = Draw();
    // Nine cells with four vertices of their own; neighbouring cells do not share vertices.
    ASSERT_EQ(list.Vertices().size(), 9u * 4u);
    // The lower-left cell: the border's size on screen, the border's share of the sprite in uv.
    EXPECT_EQ(list.Vertices()[2].position, (Vector2{860.0f + 10.0f, 490.0f + 5.0f}));
    // The border is 10 of the sprite's 40 pixels, a quarter of a uv width of 0.25, so the cell
    // ends at u = 0.5625.
    EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, 0.5f + 0.25f * 10.0f / 40.0f);
    EXPECT_FLOAT_EQ(CoveredArea(list), 200.0f * 100.0f);
}

TEST_F(ImageTest, NineSliceSmallerThanItsBordersShrinksThem) {
    // Left and right borders add up to 400 on a rectangle 200 wide, so both are halved, to 50 and
    // 150. That leaves the middle column no width, and the zero top and bottom borders give no
    // rows, so two quads remain.
    sprite_.border = {100.0f, 0.0f, 300.0f, 0.0f};
    image_.SetSprite(sprite_);
    image_.SetType(Image::Type::Sliced);
    const UiDrawList& list = Draw();
    EXPECT_EQ(list.Vertices().size(), 2u * 4u);
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.x, 860.0f + 50.0f);
}

// One row of the fill table; expectedShare is the filled part of the rectangle's area, from 0 to
// 1.
struct FillCase {
    std::string name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    float expectedShare;
};

class ImageFillTable : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTable, CoversItsShareOfTheRectangle) {
    const FillCase& fill = GetParam();
    // A square makes a radial amount equal to its share of the area at each eighth of a turn: the
    // first 45 degrees from the top cut a triangle with legs of 50 and 50, 1250 of 10000 square
    // pixels.
    rect_.SetSizeDelta({100.0f, 100.0f});
    image_.SetType(Image::Type::Filled);
    image_.SetFillMethod(fill.method);
    image_.SetFillOrigin(fill.origin);
    image_.SetFillAmount(fill.amount);
    EXPECT_NEAR(CoveredArea(Draw()) / (100.0f * 100.0f), fill.expectedShare, 1e-4f);
}

using M = Image::FillMethod;
using O = Image::FillOrigin;
// The radial amounts are multiples of an eighth, where angle and area agree; another amount would
// need its share worked out separately. The names become test names, so they must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTable,
    ::testing::Values(FillCase{"HorizontalThird", M::Horizontal, O::Left, 1.0f / 3.0f, 1.0f / 3.0f},
                      FillCase{"HorizontalFromRight", M::Horizontal, O::Right, 0.25f, 0.25f},
                      FillCase{"VerticalFromTop", M::Vertical, O::Top, 0.6f, 0.6f},
                      FillCase{"AboveOneIsFull", M::Vertical, O::Bottom, 1.5f, 1.0f},
                      FillCase{"BelowZeroIsEmpty", M::Horizontal, O::Left, -0.5f, 0.0f},
                      FillCase{"RadialEighth", M::Radial360, O::Top, 0.125f, 0.125f},
                      FillCase{"RadialQuarterFromRight", M::Radial360, O::Right, 0.25f, 0.25f},
                      FillCase{"RadialHalfFromBottom", M::Radial360, O::Bottom, 0.5f, 0.5f},
                      FillCase{"RadialFiveEighths", M::Radial360, O::Left, 0.625f, 0.625f},
                      FillCase{"RadialFull", M::Radial360, O::Top, 1.0f, 1.0f},
                      FillCase{"RadialNone", M::Radial360, O::Top, 0.0f, 0.0f}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(ImageTest, RadialFillSweepsClockwiseFromTheTop) {
    rect_.SetSizeDelta({100.0f, 100.0f});
    image_.SetType(Image::Type::Filled);
    image_.SetFillMethod(Image::FillMethod::Radial360);
    image_.SetFillOrigin(Image::FillOrigin::Top);
    image_.SetFillAmount(0.25f);
    // Centre, top middle, top-right corner, right middle.
    const auto& vertices = Draw().Vertices();
    // A quarter turn from the top crosses one corner of the square, so the fan needs the centre
    // and three points on the rim.
    ASSERT_EQ(vertices.size(), 4u);
    // The last rim point shows the direction: clockwise from the top ends at the right middle
    // (1010, 540), while the other way round would end at x = 910.
    EXPECT_NEAR(vertices[3].position.x, 960.0f + 50.0f, 1e-3f);
    EXPECT_NEAR(vertices[3].position.y, 540.0f, 1e-3f);
}

TEST_F(ImageTest, FillAmountIsClampedAndNanIsEmpty) {
    image_.SetFillAmount(2.0f);
    EXPECT_EQ(image_.FillAmount(), 1.0f);
    // NaN fails each ordered comparison, so a plain min and max clamp can let it through; it has
    // to end up as 0 instead.
    image_.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image_.FillAmount(), 0.0f);
}

TEST(UiAtlasTest, PacksRegionsApartAndRefusesWhatDoesNotFit) {
    UiAtlas atlas(32);
    const auto first = atlas.Add(Texture2D::FromPixels(8, 8, std::vector<Color32>(64, Color32{255, 0, 0, 255})));
    const auto second = atlas.Add(Texture2D::FromPixels(8, 8, std::vector<Color32>(64, Color32{0, 255, 0, 255})));
    ASSERT_TRUE(first && second);
    // The regions are in uv units, and the second must start at or beyond the first one's right
    // edge, so the two do not overlap along x.
    EXPECT_GE(second->x, first->x + first->width);
    // Multiplying by the atlas size of 32 turns the uv back into a pixel. Finding green there
    // shows that the returned region points at the second texture's own pixels.
    EXPECT_EQ(atlas.Pixels().GetPixel(static_cast<int>(second->x * 32.0f), static_cast<int>(second->y * 32.0f)),
              (Color32{0, 255, 0, 255}));
    const Vector2 white = atlas.WhiteUv();
    // The white texel must survive both additions, since solid colour images sample it.
    EXPECT_EQ(atlas.Pixels().GetPixel(static_cast<int>(white.x * 32.0f), static_cast<int>(white.y * 32.0f)),
              (Color32{255, 255, 255, 255}));
    // 40 pixels exceed the atlas width of 32, so Add returns an empty result although the height
    // of 4 would fit.
    EXPECT_FALSE(atlas.Add(Texture2D(40, 4)));
}

TEST(UiSystemSpriteTest, ACutOffPictureUsedByManyWidgetsWarnsOnce) {
    TemporaryFolder folder;
    const std::filesystem::path cut = folder / "coin.png";
    {
        std::ifstream shipped(Resources::Folder() / "ui" / "coin.png", std::ios::binary);
        // The first 300 bytes keep the start of the PNG and drop the rest, so the file exists and
        // opens but cannot be decoded in full.
        std::string head(300, '\0');
        shipped.read(head.data(), static_cast<std::streamsize>(head.size()));
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a sprite is loaded from them.
        std::ofstream(cut, std::ios::binary) << head;
    }
    UiSystem ui;
    LogCapture log;

    // Each of the 14 loads gives an empty sprite, yet a single line is logged, so the system has
    // to remember that this path failed.
    for (int widget = 0; widget < 14; ++widget) EXPECT_TRUE(ui.LoadSprite(cut).Empty());

    ASSERT_EQ(log.Size(), 1u) << log;
    EXPECT_THAT(log.Lines()[0].message, testing::HasSubstr("coin.png")) << log;
}

}  // namespace
}  // namespace Veltra::Testing
