#pragma once
// The slots of component groups: each slot holds the list of every object registered
// under its type.

#include <cstddef>
#include <memory>

#include "core/mediator/BaseComponentList.h"
#include "core/mediator/ComponentGroupBase.h"
#include "core/mediator/ObjectReference.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class ComponentList final : public BaseComponentList<std::unique_ptr<ComponentGroupBase>> {
public:
    static constexpr std::size_t InitialCapacity = 25;

    ComponentList() : BaseComponentList(InitialCapacity) {}

    // Appends value to the group of type; makeGroup makes the group on the type's first
    // registration. Gives the slot index, -1 when refused, 0 for a missing value.
    int Add(TypeKey type, ObjectReference value, ComponentGroupFactory makeGroup);

    // The group of type, pruned of gone members (it may be empty), or nullptr when the
    // type has no live group.
    ComponentGroupBase* TryGet(TypeKey type);
};

}  // namespace General::Mediator
