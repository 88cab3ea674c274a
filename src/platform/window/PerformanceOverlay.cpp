/*
 * Owns the ImGui context and runs one ImGui frame for both the statistics panel and the debug
 * menu. Record puts each frame's time into a ring buffer and keeps the latest render statistics,
 * which DrawPanel reads back later. ProcessEvent feeds window events to ImGui while the menu is
 * open and tells the caller whether ImGui wants them. Draw skips the ImGui frame altogether when
 * neither the panel nor the menu is showing.
 */
#include "platform/window/PerformanceOverlay.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/debug/DebugMenu.h"
#include "platform/window/DebugMenuPanel.h"
#include "platform/window/Screen.h"

namespace Veltra {

namespace {

// /proc costs a system call and a parse: twice a second is fresh enough.
constexpr int FramesBetweenMemoryReads = 30;
constexpr float PanelMargin = 10.0f;

}  // namespace

// The context comes first because the settings, the style and both backends attach to it. The
// destructor goes in the opposite order for the same reason.
PerformanceOverlay::PerformanceOverlay(SDL_Window* window, void* glContext, const char* glslVersion) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of ours belongs in the player's folders.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init(glslVersion);
}

PerformanceOverlay::~PerformanceOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool PerformanceOverlay::ProcessEvent(const SDL_Event& event, const DebugMenu& menu) {
    if (!menu.Open()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            // ImGui works this flag out when a frame begins, so it reflects the last drawn frame
            // rather than this event.
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            // ImGui has seen these events too, but they are not withheld from the game.
            return false;
    }
}

std::size_t PerformanceOverlay::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first two numbers in the file are page counts; 25600 resident pages of 4096 bytes make
    // 100 MiB. A file that did not open fails here as well and gives 0.
    if (!(statm >> totalPages >> residentPages)) return 0;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void PerformanceOverlay::Record(float frameSeconds, const RenderStats& stats) {
    milliseconds_[next_] = frameSeconds * 1000.0f;
    // The slot to write next, which is also the oldest frame once the ring is full.
    next_ = (next_ + 1) % HistoryLength;
    recorded_ = std::min(recorded_ + 1, HistoryLength);
    stats_ = stats;
    // Starts at 0, so the first call reads the memory at once. Afterwards 30 calls count down and
    // the 31st reads again.
    if (framesSinceMemory_-- <= 0) {
        residentBytes_ = ResidentBytes();
        framesSinceMemory_ = FramesBetweenMemoryReads;
    }
}

void PerformanceOverlay::Draw(DebugMenu& menu) {
    if (!Screen::PerformanceOverlayVisible() && !menu.Open()) return;
    // Both backends go before ImGui::NewFrame, which needs the display size and the time step that
    // the SDL one supplies.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (Screen::PerformanceOverlayVisible()) DrawPanel();
    DebugMenuPanel::Draw(menu);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void PerformanceOverlay::DrawPanel() {
    // Until the history is full, the frames so far start at slot 0.
    const std::size_t first = recorded_ < HistoryLength ? 0 : next_;
    float sum = 0.0f;
    float worst = 0.0f;
    for (std::size_t i = 0; i < recorded_; ++i) {
        const float ms = milliseconds_[(first + i) % HistoryLength];
        sum += ms;
        worst = std::max(worst, ms);
    }
    const float mean = recorded_ > 0 ? sum / static_cast<float>(recorded_) : 0.0f;
    // At the left edge, halfway down: the screens keep their buttons along the top and the
    // bottom (restart, the weapon panel, the play button and the upgrade cards), so a
    // corner would cover one of them.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The pivot (0, 0.5) puts the middle of the panel's left edge at this point, so it stays
    // centred as its height changes.
    ImGui::SetNextWindowPos(ImVec2(PanelMargin, display.y * 0.5f), ImGuiCond_Always, ImVec2(0.0f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.7f);
    // NoInputs lets the pointer through: hovering over the panel does not make ImGui claim the
    // mouse.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    ImGui::Begin("Performance", nullptr, flags);
    // The rate comes from the mean time, so 20 ms shows as 50 fps; with no time recorded it shows
    // 0 instead of dividing by zero.
    ImGui::Text("%.1f fps   %.2f ms mean   %.2f ms worst (last %zu frames)", mean > 0.0f ? 1000.0f / mean : 0.0f, mean,
                worst, recorded_);
    // The oldest frame first: the graph scrolls to the left.
    ImGui::PlotLines("##frames", milliseconds_.data(), static_cast<int>(recorded_), static_cast<int>(first),
                     "frame time (ms)", 0.0f, std::max(33.4f, worst), ImVec2(300.0f, 70.0f));
    ImGui::Text("draw calls  %zu", stats_.drawCalls);
    ImGui::Text("triangles   %zu", stats_.triangles);
    ImGui::Text("instances   %zu in %zu batches", stats_.instances, stats_.batches);
    ImGui::Text("memory      %.1f MiB resident, %.1f KiB of meshes on the GPU",
                static_cast<double>(residentBytes_) / (1024.0 * 1024.0),
                static_cast<double>(stats_.meshBytes) / 1024.0);
    ImGui::End();
}

}  // namespace Veltra
