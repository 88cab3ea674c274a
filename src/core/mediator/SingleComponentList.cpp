/*
 * Keeps an entry per type that refers by index to the slot holding its object. Add forces the
 * value in, appends a first entry, or reuses the existing entry once its object is gone. TryGet
 * tests liveness on demand and retires a dead entry itself, so a lookup can change the list.
 */
#include "core/mediator/SingleComponentList.h"

#include <string>
#include <utility>

#include "platform/system/Log.h"

namespace General::Mediator {

int SingleComponentList::Add(TypeKey type, ObjectReference value, SetMode setMode) {
    if (value.IsEmpty()) {
        Veltra::Log::Warning("Value is null");
        return 0;
    }
    const ComponentType kind = value.Kind();
    // Force goes past AddOverEntry and so past its liveness and kind checks.
    if (setMode == SetMode::Force) {
        return ForceAdd(type, std::move(value), kind);
    }
    const ComponentData* entry = FindEntry(type);
    if (entry == nullptr) {
        return Append(type, std::move(value), kind);
    }
    return AddOverEntry(type, std::move(value), *entry);
}

int SingleComponentList::AddOverEntry(TypeKey type, ObjectReference value, const ComponentData& entry) {
    if (entry.isExist && TryGet(type) != nullptr) {
        Veltra::Log::Warning("The object is already registered! " + std::string(type.Name()));
        return -1;
    }
    // TryGet may have ended the registration; the kind of the object that was there stays.
    ComponentData current = *FindEntry(type);
    // For example, once a registered VeltraType object is destroyed, adding an ObjectType value
    // under the same type with SetMode::None still returns -1.
    if (current.componentType != value.Kind()) {
        Veltra::Log::Warning("The object is already registered another type " + std::string(type.Name()) +
                             " | current type " + std::string(ComponentTypeName(value.Kind())) + " --> exist type " +
                             std::string(ComponentTypeName(current.componentType)) + " >>> USE Fores Mode");
        return -1;
    }
    current.isExist = true;
    *FindEntry(type) = current;
    return Write(std::move(value), current.index);
}

const ObjectReference* SingleComponentList::TryGet(TypeKey type) {
    ComponentData* entry = FindEntry(type);
    if (entry == nullptr || !entry->isExist) {
        return nullptr;
    }
    const ObjectReference& slot = SlotAt(entry->index);
    // A plain object counts as present while its slot is filled. An engine object must pass the
    // handle check, since its raw pointer stays set after destruction.
    const bool present = entry->componentType == ComponentType::ObjectType
                             ? !slot.IsEmpty()
                             : slot.Kind() == ComponentType::VeltraType && slot.IsAlive();
    if (present) {
        return &slot;
    }
    RemoveType(type, *entry);
    return nullptr;
}

}  // namespace General::Mediator
