#pragma once
// The part of the screen a screen's widgets leave free for the play behind them: the safe
// area, with each laid-out widget cut away as a band across it, from the side of the
// widget that loses less of what is left (a top bar takes a band off the top, a panel or a
// button near the bottom one off the bottom); a column (taller than half of what is left,
// and taller than wide) is cut away from the left or right instead. Bands, not the least area: beside a button in
// a wide window there is more room than above it, but the play does not fit there. What a
// later widget is cut from is what the earlier ones left, so a widget added to a screen is
// taken into account without anyone listing it.
//
// Everything in screen pixels, y up. A widget not laid out yet (no size) is left out.

#include <optional>
#include <span>

#include "platform/ui/Rect.h"

namespace Veltra {
class SceneObject;
}

namespace Ferrox {

class FreeScreenArea {
public:
    FreeScreenArea() = delete;

    // safe with each of widgets cut away; empty when nothing is left.
    static std::optional<Veltra::Rect> Cut(const Veltra::Rect& safe, std::span<const Veltra::Rect> widgets);
    // The same for the safe-area panel content: its active children are the widgets, less
    // those in skip (a call to action the play may stand behind).
    static std::optional<Veltra::Rect> Of(const Veltra::SceneObject& content,
                                          std::span<const Veltra::SceneObject* const> skip = {});
};

}  // namespace Ferrox
