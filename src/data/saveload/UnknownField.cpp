/*
 * Words the refusal of an unknown member, with a spelling hint only when `suggestion` holds one.
 */
#include "data/saveload/UnknownField.h"

#include <fmt/format.h>

namespace General::SaveLoad {

std::string UnknownField::Message() const {
    if (!suggestion) return fmt::format("\"{}\": unknown field", path);
    return fmt::format("\"{}\": unknown field; did you mean \"{}\"?", path, *suggestion);
}

}  // namespace General::SaveLoad
