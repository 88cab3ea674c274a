/*
 * Polls the screen size and safe-area version each frame and refits the anchors only on a change.
 */
#include "widgets/SafeArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenSafeArea.h"
#include "platform/window/Screen.h"

namespace Ferrox {

void SafeArea::Update() {
    if (Veltra::Screen::Width() != width_ || Veltra::Screen::Height() != height_ ||
        Veltra::ScreenSafeArea::Version() != safeAreaVersion_) {
        Fit();
    }
}

void SafeArea::Fit() {
    // Recorded before the early return, so a missing rect does not bring a refit every frame.
    width_ = Veltra::Screen::Width();
    height_ = Veltra::Screen::Height();
    safeAreaVersion_ = Veltra::ScreenSafeArea::Version();
    auto* rect = GetComponent<Veltra::RectTransform>();
    if (rect == nullptr) return;
    const Veltra::Rect safe = Veltra::ScreenSafeArea::Get(width_, height_);
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    // Anchors are fractions: y 100 and height 1800 on a 2000-pixel screen give 0.05 to 0.95.
    rect->SetAnchors({safe.x / width, safe.y / height},
                     {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace Ferrox
