// Which pixels make cubes although they are not opaque: what a level is warned about.

#include "tools/VoxelRules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Color32;

// Bottom row: opaque red, two greys at alpha 40, a grey at alpha 10; top row: clear,
// white at alpha 254, opaque white, red at alpha 100.
Veltra::Texture2D FaintPicture() {
    const Color32 faintGrey{128, 128, 128, 40};
    return Veltra::Texture2D::FromPixels(4, 2,
                                         {{255, 0, 0, 255},
                                          faintGrey,
                                          faintGrey,
                                          {128, 128, 128, 10},
                                          {0, 0, 0, 0},
                                          {255, 255, 255, 254},
                                          {255, 255, 255, 255},
                                          {255, 0, 0, 100}});
}

// One row of rules with the result expected for FaintPicture. The two alphas matter only when
// count is above zero.
struct SemiTransparentCase {
    const char* name;
    bool excludeAlpha;
    int alphaThreshold;
    bool excludeRed;
    std::size_t count;
    int lowestAlpha;
    int highestAlpha;
};

class SemiTransparentCubesTest : public testing::TestWithParam<SemiTransparentCase> {};

TEST_P(SemiTransparentCubesTest, CountsThePixelsTheRulesKeepThatAreNotOpaque) {
    // The rules take this list by address, so it must outlive them. Its alpha of 1 does not limit
    // the match: the red pixel at alpha 100 is left out by it too.
    const std::vector<Veltra::Color> red{Veltra::Color{1.0f, 0.0f, 0.0f, 1.0f}};
    const SemiTransparentCase& row = GetParam();
    // A null list means that no colours are excluded.
    const VoxelRules rules{false, false, row.excludeAlpha, row.alphaThreshold, row.excludeRed ? &red : nullptr};

    const SemiTransparentPixels found = rules.CountSemiTransparentCubes(FaintPicture());

    EXPECT_EQ(found.count, row.count);
    if (row.count == 0) return;
    EXPECT_EQ(found.lowestAlpha, row.lowestAlpha);
    EXPECT_EQ(found.highestAlpha, row.highestAlpha);
}

// The alphas in the picture are 255, 40, 40, 10, 0, 254, 255 and 100. Threshold 20 keeps 40, 40,
// 254 and 100 of the pixels that are not opaque, hence 4; threshold 41 also drops the greys,
// leaving 254 and 100. At 255 only opaque pixels remain, and those are not counted. With the alpha
// rule off the threshold is ignored and all six pixels below 255 count, even the clear one.
// Excluding red at threshold 20 drops the pixel at alpha 100, leaving 3.
INSTANTIATE_TEST_SUITE_P(Rules, SemiTransparentCubesTest,
                         testing::Values(SemiTransparentCase{"BelowTheThresholdIsLeftOut", true, 20, false, 4, 40, 254},
                                         SemiTransparentCase{"AThresholdAboveTheGreys", true, 41, false, 2, 100, 254},
                                         SemiTransparentCase{"TheHighestThreshold", true, 255, false, 0, 0, 0},
                                         SemiTransparentCase{"WithoutTheAlphaRuleEvenClearPixels", false, 20, false, 6,
                                                             0, 254},
                                         SemiTransparentCase{"AnExcludedColourIsLeftOut", true, 20, true, 3, 40, 254}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
