/*
 * Parses a seed range strictly, refusing signs, spaces and trailing characters.
 */
#include "app/SeedRange.h"

#include <charconv>
#include <system_error>

namespace Ferrox {

namespace {

std::optional<std::uint64_t> SeedNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so "12x" fails.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SeedRange> SeedRange::Parse(std::string_view text, std::uint64_t most) {
    const std::size_t dash = text.find('-');
    const auto first = SeedNumber(text.substr(0, dash));
    // Without a dash, "7" becomes 7 to 7.
    const auto last = dash == std::string_view::npos ? first : SeedNumber(text.substr(dash + 1));
    // The difference is one less than the count: "3-7" gives 4 and passes a most of 5. Testing the
    // order first keeps the subtraction from wrapping.
    if (!first || !last || *last < *first || *last - *first >= most) return std::nullopt;
    return SeedRange{*first, *last};
}

}  // namespace Ferrox
