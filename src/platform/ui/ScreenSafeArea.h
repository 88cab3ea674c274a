#pragma once
// The part of the screen that no notch, rounded corner or system bar covers, as a
// rectangle in pixels (origin lower left, y up).
//
// A desktop window has no such things, so its safe area is the whole window. To try
// layouts meant for phones, SetSimulatedInsets cuts a notch and corners off the
// window's edges; the layout of the next frame follows.

#include <cstdint>

#include "platform/ui/Rect.h"

namespace Veltra {

struct SafeAreaInsets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend constexpr bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

class ScreenSafeArea {
public:
    ScreenSafeArea() = delete;

    // The safe area of a screen of this size. Insets larger than the screen leave
    // an empty rectangle in the middle rather than one of negative size.
    static Rect Get(int screenWidth, int screenHeight);

    static SafeAreaInsets SimulatedInsets() { return insets_; }
    // Negative insets count as zero.
    static void SetSimulatedInsets(SafeAreaInsets insets);
    // A phone's notch and rounded corners in landscape: a cut-out on the left and a
    // strip along the bottom, in proportion to the screen.
    static SafeAreaInsets PhoneLandscapeInsets(int screenWidth, int screenHeight);
    // The same phone held upright: the notch across the top, the home bar along the bottom.
    static SafeAreaInsets PhonePortraitInsets(int screenWidth, int screenHeight);
    // Grows whenever the insets change, for widgets that follow the safe area.
    static std::uint64_t Version() { return version_; }

    // Back to the whole window, for tests and for a new run.
    static void Reset() { SetSimulatedInsets({}); }

private:
    static inline SafeAreaInsets insets_{};
    static inline std::uint64_t version_ = 0;
};

}  // namespace Veltra
