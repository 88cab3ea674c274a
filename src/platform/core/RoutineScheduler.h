#pragma once
// Runs timed routines: starts them, resumes each one at the frame's routine point
// once its wait is over, and ends them with their owner.
//
// Main thread only. Everything may be called from inside a running routine (or a
// wait's condition): starting, stopping others, stopping itself, stopping its whole
// owner. A routine that is stopped while it runs goes on to its next wait and ends
// there; its frame is destroyed once the scheduler is back out of the routine code,
// at the latest at the end of the Tick. Outside routine code, Stop destroys at once.
//
// A routine ends when its body returns, when it is stopped by handle, when its
// owner's routines are stopped (the engine does that when the owner is disabled or
// destroyed; that is also what ends a wait on a condition whose object is gone), or
// when everything is stopped. An exception that escapes a routine is logged and ends
// that routine only. Routines awaited by another routine are its children: they have
// no handle, are not counted, and end with their parent.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

namespace Veltra {

class Time;

class RoutineScheduler {
public:
    // Reads GameTime() and UnscaledTime() of this clock, which must outlive the scheduler.
    explicit RoutineScheduler(const Time& time);
    // Destroys every routine's frame, children included.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait (or to its end), like a function
    // call. owner is an opaque key, the component's address; nullptr is a key of its
    // own (routines without an owner). The handle stays valid after the routine ends.
    RoutineHandle Start(const void* owner, Routine routine);
    // An unknown or finished handle: nothing happens.
    void Stop(RoutineHandle handle);
    // Every routine started with this owner key, with their children.
    void StopAll(const void* owner);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    // Running top-level routines; children are part of their parent.
    std::size_t Count() const;
    std::size_t CountFor(const void* owner) const;

    // The frame's resume point: resumes every routine whose wait is over, each at most
    // once, in the order they were started. Routines started during the Tick run to
    // their first wait at once and are resumed from the next Tick on.
    void Tick();

private:
    struct Entry;

    void ResumeIfDue(Entry& entry);
    void AfterRun(Entry& entry);
    void End(Entry& entry);
    // Destroys ended routines unless routine code is on the stack.
    void Sweep();
    bool InRoutineCode() const { return resumeDepth_ > 0 || sweeping_; }
    Entry* Find(RoutineHandle handle) const;
    static void Report(const std::exception_ptr& failure);

    const Time& time_;
    // Ordered by id, since ids only grow and ending keeps the order. Entries are boxed so
    // one stays put while routine code starts others and the vector grows.
    std::vector<std::unique_ptr<Entry>> entries_;
    // Ended entries on their way out; a member so sweeping does not allocate each time.
    std::vector<std::unique_ptr<Entry>> ended_;
    std::uint64_t nextId_ = 1;
    std::size_t endedCount_ = 0;
    int resumeDepth_ = 0;
    bool sweeping_ = false;
    bool closing_ = false;
};

}  // namespace Veltra
