#pragma once
// One persisted field of a record in text form, for the per-field settings store.

#include <optional>
#include <string>

namespace General::SaveLoad {

struct FieldText {
    std::string name;
    // The field type's name (TypeName.h), or "object" for a type without one.
    std::string typeName;
    // The value as text; nullopt for a type without a text form (TextConverter.h).
    std::optional<std::string> text;
};

}  // namespace General::SaveLoad
