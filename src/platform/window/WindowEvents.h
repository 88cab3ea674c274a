#pragma once
// Where a windowed loop learns what happened to its window, and where its input
// comes from. The SDL window is one; tests drive the loop with a scripted one.

#include <vector>

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"
#include "platform/window/WindowEvent.h"

namespace Veltra {

class WindowEvents : public InputSource {
public:
    // Takes everything the system queued since the last call: window events are
    // appended to out, oldest first; input events wait for the next Poll.
    virtual void Pump(std::vector<WindowEvent>& out) = 0;
    // Blocks until the system has something to say or the time is up; a loop
    // whose window is minimised sleeps here instead of spinning.
    virtual void Wait(int milliseconds) = 0;
    // The drawable area in pixels (on high-DPI screens larger than the window's
    // size in screen units).
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
    // How far the mouse wheel turned since the last call.
    virtual Vector2 TakeWheelDelta() = 0;

protected:
    WindowEvents() = default;
};

}  // namespace Veltra
