/*
 * Finds a member name that a reader does not know and suggests the known name it was probably
 * meant to be. FirstUnknown looks at one object's own members without going into their values, and
 * stops at the first stranger; Nearest then ranks the known names by Distance.
 */
#include "data/saveload/KnownFields.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace General::SaveLoad {

std::optional<UnknownField> KnownFields::FirstUnknown(const nlohmann::ordered_json& object,
                                                      std::span<const std::string_view> known, std::string_view path) {
    if (!object.is_object()) return std::nullopt;
    for (const auto& [member, value] : object.items()) {
        // The match is exact, so "Price" is unknown where "price" is known; Nearest ignores case,
        // finds distance 0 and suggests "price".
        if (std::find(known.begin(), known.end(), member) != known.end()) continue;
        return UnknownField{Join(path, member), Nearest(member, known)};
    }
    return std::nullopt;
}

std::optional<std::string> KnownFields::Nearest(std::string_view name, std::span<const std::string_view> known) {
    const std::size_t allowed = std::max<std::size_t>(2, name.size() / 3);
    std::optional<std::string> nearest;
    // One above the limit, so that the strict comparison below still accepts a distance equal to
    // it. A 7-letter name allows 2 edits, a 12-letter one 4.
    std::size_t best = allowed + 1;
    for (const std::string_view candidate : known) {
        const std::size_t distance = Distance(name, candidate);
        if (distance < best) {
            best = distance;
            nearest = std::string(candidate);
        }
    }
    return nearest;
}

std::size_t KnownFields::Distance(std::string_view first, std::string_view second) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // One row of the edit table at a time: row[j] is the distance from the first i letters of
    // `first` to the first j letters of `second`.
    std::vector<std::size_t> row(second.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= first.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the loop has already overwritten in row
        // by the time the substitution needs it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= second.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (same(first[i - 1], second[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[second.size()];
}

std::string KnownFields::Join(std::string_view path, std::string_view member) {
    if (path.empty()) return std::string(member);
    std::string joined(path);
    joined += '.';
    joined += member;
    return joined;
}

}  // namespace General::SaveLoad
