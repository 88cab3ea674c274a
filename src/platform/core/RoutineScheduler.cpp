#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "platform/system/Log.h"

// Ending is mark-and-sweep: Stop only marks an entry, and the frames of marked entries
// are destroyed once no routine code is on the stack. So a routine can stop itself or
// the routine that is resuming it without pulling a frame out from under running code,
// and Tick can walk the entries by index (new ones are only appended) without a copy.

namespace Veltra {

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine routine;
    bool ended = false;
};

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    closing_ = true;
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    if (!routine.IsValid()) {
        Log::Warning("RoutineScheduler: an empty routine cannot be started; nothing runs.");
        return {};
    }
    if (closing_) {
        Log::Warning(
            "RoutineScheduler: a routine was started while the scheduler is being destroyed; it does not run.");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    Entry& started = *entry;
    entries_.push_back(std::move(entry));

    ++resumeDepth_;
    started.routine.Begin(time_);
    AfterRun(started);
    const RoutineHandle handle{started.id};
    --resumeDepth_;
    Sweep();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) {
        End(*entry);
        Sweep();
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->owner == owner) {
            End(*entry);
        }
    }
    Sweep();
}

void RoutineScheduler::StopEverything() {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        End(*entry);
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->ended;
}

std::size_t RoutineScheduler::Count() const { return entries_.size() - endedCount_; }

std::size_t RoutineScheduler::CountFor(const void* owner) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [owner](const std::unique_ptr<Entry>& entry) { return entry->owner == owner && !entry->ended; }));
}

void RoutineScheduler::Tick() {
    if (InRoutineCode()) {
        Log::Error("RoutineScheduler: Tick was called from inside routine code; the call is ignored.");
        return;
    }
    ++resumeDepth_;
    // Routines started during this Tick are appended past this count and wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.ended) {
            ResumeIfDue(entry);
        }
    }
    --resumeDepth_;
    Sweep();
}

void RoutineScheduler::ResumeIfDue(Entry& entry) {
    try {
        if (!entry.routine.WaitIsOver()) {
            return;
        }
    } catch (...) {
        // A throwing condition ends its routine like a throwing body does.
        Report(std::current_exception());
        End(entry);
        return;
    }
    // The condition may have stopped its own routine.
    if (entry.ended) {
        return;
    }
    entry.routine.Resume();
    AfterRun(entry);
}

void RoutineScheduler::AfterRun(Entry& entry) {
    if (!entry.routine.IsDone()) {
        return;
    }
    End(entry);
    if (std::exception_ptr failure = entry.routine.TakeException()) {
        Report(failure);
    }
}

void RoutineScheduler::End(Entry& entry) {
    if (!entry.ended) {
        entry.ended = true;
        ++endedCount_;
    }
}

void RoutineScheduler::Sweep() {
    if (InRoutineCode()) {
        return;
    }
    sweeping_ = true;
    // Destroying a frame runs the destructors of its locals, which may start or stop
    // routines; whatever they end is swept by the next round.
    while (endedCount_ > 0) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->ended) {
                ended_.push_back(std::move(entries_[i]));
            } else if (i != kept) {
                entries_[kept++] = std::move(entries_[i]);
            } else {
                ++kept;
            }
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        endedCount_ = 0;
        ended_.clear();
    }
    sweeping_ = false;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), handle.id,
                         [](const std::unique_ptr<Entry>& entry, std::uint64_t id) { return entry->id < id; });
    if (found == entries_.end() || (*found)->id != handle.id) {
        return nullptr;
    }
    return found->get();
}

void RoutineScheduler::Report(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Error("RoutineScheduler: a routine threw something that is not a std::exception; the routine ended.");
    }
}

}  // namespace Veltra
