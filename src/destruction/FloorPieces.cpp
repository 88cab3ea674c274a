/*
 * Cuts a floor rectangle around its openings by sweeping along x. Cut splits the floor at the
 * openings' x edges, asks FloorSpansOfStrip what floor is left in z in each strip, and widens the
 * last pieces when the next strip has the same spans.
 */
#include "destruction/FloorPieces.h"

#include <algorithm>
#include <utility>

namespace Ferrox {

namespace {

using Rect = FloorPieces::Rect;
using Span = std::pair<float, float>;

// Slivers thinner than this are rounding, not floor.
constexpr float Epsilon = 1e-4f;

// The z spans of floor in the strip [x0, x1], which every opening either covers whole or misses.
std::vector<Span> FloorSpansOfStrip(const Rect& floor, const std::vector<Rect>& openings, float x0, float x1) {
    std::vector<Span> gaps;
    for (const Rect& opening : openings)
        if (opening.x0 <= x0 + Epsilon && opening.x1 >= x1 - Epsilon)
            gaps.emplace_back(std::max(opening.z0, floor.z0), std::min(opening.z1, floor.z1));
    std::sort(gaps.begin(), gaps.end());
    std::vector<Span> spans;
    float z = floor.z0;
    for (const Span& gap : gaps) {
        if (gap.first > z + Epsilon) spans.emplace_back(z, gap.first);
        // An earlier gap may reach farther than this one: after (1, 5), the gap (2, 3) must leave
        // z at 5, not pull it back to 3.
        z = std::max(z, gap.second);
    }
    if (floor.z1 > z + Epsilon) spans.emplace_back(z, floor.z1);
    return spans;
}

}  // namespace

std::vector<Rect> FloorPieces::Cut(const Rect& floor, const std::vector<Rect>& openings) {
    std::vector<float> xs{floor.x0, floor.x1};
    for (const Rect& opening : openings)
        for (float x : {opening.x0, opening.x1})
            if (x > floor.x0 && x < floor.x1) xs.push_back(x);
    std::sort(xs.begin(), xs.end());

    std::vector<Rect> pieces;
    std::vector<Span> previous;
    std::size_t previousFirst = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float x0 = xs[i];
        const float x1 = xs[i + 1];
        if (x1 - x0 <= Epsilon) continue;
        std::vector<Span> spans = FloorSpansOfStrip(floor, openings, x0, x1);
        // With openings x 2 to 4 and x 4 to 6 of equal z, the second strip widens the first one's
        // pieces to 6. The tolerance bridges a strip skipped as too thin.
        if (!pieces.empty() && spans == previous && pieces.back().x1 >= x0 - Epsilon) {
            for (std::size_t p = previousFirst; p < pieces.size(); ++p) pieces[p].x1 = x1;
            continue;
        }
        previousFirst = pieces.size();
        for (const Span& span : spans) pieces.push_back({x0, x1, span.first, span.second});
        previous = std::move(spans);
    }
    return pieces;
}

}  // namespace Ferrox
