#pragma once
// Names one started routine, for stopping it or asking whether it still runs.
//
// A handle stays safe to keep after its routine ends: the scheduler never reuses
// an id, so a stale handle is simply unknown. A default handle names nothing.

#include <cstdint>

namespace Veltra {

struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace Veltra
