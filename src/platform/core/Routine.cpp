#include "platform/core/Routine.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Time.h"
#include "platform/system/Log.h"

namespace Veltra {

// ---- Routine: ownership and the scheduler's side ----

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() { Destroy(); }

void Routine::Destroy() {
    // Destroying a frame destroys the child awaiter inside it, and with it the child's frame.
    if (Handle handle = std::exchange(handle_, {})) {
        handle.destroy();
    }
}

void Routine::Begin(const Time& time) {
    handle_.promise().time_ = &time;
    handle_.resume();
}

Routine::Handle Routine::Innermost() const {
    Handle handle = handle_;
    while (handle.promise().child_) {
        handle = handle.promise().child_;
    }
    return handle;
}

bool Routine::WaitIsOver() const { return Innermost().promise().WaitIsOver(); }

void Routine::Resume() {
    const Handle waiting = Innermost();
    waiting.promise().EndWait();
    waiting.resume();
}

std::exception_ptr Routine::TakeException() { return std::exchange(handle_.promise().exception_, nullptr); }

// ---- The waits ----

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    WaitForTime(WaitKind::GameTime, time_->GameTime(), wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    WaitForTime(WaitKind::UnscaledTime, time_->UnscaledTime(), wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind_ = WaitKind::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    WaitOnCondition(WaitKind::Until, std::move(wait.condition), "WaitUntil");
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    WaitOnCondition(WaitKind::While, std::move(wait.condition), "WaitWhile");
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    if (!child.IsValid()) {
        Log::Warning("Routine: an empty routine was awaited; the awaiting routine goes on at once.");
    }
    return ChildAwaiter(std::move(child));
}

void Routine::promise_type::WaitForTime(WaitKind kind, double now, float seconds) {
    if (std::isnan(seconds)) {
        Log::Warning("Routine: a wait of NaN seconds was asked for; it ends at the next frame.");
        seconds = 0.0f;
    }
    waitKind_ = kind;
    deadline_ = now + static_cast<double>(seconds);
}

void Routine::promise_type::WaitOnCondition(WaitKind kind, std::function<bool()> condition, const char* waitName) {
    if (!condition) {
        Log::Warning(std::string("Routine: ") + waitName + " was given no condition; it ends at the next frame.");
        waitKind_ = WaitKind::NextFrame;
        return;
    }
    waitKind_ = kind;
    condition_ = std::move(condition);
}

bool Routine::promise_type::WaitIsOver() const {
    switch (waitKind_) {
        case WaitKind::GameTime:
            return time_->GameTime() >= deadline_;
        case WaitKind::UnscaledTime:
            return time_->UnscaledTime() >= deadline_;
        case WaitKind::Until:
            return condition_();
        case WaitKind::While:
            return !condition_();
        // A parent waits for its child's end, which resumes it directly.
        case WaitKind::Child:
            return false;
        case WaitKind::NextFrame:
        case WaitKind::None:
            return true;
    }
    return true;
}

void Routine::promise_type::EndWait() {
    waitKind_ = WaitKind::None;
    // Drops what the condition captured as soon as it is no longer needed.
    condition_ = nullptr;
}

// ---- Handing control between parent and child ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) const noexcept {
    if (Handle parent = self.promise().parent_) {
        return parent;
    }
    return std::noop_coroutine();
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
    parent_ = parent;
    promise_type& child = child_.handle_.promise();
    child.time_ = parent.promise().time_;
    parent.promise().child_ = child_.handle_;
    parent.promise().waitKind_ = WaitKind::Child;
    // The first run happens here rather than by handing control over, so a loop of
    // children that end without waiting does not stack up frames until its next wait.
    child_.handle_.resume();
    if (child_.handle_.done()) {
        return false;
    }
    // Only from now on does the child's end hand control back to the parent.
    child.parent_ = parent;
    return true;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    if (!parent_) {
        return;
    }
    parent_.promise().child_ = {};
    parent_.promise().waitKind_ = WaitKind::None;
    if (std::exception_ptr failure = child_.TakeException()) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Veltra
