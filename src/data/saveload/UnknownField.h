#pragma once
// A member of a content file that no reader knows, and the known name it most likely
// misspells. A designer who writes "postion" gets a hole at (0, 0) and no word about it,
// unless the reader refuses the file with this.

#include <optional>
#include <string>

namespace General::SaveLoad {

struct UnknownField {
    // Where the member is, ending in its own name: "holes[0].postion".
    std::string path;
    // The nearest known name at that place ("position"), or nullopt when none is close.
    std::optional<std::string> suggestion;

    // "\"holes[0].postion\": unknown field; did you mean \"position\"?"
    std::string Message() const;
};

}  // namespace General::SaveLoad
