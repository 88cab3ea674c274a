#pragma once
// One registration, as the typed side of the registry hands it to the implementation:
// everything the compiler knows about the type, and the object itself.

#include "core/mediator/ComponentGroupBase.h"
#include "core/mediator/ObjectReference.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

struct Registration {
    // The type the object is registered under.
    TypeKey type;
    // The marker interface the type carries (ISingleComponent first), or a null key.
    TypeKey marker;
    ObjectReference value;
    // Makes the type's group, should it be a group type.
    ComponentGroupFactory makeGroup = nullptr;
};

}  // namespace General::Mediator
