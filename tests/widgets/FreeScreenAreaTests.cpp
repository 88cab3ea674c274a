// The part of the screen a screen's widgets leave free: each widget is cut away along the
// edge that loses least, whatever the window's shape, and a widget not laid out or outside
// what is left changes nothing.

#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/FreeScreenArea.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Rect;

// Runs FreeScreenArea::Cut over a table of screens and compares what is left with a rectangle
// worked out beforehand. Each row goes through one parameterised test, which passes the safe area
// and the widgets in their listed order. A widget is weighed against what the earlier ones left,
// so a row's order is part of its case. An empty optional stands for a screen with nothing left. Y
// grows upwards, so a cut at the bottom raises the y of the result.
struct CutCase {
    const char* name;
    Rect safe;
    std::vector<Rect> widgets;
    std::optional<Rect> free;
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
// dumping the struct's bytes.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class FreeScreenAreaTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(FreeScreenAreaTest, EachWidgetIsCutAwayAlongItsCheapestEdge) {
    const CutCase& c = GetParam();
    const std::optional<Rect> free = FreeScreenArea::Cut(c.safe, c.widgets);
    // A mismatch ends the test here, so c.free is not dereferenced while empty.
    ASSERT_EQ(free.has_value(), c.free.has_value());
    if (free) {
        EXPECT_EQ(*free, *c.free);
    }
}

// A desktop window: restart top left, the wallet top right, the weapon panel bottom centre.
const Rect Desktop{0.0f, 0.0f, 1280.0f, 720.0f};
const Rect Restart{16.0f, 640.0f, 190.0f, 64.0f};
const Rect Wallet{1054.0f, 640.0f, 210.0f, 64.0f};
const Rect Panel{444.0f, 24.0f, 392.0f, 120.0f};

// Measured by the area lost, Restart costs 80 * 1280 = 102400 from the top but 206 * 720 = 148320
// from the left, so the height falls to 640. Wallet then lies outside, and Panel takes 144 from
// the bottom, leaving 640 - 144 = 496. In the wide panel row, 400 * 1280 = 512000 still beats 1065
// * 640 = 681600 at either side.
INSTANTIATE_TEST_SUITE_P(
    Screens, FreeScreenAreaTest,
    ::testing::Values(CutCase{"NoWidgetsLeaveTheSafeArea", Desktop, {}, Desktop},
                      CutCase{"ATopBarAndABottomPanelLeaveTheBandBetween",
                              Desktop,
                              {Restart, Wallet, Panel},
                              Rect{0.0f, 144.0f, 1280.0f, 496.0f}},
                      CutCase{"AWidgetAddedBetweenThemIsTakenIntoAccount",
                              Desktop,
                              {Restart, Wallet, Rect{400.0f, 600.0f, 480.0f, 100.0f}, Panel},
                              Rect{0.0f, 144.0f, 1280.0f, 456.0f}},
                      CutCase{"APhoneUprightLosesBandsNotColumns",
                              Rect{0.0f, 100.0f, 1080.0f, 2100.0f},
                              {Rect{20.0f, 2050.0f, 300.0f, 130.0f}, Rect{290.0f, 140.0f, 500.0f, 160.0f}},
                              Rect{0.0f, 300.0f, 1080.0f, 1750.0f}},
                      CutCase{"AColumnAtTheSideIsCutFromTheSide",
                              Desktop,
                              {Rect{1180.0f, 100.0f, 100.0f, 520.0f}},
                              Rect{0.0f, 0.0f, 1180.0f, 720.0f}},
                      CutCase{"AWidePanelTallerThanHalfOfWhatIsLeftIsStillABand",
                              Desktop,
                              {Wallet, Rect{215.0f, 0.0f, 850.0f, 400.0f}},
                              Rect{0.0f, 400.0f, 1280.0f, 240.0f}},
                      CutCase{"AWidgetNotLaidOutYetIsLeftOut", Desktop, {Rect{0.0f, 0.0f, 0.0f, 0.0f}}, Desktop},
                      CutCase{"AWidgetOutsideWhatIsLeftChangesNothing",
                              Desktop,
                              {Panel, Rect{500.0f, 30.0f, 100.0f, 50.0f}},
                              Rect{0.0f, 144.0f, 1280.0f, 576.0f}},
                      CutCase{"AWidgetOverEverythingLeavesNothing", Desktop, {Desktop}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
