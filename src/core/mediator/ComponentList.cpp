/*
 * Keeps one group per type: the first registration creates it, later ones append to it, and a
 * lookup prunes it before handing it out.
 */
#include "core/mediator/ComponentList.h"

#include <string>
#include <utility>

#include "platform/system/Log.h"

namespace General::Mediator {

int ComponentList::Add(TypeKey type, ObjectReference value, ComponentGroupFactory makeGroup) {
    if (value.IsEmpty()) {
        Veltra::Log::Warning("Value is null");
        return 0;
    }
    if (const ComponentData* entry = FindEntry(type)) {
        std::unique_ptr<ComponentGroupBase>& group = SlotAt(entry->index);
        // A known type whose slot is not live is refused; it is not given a second slot.
        if (!entry->isExist || group == nullptr) {
            Veltra::Log::Warning("The object is already registered! " + std::string(type.Name()));
            return -1;
        }
        group->Append(value);
        return entry->index;
    }
    std::unique_ptr<ComponentGroupBase> group = makeGroup();
    // The first member fixes the group's kind, which RemoveGone later applies to every member: in
    // a group begun by an engine object, plain objects are dropped at the next lookup.
    const ComponentType kind = value.Kind();
    group->Append(value);
    return Append(type, std::move(group), kind);
}

ComponentGroupBase* ComponentList::TryGet(TypeKey type) {
    const ComponentData* entry = FindEntry(type);
    if (entry == nullptr || !entry->isExist) {
        return nullptr;
    }
    ComponentGroupBase* group = SlotAt(entry->index).get();
    if (group == nullptr) {
        return nullptr;
    }
    group->RemoveGone(entry->componentType);
    return group;
}

}  // namespace General::Mediator
