#include "widgets/FreeScreenArea.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Ferrox {

// Named, not anonymous: the unity build puts this file beside others with helpers of their own.
namespace FreeScreenAreaParts {

using Veltra::Rect;

float Area(const Rect& rect) { return std::max(0.0f, rect.width) * std::max(0.0f, rect.height); }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A column stands taller than half of what is left and taller than it is wide. A wide
// panel that happens to be tall (the upgrade cards in a short window) is still a band: cut
// from the side, it would leave the play a sliver beside it.
bool IsColumn(const Rect& free, const Rect& widget) {
    return widget.height > free.height * 0.5f && widget.height > widget.width;
}

// What is left of free beside the widget, on the two sides it is cut from: below and above
// it, or, for a column, left and right of it.
std::array<Rect, 2> Remainders(const Rect& free, const Rect& widget) {
    if (IsColumn(free, widget)) {
        const float right = free.x + free.width;
        const float widgetRight = widget.x + widget.width;
        return {Rect{free.x, free.y, widget.x - free.x, free.height},
                Rect{widgetRight, free.y, right - widgetRight, free.height}};
    }
    const float top = free.y + free.height;
    const float widgetTop = widget.y + widget.height;
    return {Rect{free.x, free.y, free.width, widget.y - free.y}, Rect{free.x, widgetTop, free.width, top - widgetTop}};
}

Rect BoxOf(const Veltra::RectTransform& rect) {
    const std::array<Veltra::Vector2, 4> corners = rect.ScreenCorners();
    Veltra::Vector2 low = corners[0];
    Veltra::Vector2 high = corners[0];
    for (const Veltra::Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace FreeScreenAreaParts

std::optional<Veltra::Rect> FreeScreenArea::Cut(const Veltra::Rect& safe, std::span<const Veltra::Rect> widgets) {
    Veltra::Rect free = safe;
    for (const Veltra::Rect& widget : widgets) {
        if (!(FreeScreenAreaParts::Area(widget) > 0.0f) || !FreeScreenAreaParts::Overlaps(free, widget)) continue;
        const std::array<Veltra::Rect, 2> left = FreeScreenAreaParts::Remainders(free, widget);
        free = *std::max_element(left.begin(), left.end(), [](const Veltra::Rect& a, const Veltra::Rect& b) {
            return FreeScreenAreaParts::Area(a) < FreeScreenAreaParts::Area(b);
        });
        if (!(FreeScreenAreaParts::Area(free) > 0.0f)) return std::nullopt;
    }
    return free;
}

std::optional<Veltra::Rect> FreeScreenArea::Of(const Veltra::SceneObject& content,
                                               std::span<const Veltra::SceneObject* const> skip) {
    const auto* panel = content.GetComponent<Veltra::RectTransform>();
    if (!panel) return std::nullopt;
    const Veltra::Rect safe = FreeScreenAreaParts::BoxOf(*panel);
    if (!(FreeScreenAreaParts::Area(safe) > 0.0f)) return std::nullopt;
    std::vector<Veltra::Rect> widgets;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        const Veltra::SceneObject& child = content.GetChild(i);
        if (!child.ActiveSelf() || std::find(skip.begin(), skip.end(), &child) != skip.end()) continue;
        if (const auto* rect = child.GetComponent<Veltra::RectTransform>())
            widgets.push_back(FreeScreenAreaParts::BoxOf(*rect));
    }
    return Cut(safe, widgets);
}

}  // namespace Ferrox
