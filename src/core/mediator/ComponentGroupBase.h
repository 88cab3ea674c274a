#pragma once
// The untyped side of a component group, as the group list stores it. Only the group
// list adds members and drops the gone ones; everyone else reads the typed group.

#include <cstddef>
#include <memory>

#include "core/mediator/MediatorEnums.h"
#include "core/mediator/ObjectReference.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class ComponentList;

class ComponentGroupBase {
public:
    ComponentGroupBase() = default;
    virtual ~ComponentGroupBase() = default;
    ComponentGroupBase(const ComponentGroupBase&) = delete;
    ComponentGroupBase& operator=(const ComponentGroupBase&) = delete;

    virtual std::size_t Count() const = 0;
    // The registration type of the members.
    virtual TypeKey MemberType() const = 0;

private:
    friend class ComponentList;

    virtual void Append(const ObjectReference& member) = 0;
    // Drops every member that is gone. Members of an engine-object group are gone when
    // they are not live engine objects; members of a plain group when they are empty or
    // are engine objects that the engine destroyed (a dangling pointer is never handed out).
    virtual void RemoveGone(ComponentType groupKind) = 0;
};

// Makes the typed group of a registration type; the typed side of the registry hands one
// to the group list with every group registration.
using ComponentGroupFactory = std::unique_ptr<ComponentGroupBase> (*)();

}  // namespace General::Mediator
