#pragma once
// The check every reader of a content file makes before it trusts an object: does the object
// hold only members the reader knows? A misspelt member is otherwise not an error at all, just
// a value left at its default, which is the hardest kind of mistake to find in a level.
//
//     constexpr std::string_view Known[] = {"price", "ammoAmount", "ammoPower", "ammoRadius"};
//     if (auto unknown = KnownFields::FirstUnknown(level, Known, "levels[2]"))
//         refuse(unknown->Message());  // "levels[2].prise": unknown field; did you mean "price"?
//
// The JSON serializer makes the same check for described types when asked to read strictly;
// readers that walk a file by hand call this themselves. The save file is never checked: a
// save written by a newer or older game may hold members this one does not know.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/saveload/UnknownField.h"

namespace General::SaveLoad {

class KnownFields {
public:
    // The first member of `object` (in file order) that is not in `known`, with its path below
    // `path` ("" at the top of a file); nullopt when all are known or `object` is no object.
    static std::optional<UnknownField> FirstUnknown(const nlohmann::ordered_json& object,
                                                    std::span<const std::string_view> known,
                                                    std::string_view path = {});
    // The known name nearest to `name`, when it is near enough to be a slip of the keyboard
    // rather than another word: at most max(2, a third of its length) edits away, ignoring
    // case. On a tie the first listed wins.
    static std::optional<std::string> Nearest(std::string_view name, std::span<const std::string_view> known);
    // The Levenshtein distance between the two names, ignoring case.
    static std::size_t Distance(std::string_view first, std::string_view second);
    // "holes[0]" and "postion" make "holes[0].postion"; "" and "name" make "name".
    static std::string Join(std::string_view path, std::string_view member);
};

}  // namespace General::SaveLoad
