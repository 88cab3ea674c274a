/*
 * Shrinks a window's size by one shared set of insets to get the rectangle that layouts may use.
 * The two phone functions only compute insets; a caller has to hand them to SetSimulatedInsets
 * before Get sees them.
 */
#include "platform/ui/ScreenSafeArea.h"

#include <algorithm>

namespace Veltra {

// Left and bottom are cut first, then right and top from what remains. At width 1000, insets of
// 700 and 600 give x 700 and width 0.
Rect ScreenSafeArea::Get(int screenWidth, int screenHeight) {
    const float width = static_cast<float>(std::max(screenWidth, 0));
    const float height = static_cast<float>(std::max(screenHeight, 0));
    const float left = std::min(insets_.left, width);
    const float bottom = std::min(insets_.bottom, height);
    const float usableWidth = std::max(width - left - insets_.right, 0.0f);
    const float usableHeight = std::max(height - bottom - insets_.top, 0.0f);
    return Rect{left, bottom, usableWidth, usableHeight};
}

void ScreenSafeArea::SetSimulatedInsets(SafeAreaInsets insets) {
    const SafeAreaInsets clamped{std::max(insets.left, 0.0f), std::max(insets.bottom, 0.0f),
                                 std::max(insets.right, 0.0f), std::max(insets.top, 0.0f)};
    // Compared after clamping, so negative values set over zeros leave the version alone.
    if (clamped == insets_) return;
    insets_ = clamped;
    ++version_;
}

SafeAreaInsets ScreenSafeArea::PhoneLandscapeInsets(int screenWidth, int screenHeight) {
    // Proportions of a common notched phone held sideways: the notch takes about 6 %
    // of the long side, the home indicator 5 % of the short side.
    const float longSide = static_cast<float>(std::max(screenWidth, screenHeight));
    // Sorting the sides makes the argument order irrelevant: 2000 x 1000 and 1000 x 2000 both give
    // 120 left and right, 50 below.
    const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
    return SafeAreaInsets{0.06f * longSide, 0.05f * shortSide, 0.06f * longSide, 0.0f};
}

SafeAreaInsets ScreenSafeArea::PhonePortraitInsets(int screenWidth, int screenHeight) {
    const float longSide = static_cast<float>(std::max(screenWidth, screenHeight));
    const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
    return SafeAreaInsets{0.0f, 0.05f * shortSide, 0.0f, 0.06f * longSide};
}

}  // namespace Veltra
