#pragma once
// Where content sits inside a larger rectangle, on each axis.

namespace Veltra {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

struct Alignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;

    friend constexpr bool operator==(const Alignment&, const Alignment&) = default;
};

// The fraction of the free room that goes before the content: 0, 1/2 or 1.
constexpr float LeadingShare(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}
constexpr float LeadingShare(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace Veltra
