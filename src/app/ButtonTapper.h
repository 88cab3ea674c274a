#pragma once
// Taps buttons as a player's finger would: down at the button's on-screen centre in one
// frame, up at the same place in the next, through the bot's scripted input, so the click
// goes through the pointer router like any other (a button covered by an ad or an overlay
// gets nothing, as it would under a finger).
//
// A button is tappable when its object is active in the hierarchy, it is interactable (its
// own switch and the canvas groups above it) and its laid-out rectangle has a size and its
// centre on the screen. One tap at a time: a tap asked for while the last one's finger is
// still down is refused.

#include <cstdint>
#include <optional>

#include "platform/input/ScriptedInput.h"
#include "platform/math/Vector2.h"

namespace Veltra {
class Button;
}

namespace Ferrox {

class ButtonTapper {
public:
    ButtonTapper(Veltra::ScriptedInput& input, int fingerId) : input_(input), fingerId_(fingerId) {}

    static bool Tappable(const Veltra::Button* button);
    // The button's centre in screen pixels, when it is tappable.
    static std::optional<Veltra::Vector2> TapPoint(const Veltra::Button* button);

    // Queues the tap for the next two frames; false (nothing queued) when the button is not
    // tappable or the last tap's finger has not lifted yet.
    bool Tap(const Veltra::Button* button);
    bool Busy() const { return input_.Frame() <= liftFrame_; }

private:
    Veltra::ScriptedInput& input_;
    int fingerId_;
    // The frame whose poll lifts the last tap's finger.
    std::int64_t liftFrame_ = 0;
};

}  // namespace Ferrox
