#pragma once
// The storage shared by the single and the group list: an array of slots and a map from
// type to the type's ComponentData.
//
// A type keeps the slot it got first for the life of the list. Nothing removes or moves a
// slot (the array is private and only ever grows), so a type's index stays valid for
// ever; a slot is only emptied, by the single list's liveness check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/mediator/ComponentData.h"
#include "core/mediator/MediatorEnums.h"
#include "core/mediator/TypeKey.h"
#include "platform/system/Log.h"

namespace General::Mediator {

template <typename Slot>
class BaseComponentList {
public:
    using ComponentsMap = std::unordered_map<TypeKey, ComponentData>;

    explicit BaseComponentList(std::size_t initialCapacity) {
        slots_.reserve(initialCapacity);
        componentsList_.reserve(initialCapacity);
    }

    // The slot content for a type, or nullptr when the type has no entry.
    const Slot* Item(TypeKey type) const {
        const auto found = componentsList_.find(type);
        return found == componentsList_.end() ? nullptr : &slots_[static_cast<std::size_t>(found->second.index)];
    }
    const ComponentsMap& ComponentsList() const { return componentsList_; }
    std::size_t SlotCount() const { return slots_.size(); }

protected:
    ~BaseComponentList() = default;

    ComponentData* FindEntry(TypeKey type) {
        const auto found = componentsList_.find(type);
        return found == componentsList_.end() ? nullptr : &found->second;
    }
    Slot& SlotAt(std::int32_t index) { return slots_[static_cast<std::size_t>(index)]; }

    // The forced add: an existing entry keeps its index, is marked live and takes the new
    // kind, and its slot is overwritten; a new type gets a new slot. Gives the index.
    int ForceAdd(TypeKey type, Slot value, ComponentType componentType) {
        if (ComponentData* entry = FindEntry(type)) {
            *entry = ComponentData{entry->index, true, componentType};
            SlotAt(entry->index) = std::move(value);
            return entry->index;
        }
        return Append(type, std::move(value), componentType);
    }

    int Append(TypeKey type, Slot value, ComponentType componentType) {
        const auto index = static_cast<std::int32_t>(slots_.size());
        slots_.push_back(std::move(value));
        componentsList_[type] = ComponentData{index, true, componentType};
        return index;
    }

    // Writes a value into an existing slot and gives its index; a missing value is
    // refused with 0.
    int Write(Slot value, std::int32_t index) {
        if (IsMissing(value)) {
            Veltra::Log::Warning("Value is null.");
            return 0;
        }
        SlotAt(index) = std::move(value);
        return index;
    }

    // Ends a registration: empties the slot, marks the entry not live and stores it back.
    void RemoveType(TypeKey type, ComponentData data) {
        SlotAt(data.index) = Slot();
        data.isExist = false;
        componentsList_[type] = data;
    }

private:
    static bool IsMissing(const Slot& value) {
        if constexpr (requires { value.IsEmpty(); }) {
            return value.IsEmpty();
        } else {
            return value == nullptr;
        }
    }

    std::vector<Slot> slots_;
    ComponentsMap componentsList_;
};

}  // namespace General::Mediator
