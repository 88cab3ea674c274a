#pragma once
// The seeds a designer's command plays: "A-B" (from A to B) or one number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Ferrox {

struct SeedRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    // nullopt for text that is no range, a range backwards, or one of more than most seeds.
    static std::optional<SeedRange> Parse(std::string_view text, std::uint64_t most);
    std::uint64_t Count() const { return last - first + 1; }
};

}  // namespace Ferrox
