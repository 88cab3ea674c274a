#pragma once
// Liveness of engine objects.
//
// Every engine object (scene object or component) takes a slot here when it is
// created. Destroying it empties the slot and bumps the slot's generation, so a
// handle that remembers (index, generation) can tell for certain that its object
// is gone, even after the slot has been reused. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Veltra {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectTable {
public:
    static ObjectId Acquire(Object* object);
    static void Release(ObjectId id);
    static bool IsAlive(ObjectId id);
    static Object* Get(ObjectId id);
    // Objects alive right now, for leak checks in tests.
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace Veltra

// So that sets of handles' ids can answer "seen already?" at once.
template <>
struct std::hash<Veltra::ObjectId> {
    std::size_t operator()(Veltra::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}(std::uint64_t{id.generation} << 32 | id.index);
    }
};
