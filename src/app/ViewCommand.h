#pragma once
// `ferrox view LEVEL`: a level's scene in a window, to look at.
//
//   ferrox view LEVEL                          orbit with a drag, zoom with the wheel or +/-,
//                                              R for the side view again, F3 for the performance panel
//   ferrox view LEVEL --frames N               runs N frames and exits (smoke tests)
//   ferrox view LEVEL --screenshot FILE.png    writes the last of --frames N (default 3) frames
//   ferrox view LEVEL --bench                  frame time and draw calls over --frames N (default 300)
//
// A level file by its path (assets/levels/cat.json, in the assets folder in use) is viewed
// as its firing range (below: the mecha at the spawn point, the crosshair, the weapon panel
// over the play, the camera framing the level as the game does); --watch loads it again
// whenever the file changes (see app/LevelFileWatch.h).
//
// LEVEL is a scene name: the game's levels (Heart, Robot, Castle), or the built-in test walls TestWall1000,
// TestWall10000 and TestWall50000 (a wall of that many cubes on a floor). The camera
// starts in the side view, framing the whole wall. --overlay shows the performance panel
// from the first frame on; --no-shadows draws without the shadow map.
//
// The firing range (one of the game's levels):
//   ferrox view LEVEL --mecha small|medium|large --weapon minigun|cannon|rocket [--script FILE]
// places that mecha (small and minigun when one is left out) at the level's spawn point with
// the crosshair and the weapon panel, in a started session: hold the mouse to fire, drag to
// aim, click a weapon's button to switch. --script FILE plays scripted pointer input instead
// of the mouse (see app/PointerScript.h), so --frames N --screenshot F.png catches a wall
// mid-fight without anyone at the mouse.
//
// The screens (see app/ScreensView.h):
//   ferrox view Screens --screen main|game|win|lose [--notch] [--screenshot FILE.png]
// --notch cuts a phone's notch and home bar off the window: at the side when the window is
// wider than tall, at the top when it is taller.
//
// An option that does not apply to the scene chosen (--screen off the screens, --mecha on
// them) is refused with exit code 2 and a line saying where it applies.
//
// Exit codes: 0 done; 1 an unknown level, a level without a wall for the range, a script
// that cannot be used or a screenshot that could not be written; 2 wrong arguments (an
// unknown size or weapon); 3 no window could be opened (the message says how to run
// without a display).

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/LevelFileWatch.h"
#include "platform/ui/ScreenSafeArea.h"

namespace Veltra {
class Engine;
struct WindowedRunOptions;
struct WindowedRunResult;
}  // namespace Veltra

namespace Ferrox {

class ViewCommand {
public:
    // Adds "view" to app; the object must outlive the parse.
    explicit ViewCommand(CLI::App& app);
    ViewCommand(const ViewCommand&) = delete;
    ViewCommand& operator=(const ViewCommand&) = delete;

    bool Parsed() const { return view_->parsed(); }
    int Run(const AppOptions& options) const;

    // The built-in test walls, and the game's levels when they are built in.
    // False, having said why, when the list of levels cannot be read.
    static bool RegisterScenes(Veltra::Engine& engine);

private:
    // Registered and built; false with the reason on stderr.
    bool LoadLevel(Veltra::Engine& engine, const std::string& scene) const;
    Veltra::WindowedRunOptions RunOptions() const;
    // A level file is shown as it is played: the mecha at its spawn point, the weapon panel
    // over the play.
    bool IsFiringRange() const {
        return !mecha_.empty() || !weapon_.empty() || !script_.empty() || LevelFileWatch::NamesAFile(level_);
    }
    // The firing range of the loaded level; false with the reason on stderr.
    bool BuildFiringRange(Veltra::Engine& engine) const;
    int Report(const Veltra::WindowedRunResult& result) const;
    int RunScreens(const AppOptions& options) const;
    Veltra::SafeAreaInsets NotchInsets() const;
    // Why an option given does not apply to the scene chosen, or empty.
    std::string MisplacedOption() const;

    CLI::App* view_;
    std::string level_;
    std::string screenshot_;
    std::int64_t frames_ = 0;
    int width_ = 1280;
    int height_ = 720;
    bool bench_ = false;
    bool noShadows_ = false;
    bool overlay_ = false;
    bool notch_ = false;
    std::string mecha_;
    std::string weapon_;
    std::string script_;
    std::string screen_;
    // Unset below 0.
    float progress_ = -1.0f;
    bool watch_ = false;
};

}  // namespace Ferrox
