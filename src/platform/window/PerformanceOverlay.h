#pragma once
// The performance panel of windowed runs (Dear ImGui): frame rate, a graph of the
// last frames' times, draw calls, triangles and the game's resident memory.
// Screen::SetPerformanceOverlayVisible shows or hides it; F3 toggles it. The debug menu is
// drawn in the same Dear ImGui frame.
//
// Needs the window's OpenGL context current for its whole life.

#include <array>
#include <cstddef>
#include <memory>

#include "platform/render/gl/RenderStats.h"

struct SDL_Window;
union SDL_Event;

namespace Veltra {

class DebugMenu;

class PerformanceOverlay {
public:
    static constexpr std::size_t HistoryLength = 120;

    PerformanceOverlay(SDL_Window* window, void* glContext, const char* glslVersion);
    ~PerformanceOverlay();
    PerformanceOverlay(const PerformanceOverlay&) = delete;
    PerformanceOverlay& operator=(const PerformanceOverlay&) = delete;

    // Every frame, visible or not, so the graph is full when it is first shown.
    void Record(float frameSeconds, const RenderStats& stats);
    // Draws the panel over the frame when it is visible, and the debug menu when it is open.
    void Draw(DebugMenu& menu);
    // Hands a window event to the debug menu while it is open; true when the menu takes it
    // (the pointer is over it, or it is typing), so the game must not see it.
    bool ProcessEvent(const SDL_Event& event, const DebugMenu& menu);

    // The resident set size of this process, from /proc/self/statm; 0 where there is none.
    static std::size_t ResidentBytes();

private:
    void DrawPanel();

    std::array<float, HistoryLength> milliseconds_{};
    std::size_t next_ = 0;
    // Frames recorded so far, up to HistoryLength: the panel averages only those.
    std::size_t recorded_ = 0;
    RenderStats stats_;
    int framesSinceMemory_ = 0;
    std::size_t residentBytes_ = 0;
};

}  // namespace Veltra
