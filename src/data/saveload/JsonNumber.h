#pragma once
// A number out of a JSON value, only when it fits the type it is read into.
//
//     const std::optional<int> price = JsonNumber::Fitting<int>(object["price"]);
//     if (!price) refuse("\"price\" is no whole number from ... to ...");
//
// A plain json.get<int>() converts whatever is there: a fraction is cut, 4294967296 becomes
// 0, and 1.5e25 is undefined behaviour. Every reader of a file the game ships asks here
// instead, so that a value that does not fit is refused with the file and field named rather
// than read as some other number.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace General::SaveLoad {

class JsonNumber {
public:
    JsonNumber() = delete;

    // The whole number, or nullopt when the value is no number, a fraction, or beyond I.
    template <std::integral I, typename Json>
    static std::optional<I> Fitting(const Json& json) {
        if (!json.is_number_integer()) return std::nullopt;
        if (json.is_number_unsigned()) {
            const auto value = json.template get<std::uint64_t>();
            if (!std::in_range<I>(value)) return std::nullopt;
            return static_cast<I>(value);
        }
        const auto value = json.template get<std::int64_t>();
        if (!std::in_range<I>(value)) return std::nullopt;
        return static_cast<I>(value);
    }

    // The number as a float, or nullopt when it is no number or beyond the largest float.
    template <std::floating_point F, typename Json>
    static std::optional<F> Fitting(const Json& json) {
        if (!json.is_number()) return std::nullopt;
        const double value = json.template get<double>();
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<F>::max()))
            return std::nullopt;
        return static_cast<F>(value);
    }

    // What a refusal says a value should have been, e.g. "a whole number from 0 to 2147483647".
    template <std::integral I>
    static std::string RangeOf(I lowest = std::numeric_limits<I>::min(), I highest = std::numeric_limits<I>::max()) {
        return fmt::format("a whole number from {} to {}", lowest, highest);
    }
};

}  // namespace General::SaveLoad
