#include "platform/window/WindowedLoop.h"

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/system/TerminationSignals.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowEvents.h"

namespace Veltra {

namespace {

// How long a minimised window sleeps between looks at its events.
constexpr int MinimizedWaitMilliseconds = 100;

}  // namespace

WindowedLoop::WindowedLoop(Engine& engine, WindowEvents& window, Presenter present, Clock clock)
    : engine_(engine), window_(window), present_(std::move(present)), clock_(std::move(clock)) {
    engine_.SetInputSource(&window_);
    lastTime_ = clock_();
}

WindowedLoop::~WindowedLoop() { engine_.SetInputSource(nullptr); }

double WindowedLoop::SteadySeconds() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t WindowedLoop::Run(const WindowedOptions& options) {
    if (options.input) engine_.SetInputSource(options.input);
    beforeFrame_ = options.beforeFrame;
    while (Tick()) {
        if (options.maxFrames > 0 && frames_ >= options.maxFrames) break;
    }
    Finish();
    return frames_;
}

bool WindowedLoop::Tick() {
    if (ended_) return false;
    events_.clear();
    window_.Pump(events_);
    bool closeRequested = false;
    for (const WindowEvent& event : events_) {
        if (event.kind == WindowEventKind::CloseRequested) closeRequested = true;
        Apply(event);
    }
    UpdatePause();
    // A terminate signal is the window's close by another way, and ends the same way.
    if (closeRequested || TerminationSignals::Requested() || engine_.QuitRequested()) {
        Finish();
        return false;
    }
    if (minimized_) {
        window_.Wait(MinimizedWaitMilliseconds);
        return true;
    }
    StepFrame();
    if (TerminationSignals::Requested() || engine_.QuitRequested()) {
        Finish();
        return false;
    }
    return true;
}

void WindowedLoop::Finish() {
    if (ended_) return;
    ended_ = true;
    // An unfocused window goes on running frames after its pause, and those frames can
    // change what the player has (a cube paying into a hole): the pause's save is old by
    // then, so the close pauses again. A minimised window ran nothing since its pause.
    if (!pauseSent_ || framesSincePause_ > 0) {
        pauseSent_ = true;
        engine_.SendApplicationPause(true);
    }
    engine_.Shutdown();
}

void WindowedLoop::Apply(const WindowEvent& event) {
    switch (event.kind) {
        case WindowEventKind::Minimized:
            minimized_ = true;
            break;
        case WindowEventKind::Restored:
            minimized_ = false;
            break;
        case WindowEventKind::FocusLost:
            focused_ = false;
            break;
        case WindowEventKind::FocusGained:
            focused_ = true;
            break;
        case WindowEventKind::Resized:
            Screen::SetSize(event.width, event.height);
            break;
        case WindowEventKind::CloseRequested:
            break;
    }
}

void WindowedLoop::UpdatePause() {
    const bool paused = minimized_ || !focused_;
    if (paused == pauseSent_) return;
    pauseSent_ = paused;
    framesSincePause_ = 0;
    engine_.SendApplicationPause(paused);
}

void WindowedLoop::StepFrame() {
    const double now = clock_();
    // The engine clamps a long frame (a stall, a debugger break) to its maximum.
    const auto delta = static_cast<float>(now > lastTime_ ? now - lastTime_ : 0.0);
    lastTime_ = now;
    Screen::SetSize(window_.DrawableWidth(), window_.DrawableHeight());
    Screen::SetWheelDelta(window_.TakeWheelDelta());
    if (beforeFrame_) beforeFrame_();
    engine_.StepFrame(delta);
    ++frames_;
    if (pauseSent_) ++framesSincePause_;
    if (present_) present_();
}

}  // namespace Veltra
