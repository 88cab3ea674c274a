#pragma once

#include <concepts>
#include <ranges>

namespace General {

// A collection whose elements can be taken as T (a vector, another container, a view...).
template <typename Range, typename T>
concept RangeOf = std::ranges::input_range<Range> && std::convertible_to<std::ranges::range_reference_t<Range>, T>;

}  // namespace General
