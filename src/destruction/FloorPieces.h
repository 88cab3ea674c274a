#pragma once
// A floor with openings, as the boxes that build it: the floor's rectangle (seen from
// above, x across and z in depth) less every opening, cut into as few rectangles as a
// sweep along x gives. Neighbouring strips that have the same gaps are one piece, so a
// floor without openings is one box and each opening costs a few.

#include <vector>

namespace Ferrox {

class FloorPieces {
public:
    FloorPieces() = delete;

    struct Rect {
        float x0 = 0.0f;
        float x1 = 0.0f;
        float z0 = 0.0f;
        float z1 = 0.0f;

        float Width() const { return x1 - x0; }
        float Depth() const { return z1 - z0; }
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    // The pieces of floor left by openings, which may overlap each other or reach past
    // the floor; in order of x, then z.
    static std::vector<Rect> Cut(const Rect& floor, const std::vector<Rect>& openings);
};

}  // namespace Ferrox
