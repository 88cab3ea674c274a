/*
 * Hands out slots named by index and generation, and chains released slots through nextFree from
 * firstFree, so the slot released last is reused first.
 */
#include "platform/core/ObjectTable.h"

#include <cassert>

namespace Veltra {

namespace {
constexpr std::uint32_t NoFreeSlot = 0xFFFFFFFFu;
std::uint32_t firstFree = NoFreeSlot;
std::size_t liveCount = 0;
}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    // Built on first use, so an object created during static initialization still finds the table
    // ready.
    static std::vector<Slot> slots;
    return slots;
}

ObjectId ObjectTable::Acquire(Object* object) {
    auto& slots = Slots();
    std::uint32_t index;
    if (firstFree != NoFreeSlot) {
        index = firstFree;
        firstFree = slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    ++liveCount;
    return ObjectId{index, slots[index].generation};
}

void ObjectTable::Release(ObjectId id) {
    auto& slots = Slots();
    // A second release must stop here, or the slot would enter the free list twice; ~Object
    // releases again after ReleaseId.
    if (!IsAlive(id)) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it means "no object".
    slot.generation = slot.generation == 0xFFFFFFFFu ? 1 : slot.generation + 1;
    // Releasing {3, 1} leaves slot 3 at generation 2, so the next Acquire returns {3, 2} and the
    // old id stays dead.
    slot.nextFree = firstFree;
    firstFree = id.index;
    --liveCount;
}

bool ObjectTable::IsAlive(ObjectId id) {
    const auto& slots = Slots();
    return id.generation != 0 && id.index < slots.size() && slots[id.index].generation == id.generation &&
           slots[id.index].object != nullptr;
}

Object* ObjectTable::Get(ObjectId id) { return IsAlive(id) ? Slots()[id.index].object : nullptr; }

std::size_t ObjectTable::LiveCount() { return liveCount; }

}  // namespace Veltra
