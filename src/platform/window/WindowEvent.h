#pragma once
// Something that happened to the game's window (not to a finger or a key).

#include <cstdint>

namespace Veltra {

enum class WindowEventKind : std::uint8_t {
    Minimized,
    Restored,
    FocusLost,
    FocusGained,
    // The player closed the window (or the system asked the game to end).
    CloseRequested,
    // The drawable area changed; width and height are its new size in pixels.
    Resized,
};

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Resized;
    int width = 0;
    int height = 0;

    bool operator==(const WindowEvent&) const = default;
};

}  // namespace Veltra
