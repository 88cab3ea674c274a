#pragma once
// Timed routines: game code written as a coroutine that waits on the game clock.
//
//     Routine Blink(Lamp& lamp) {
//         while (true) {
//             lamp.Toggle();
//             co_await WaitForSeconds{0.5f};
//         }
//     }
//     routines.Start(this, Blink(lamp_));
//
// Calling a routine function only creates the routine; its body first runs when a
// RoutineScheduler starts it or another routine awaits it. A Routine owns its
// coroutine frame: dropping one that was never started frees it without running it.
//
// Only the waits of RoutineWaits.h and other routines can be awaited. Anything else
// could resume a routine behind the scheduler's back, off the frame's resume point.
//
// Awaiting a routine (`co_await Fade(1.0f);`, an rvalue) runs the child at once, up to
// its first wait, and the parent goes on in the frame in which the child ends, or at
// once if the child never waited. The child belongs to the parent: it has no handle of
// its own, so it cannot be stopped separately; it is destroyed when the parent is. An
// exception that escapes the child comes out of the parent's co_await, as it would
// from a function call.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/RoutineWaits.h"

namespace Veltra {

class RoutineScheduler;
class Time;

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from routine.
    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    // The scheduler's side. A routine is resumed where it waits: in the innermost
    // awaited child, whose end hands control back up to its parent.
    void Begin(const Time& time);
    bool WaitIsOver() const;
    void Resume();
    bool IsDone() const { return handle_.done(); }
    std::exception_ptr TakeException();
    Handle Innermost() const;
    void Destroy();

    Handle handle_;
};

class Routine::promise_type {
    class FinalAwaiter;
    class ChildAwaiter;

public:
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept;
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(WaitWhile wait);
    ChildAwaiter await_transform(Routine&& child);
    // A child is handed over to its parent: write co_await std::move(child).
    void await_transform(Routine& child) = delete;

private:
    friend class Routine;

    enum class WaitKind : std::uint8_t { None, GameTime, UnscaledTime, NextFrame, Until, While, Child };

    void WaitForTime(WaitKind kind, double now, float seconds);
    void WaitOnCondition(WaitKind kind, std::function<bool()> condition, const char* waitName);
    bool WaitIsOver() const;
    void EndWait();

    const Time* time_ = nullptr;
    Handle parent_;
    Handle child_;
    std::function<bool()> condition_;
    std::exception_ptr exception_;
    double deadline_ = 0.0;
    WaitKind waitKind_ = WaitKind::None;
};

// A child that finishes after having waited hands control straight back to its parent;
// anything else hands it back to whoever resumed it.
class Routine::promise_type::FinalAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) const noexcept;
    void await_resume() const noexcept {}
};

// Owns the awaited child, so the child's frame lives in the parent's frame and dies with it.
class Routine::promise_type::ChildAwaiter {
public:
    explicit ChildAwaiter(Routine child) noexcept : child_(std::move(child)) {}

    bool await_ready() const noexcept { return !child_.IsValid(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Routine child_;
    Handle parent_;
};

inline Routine::promise_type::FinalAwaiter Routine::promise_type::final_suspend() const noexcept { return {}; }

}  // namespace Veltra
