#pragma once
// Runs the engine in a window: the windowed sibling of HeadlessLoop.
//
// Frames last as long as they really took (a steady clock; the engine clamps a
// stall to its maximum frame time, and the fixed physics step stays fixed).
// The window's state becomes application pause: minimising it or taking the
// focus away sends pause true, getting both back sends false, each only when it
// changes. While minimised no frames run; the loop sleeps on the window's events.
// Closing the window, or a terminate signal (see TerminationSignals.h), sends pause true
// (unless already paused with no frame run since) and then shuts the engine down, so
// whatever saves on pause has saved what the screen showed last before the game ends.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/window/WindowEvent.h"

namespace Veltra {

class Engine;
class InputSource;
class WindowEvents;

struct WindowedOptions {
    // Stop after this many frames; 0: run until the window closes or the game quits.
    std::int64_t maxFrames = 0;
    // Where touches and keys come from instead of the window (a player that is a program);
    // nullptr: the window. The window's own events (close, resize, focus) still count.
    InputSource* input = nullptr;
    // Runs before each frame, after the window's events: for that program to look and act.
    std::function<void()> beforeFrame = nullptr;
};

class WindowedLoop {
public:
    // Seconds from any fixed start; must never run backwards.
    using Clock = std::function<double()>;
    // Draws and shows the frame that just ran.
    using Presenter = std::function<void()>;

    // While the loop lives it is the engine's input source; engine and window
    // must outlive it.
    WindowedLoop(Engine& engine, WindowEvents& window, Presenter present = {}, Clock clock = SteadySeconds);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    // Ticks until the loop ends (window closed, the game asked to quit, or
    // maxFrames frames ran); then the engine is paused and shut down. Returns
    // the number of frames run.
    std::int64_t Run(const WindowedOptions& options = {});
    // One pass: the window's events, pause changes, then one frame unless the
    // window is minimised. False once the loop has ended.
    bool Tick();
    // Pauses (if not paused) and shuts the engine down; later ticks do nothing.
    void Finish();

    bool Paused() const { return pauseSent_; }
    bool Ended() const { return ended_; }
    std::int64_t FrameCount() const { return frames_; }

    static double SteadySeconds();

private:
    void Apply(const WindowEvent& event);
    void UpdatePause();
    void StepFrame();

    Engine& engine_;
    WindowEvents& window_;
    Presenter present_;
    Clock clock_;
    std::function<void()> beforeFrame_;
    std::vector<WindowEvent> events_;
    double lastTime_ = 0.0;
    std::int64_t frames_ = 0;
    // Frames run while paused (an unfocused window keeps playing): the close saves again.
    std::int64_t framesSincePause_ = 0;
    bool minimized_ = false;
    bool focused_ = true;
    bool pauseSent_ = false;
    bool ended_ = false;
};

}  // namespace Veltra
