#pragma once
// The slots of single components: one registered object per type.

#include <cstddef>

#include "core/mediator/BaseComponentList.h"
#include "core/mediator/MediatorEnums.h"
#include "core/mediator/ObjectReference.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class SingleComponentList final : public BaseComponentList<ObjectReference> {
public:
    static constexpr std::size_t InitialCapacity = 30;

    SingleComponentList() : BaseComponentList(InitialCapacity) {}

    // Registers value under type. Gives the slot index, -1 when refused, 0 for a missing value.
    int Add(TypeKey type, ObjectReference value, SetMode setMode);

    // The liveness check: the registered object of type, or nullptr when there is none or
    // it is gone. Finding it gone ends the registration (the slot is emptied, the entry
    // kept), which is what lets the type be registered again into the same slot.
    const ObjectReference* TryGet(TypeKey type);

private:
    int AddOverEntry(TypeKey type, ObjectReference value, const ComponentData& entry);
};

}  // namespace General::Mediator
