/*
 * Opens one scene in a window, lets the user look round it, and can save a picture or print frame
 * times. The constructor binds the command line to the fields; Run then registers the scenes,
 * loads the chosen one, adds a light and camera where there are none, and passes the run's options
 * to the windowed runner, whose result Report turns into an exit code. The game's own screens take
 * a separate path, RunScreens, with an engine and save folder of their own. With a watched level
 * file, the set-up after loading is repeated on each reload.
 */
#include "app/ViewCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowedRunner.h"

#include "app/AdsView.h"
#include "app/DebugMenuView.h"
#include "app/ExitCode.h"
#include "app/FiringRange.h"
#include "app/MechaShowroom.h"
#include "app/NoInternetView.h"
#include "app/PointerScript.h"
#include "app/ScreensView.h"
#include "app/TestWallScenes.h"
#include "app/UiGallery.h"
#include "app/UpgradePanelView.h"
#include "combat/CombatNames.h"
#include "data/db/ProjectData.h"
#include "destruction/CameraTargetPoint.h"
#include "destruction/LevelScenes.h"
#include "flow/GameTemplates.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/ScreenSafeArea.h"

namespace Ferrox {

namespace {

using Veltra::Vector3;

constexpr std::int64_t DefaultScreenshotFrames = 3;
// With the warm-up taken off, 280 of these are measured.
constexpr std::int64_t DefaultBenchFrames = 300;
// Frames left out of the benchmark's figures: the first uploads and the driver's warm-up.
constexpr std::int64_t BenchWarmUpFrames = 20;
// The side view looks a little down at the wall, so the floor in front of it shows.
constexpr float SideViewPitch = 10.0f;
constexpr float SideViewYaw = -12.0f;
// A drag of 360 pixels turns the view by 90 degrees.
constexpr float DegreesPerPixel = 0.25f;
// Stops short of 90, where the camera would look straight along the vertical and turning would
// become rolling.
constexpr float MaxPitch = 80.0f;
// Zoom per second while + or - is held, and per notch of the wheel.
constexpr float ZoomRatePerSecond = 1.5f;
// Notches multiply: two give 0.9 x 0.9 = 0.81, and one the other way gives 1 / 0.9, so equal turns
// back and forth cancel out.
constexpr float ZoomPerNotch = 0.9f;

// ---- Framing --------------------------------------------------------------------------

// The wall is the root with the most renderers below it: floors and props have few.
std::optional<Veltra::Bounds> WallBounds(Veltra::World& world) {
    // Both maps are keyed by the topmost object above a renderer: one collects the box round its
    // renderers, the other their number.
    std::map<const Veltra::SceneObject*, Veltra::Bounds> byRoot;
    std::map<const Veltra::SceneObject*, int> counts;
    for (Veltra::MeshRenderer* renderer : world.FindObjectsOfType<Veltra::MeshRenderer>()) {
        const Veltra::SceneObject* root = &renderer->GetSceneObject();
        while (root->Parent()) root = root->Parent();
        const Veltra::Bounds bounds = renderer->Bounds();
        // The first renderer's box starts the entry and later ones widen it. Starting from a
        // default box could draw in a point where nothing stands.
        auto [entry, added] = byRoot.try_emplace(root, bounds);
        if (!added) entry->second.Encapsulate(bounds);
        ++counts[root];
    }
    // Without renderers max_element would return the end, which must not be read below.
    if (counts.empty()) return std::nullopt;
    // In TestWall1000 the root Wall counts 1000, while Floor and HitFlash count 1 each, so the
    // wall's box is chosen and the wide floor does not push the camera back.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return byRoot[most->first];
}

// Eight points at the box's corners keep the whole box in view.
void FrameBox(Veltra::Scene& scene, Veltra::CameraRig& rig, const Veltra::Bounds& box) {
    // One parent for the corner points keeps them together in the scene.
    Veltra::SceneObject& frame = scene.CreateObject("ViewFrame");
    const Vector3 half = box.Extents();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the side on x, y and z: 5 is binary 101, so +x, -y, +z.
        // Counting from 0 to 7 meets each combination once.
        const Vector3 offset{(corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                             (corner & 4) ? half.z : -half.z};
        Veltra::SceneObject& point = scene.CreateObject("Corner");
        point.SetParent(&frame, false);
        // Set in world space, as the renderers' bounds are, and after the parent, so that
        // attaching cannot shift the point.
        point.GetTransform().SetPosition(box.center + offset);
        rig.AddTarget(point, 1.0f, 0.5f);
    }
}

// A level names what its camera keeps in frame; the viewer frames the same.
bool FrameLevelTargets(Veltra::World& world, Veltra::CameraRig& rig) {
    const std::vector<CameraTargetPoint*> targets = world.FindObjectsOfType<CameraTargetPoint>();
    for (CameraTargetPoint* target : targets) rig.AddTarget(target->GetSceneObject(), target->weight, target->radius);
    // False tells SetUpViewer that the scene names no targets, so that it falls back on the wall's
    // box.
    return !targets.empty();
}

// ---- The viewer's controls --------------------------------------------------------------

// Drag to orbit, wheel or +/- to zoom, R for the side view again.
class ViewerControls final : public Veltra::Component {
public:
    void Update() override {
        auto* rig = GetComponent<Veltra::CameraRig>();
        if (!rig) return;
        Veltra::Engine& engine = Veltra::Engine::Current();
        const Veltra::Input& input = engine.GetInput();
        // Comes before the drag and zoom steps, which start from these values; a drag in the same
        // frame then turns on from the side view.
        if (input.GetKeyDown(Veltra::Key::R)) {
            yaw_ = SideViewYaw;
            pitch_ = SideViewPitch;
            rig->SetZoom(1.0f);
        }
        const Veltra::PointerRouter& pointers = engine.GetInterface().Pointers();
        for (const Veltra::Touch& touch : input.Touches()) {
            // A finger that went down on the interface is the interface's alone.
            if (touch.phase != Veltra::TouchPhase::Moved || pointers.IsOverInterface(touch.fingerId)) continue;
            // Added up over the touches, so two moving fingers turn the view by the sum of their
            // movements.
            yaw_ += touch.deltaPosition.x * DegreesPerPixel;
            pitch_ = Veltra::Mathf::Clamp(pitch_ - touch.deltaPosition.y * DegreesPerPixel, -MaxPitch, MaxPitch);
        }
        // Unscaled, so the zoom keys keep working in a scene that has set its time scale to 0.
        const float delta = engine.GetTime().UnscaledDeltaTime();
        // With the wheel at rest the power is 0 and the factor 1, so the zoom stays as it is.
        float zoom = rig->Zoom() * std::pow(ZoomPerNotch, Veltra::Screen::WheelDelta().y);
        // The exponential makes the zoom independent of the frame rate: a second of holding
        // multiplies it by exp(-1.5), about 0.22, whether in 30 steps or 144. Holding both keys
        // cancels out.
        if (input.GetKey(Veltra::Key::Plus)) zoom *= std::exp(-ZoomRatePerSecond * delta);
        if (input.GetKey(Veltra::Key::Minus)) zoom *= std::exp(ZoomRatePerSecond * delta);
        rig->SetZoom(Veltra::Mathf::Clamp(zoom, 0.1f, 10.0f));
        // Written in each frame from the two fields, so a rotation given to the rig elsewhere
        // lasts only until the next update.
        rig->SetViewRotation(Veltra::Quaternion::Euler(pitch_, yaw_, 0.0f));
    }

private:
    // These match the rotation SetUpViewer gives the rig; other starting values would make the
    // view jump at the first update.
    float yaw_ = SideViewYaw;
    float pitch_ = SideViewPitch;
};

// Runs after loading and again after each reload of a watched file. It needs an active scene, and
// adds a light or camera only when there is no main one.
void SetUpViewer(Veltra::Engine& engine) {
    Veltra::World& world = engine.GetWorld();
    Veltra::Scene& scene = *world.ActiveScene();
    if (!Veltra::Light::Main()) {
        Veltra::SceneObject& sun = scene.CreateObject("Sun");
        sun.AddComponent<Veltra::Light>();
        // From the upper left and in front: lit faces towards the player, shadows behind.
        sun.GetTransform().SetRotation(Veltra::Quaternion::Euler(50.0f, 35.0f, 0.0f));
    }
    // A scene with its own camera keeps it, and then gets no viewer controls either.
    if (Veltra::Camera::Main()) return;
    Veltra::SceneObject& viewer = scene.CreateObject("ViewCamera");
    viewer.AddComponent<Veltra::Camera>();
    auto& rig = viewer.AddComponent<Veltra::CameraRig>();
    viewer.AddComponent<ViewerControls>();
    rig.SetViewRotation(Veltra::Quaternion::Euler(SideViewPitch, SideViewYaw, 0.0f));
    rig.SetPadding(1.0f);
    // A level is framed as the game's camera frames it; other scenes by their wall's box.
    if (!FrameLevelTargets(world, rig))
        if (const auto bounds = WallBounds(world)) FrameBox(scene, rig, *bounds);
    // Must follow the adding of targets. It puts the camera in place at once, which a screenshot
    // after three frames depends on.
    rig.SnapToTargets();
}

// ---- The benchmark's report ------------------------------------------------------------

void PrintBench(const std::string& level, const Veltra::WindowedRunResult& result) {
    std::vector<double> times;
    // Skips by position: of 300 samples, numbers 20 to 299 are kept. A run of 20 frames or fewer
    // leaves nothing, and the check below ends the report before the mean divides by zero.
    for (std::size_t i = static_cast<std::size_t>(BenchWarmUpFrames); i < result.samples.size(); ++i)
        times.push_back(result.samples[i].seconds * 1000.0);
    if (times.empty()) {
        fmt::print("bench {}: too few frames to measure (more than {} needed)\n", level, BenchWarmUpFrames);
        return;
    }
    double sum = 0.0;
    for (double ms : times) sum += ms;
    std::sort(times.begin(), times.end());
    // Needs the sorted order. With 280 times the index is 280 x 99 / 100 = 277, the third slowest;
    // with one time it is 0.
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    // The counts describe the last frame alone and are not averaged as the times are.
    const Veltra::RenderStats& last = result.samples.back().stats;
    fmt::print(
        "bench {}: {} frames, frame time mean {:.1f} ms, p99 {:.1f} ms; {} draw calls, {} triangles, "
        "{} instances in {} batches; the interface in {} draw calls\n",
        level, times.size(), sum / static_cast<double>(times.size()), p99, last.drawCalls, last.triangles,
        last.instances, last.batches, result.samples.back().interfaceDrawCalls);
}

}  // namespace

// CLI11 keeps references to these fields and fills them while parsing, so this object must stay
// alive and in place until then.
ViewCommand::ViewCommand(CLI::App& app) {
    view_ = app.add_subcommand("view", "Open a level in a window (or take a screenshot of it)");
    view_->add_option("level", level_, "The level's scene, e.g. TestWall1000")->required();
    view_->add_option("--screenshot", screenshot_, "Write the last frame to this PNG file and exit");
    // Zero is refused here, so a frames_ of 0 can stand for an option not given; RunOptions and
    // RunScreens rely on that.
    view_->add_option("--frames", frames_, "Run this many frames and exit")->check(CLI::PositiveNumber);
    view_->add_flag("--bench", bench_, "Print the mean and p99 frame time and the draw calls");
    view_->add_option("--width", width_, "Window width")->check(CLI::Range(64, 8192));
    view_->add_option("--height", height_, "Window height")->check(CLI::Range(64, 8192));
    view_->add_flag("--no-shadows", noShadows_, "Draw without the shadow map");
    view_->add_flag("--overlay", overlay_, "Show the performance panel from the start (F3 toggles it)");
    view_->add_flag("--notch", notch_, "Simulate a phone's notch and home bar: the safe area leaves them out");
    view_->add_option("--mecha", mecha_, "Firing range: the mecha's size (small, medium, large)")
        ->check(CLI::IsMember({"small", "medium", "large"}, CLI::ignore_case));
    view_->add_option("--weapon", weapon_, "Firing range: the mecha's weapon (minigun, cannon, rocket)")
        ->check(CLI::IsMember({"minigun", "cannon", "rocket"}, CLI::ignore_case));
    // Unlike the mecha and weapon names, these must be typed in lower case.
    view_->add_option("--screen", screen_, "Screens: the screen to show (main, game, win, lose)")
        ->check(CLI::IsMember({"main", "game", "win", "lose"}));
    // Given values lie between 0 and 100, which leaves negative ones free to mean that the option
    // was left out.
    view_->add_option("--progress", progress_, "Screens: the destruction progress to show, in percent of the target")
        ->check(CLI::Range(0.0f, 100.0f));
    view_->add_flag("--watch", watch_, "Load the level file again whenever it changes");
    view_->add_option("--script", script_, "Firing range: play this file's pointer input instead of the mouse");
}

// Makes the names known without building anything. The one failure it reports is a level list that
// cannot be loaded.
bool ViewCommand::RegisterScenes(Veltra::Engine& engine) {
    std::string error;
    const std::optional<LevelList> levels = LevelList::Load(error);
    if (!levels) {
        fmt::print(stderr, "ferrox view: {}.\n", error);
        return false;
    }
    TestWallScenes::RegisterAll(engine.GetScenes());
    LevelScenes::RegisterAll(engine.GetScenes(), *levels);
    UiGallery::Register(engine.GetScenes());
    NoInternetView::Register(engine.GetScenes());
    AdsView::Register(engine.GetScenes());
    DebugMenuView::Register(engine.GetScenes());
    MechaShowroom::Register(engine.GetScenes());
    UpgradePanelView::Register(engine.GetScenes());
    return true;
}

int ViewCommand::Run(const AppOptions& options) const {
    // Checked before any engine exists, so a wrong combination ends without opening anything.
    if (const std::string misplaced = MisplacedOption(); !misplaced.empty()) {
        fmt::print(stderr, "ferrox view: {}.\n", misplaced);
        return ExitCode::WrongArguments;
    }
    // Leaves before the engine below is made, since RunScreens makes one on a different data
    // folder.
    if (level_ == ScreensView::SceneName) return RunScreens(options);
    Veltra::Engine engine(options.ToEngineOptions());
    // Before anything takes an object from the pool, which builds its pools from them.
    GameTemplates::Register(engine.GetTemplates());
    if (!RegisterScenes(engine)) return ExitCode::Unusable;
    // Declared after the engine and so destroyed before it.
    LevelFileWatch watch;
    std::string scene = level_;
    if (LevelFileWatch::NamesAFile(level_)) {
        // A file becomes a scene under the name returned, and from here on it is loaded like a
        // built-in one.
        const std::optional<std::string> registered = watch.Register(engine, level_);
        if (!registered) return ExitCode::Unusable;
        scene = *registered;
    } else if (watch_) {
        fmt::print(stderr,
                   "ferrox view: --watch follows a level file; name one, e.g. ferrox view "
                   "assets/levels/heart.json --watch.\n");
        return ExitCode::WrongArguments;
    }
    if (!LoadLevel(engine, scene)) return ExitCode::Unusable;
    // Reset comes first; the other way round it could undo the size just set.
    Veltra::Screen::Reset();
    Veltra::Screen::SetSize(width_, height_);
    // Declared out here because the run options keep a pointer to it, so it has to live until the
    // runner returns.
    Veltra::ScriptedInput script;
    if (!script_.empty()) {
        std::string error;
        if (!PointerScript::Load(script_, script, error)) {
            fmt::print(stderr, "ferrox view: the script '{}' cannot be used: {}.\n", script_, error);
            return ExitCode::Unusable;
        }
    }
    // Builds into the active scene, so the level must be loaded by now. It also comes before
    // SetUpViewer, which then sees any light or camera already there.
    if (IsFiringRange() && !BuildFiringRange(engine)) return ExitCode::Unusable;
    Veltra::Screen::SetPerformanceOverlayVisible(overlay_);
    Veltra::ScreenSafeArea::Reset();
    if (notch_) Veltra::ScreenSafeArea::SetSimulatedInsets(NotchInsets());
    SetUpViewer(engine);
    Veltra::WindowedRunOptions run = RunOptions();
    if (!script_.empty()) run.input = &script;
    if (watch_) {
        watch.Start();
        // The callback holds references to the local engine and watch. Both outlive the run, which
        // ends inside this function.
        run.beforeFrame = [this, &engine, &watch] {
            watch.Poll(engine, [this](Veltra::Engine& reloaded) {
                // A reload brings a scene without the additions made above, so they are made again
                // in the same order.
                if (IsFiringRange()) BuildFiringRange(reloaded);
                SetUpViewer(reloaded);
            });
        };
    }
    return Report(Veltra::WindowedRunner::Run(engine, run));
}

// The game on a save of its own, removed afterwards, so looking never changes a player's game:
// a fresh one, or a copy of the save in the --data-dir given (a level further on, a mecha
// bought).
int ViewCommand::RunScreens(const AppOptions& options) const {
    AppOptions own = options;
    // The clock's count in the name keeps runs started at different moments out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        fmt::format("ferrox-screens-{}", std::chrono::steady_clock::now().time_since_epoch().count());
    own.dataDir = folder;
    if (!options.dataDir.empty()) {
        std::error_code failed;
        const std::filesystem::path save = options.dataDir / ProjectData::FileName;
        // The folder has to exist before the copy, which does not create it.
        std::filesystem::create_directories(folder, failed);
        // A missing save is no error: exists gives false and clears the code, and the game starts
        // fresh without a message. A failed copy prints a warning and the run still goes on.
        if (std::filesystem::exists(save, failed))
            std::filesystem::copy_file(save, folder / ProjectData::FileName, failed);
        if (failed)
            fmt::print(stderr, "ferrox view: the save in {} is not used: {}.\n", options.dataDir.string(),
                       failed.message());
    }
    // Stays 1 when the game does not start.
    int code = 1;
    {
        // The engine has its own block so that it is closed before the folder with its save is
        // removed.
        Veltra::Engine engine(own.ToEngineOptions());
        Veltra::Screen::Reset();
        Veltra::Screen::SetSize(width_, height_);
        Veltra::Screen::SetPerformanceOverlayVisible(overlay_);
        Veltra::ScreenSafeArea::Reset();
        if (notch_) Veltra::ScreenSafeArea::SetSimulatedInsets(NotchInsets());
        // Turns percent into a share, 45 into 0.45. A given 0 stays a real value; an option left
        // out becomes nullopt.
        const std::optional<float> progress =
            progress_ < 0.0f ? std::nullopt : std::optional<float>(progress_ / 100.0f);
        if (ScreensView::Start(engine, screen_.empty() ? "main" : screen_, progress)) {
            Veltra::WindowedRunOptions run = RunOptions();
            // Tests frames_ and not run.frames, because RunOptions has already put a default in
            // place of the 0.
            if (!screenshot_.empty() && frames_ == 0) run.frames = ScreensView::ScreenshotFrames;
            code = Report(Veltra::WindowedRunner::Run(engine, run));
        } else {
            fmt::print(stderr, "ferrox view: the game could not start (see the lines above).\n");
        }
    }
    // Failing to delete the folder does not change the exit code of a run that has already
    // finished.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return code;
}

// A phone's cut-outs: held sideways, a notch at one side; held upright, at the top.
std::string ViewCommand::MisplacedOption() const {
    // Returns the text without the command's name or the final full stop, which Run adds; an empty
    // string means the options fit together.
    const bool screens = level_ == ScreensView::SceneName;
    if (progress_ >= 0.0f && !screens)
        return fmt::format("--progress applies to the screens only (ferrox view Screens --screen game --progress "
                           "{}), not to '{}'",
                           progress_, level_);
    if (!screen_.empty() && !screens)
        return fmt::format("--screen applies to the screens only (ferrox view Screens --screen {}), not to '{}'",
                           screen_, level_);
    if (screens && (!mecha_.empty() || !weapon_.empty() || !script_.empty()))
        return "--mecha, --weapon and --script apply to a level's firing range (ferrox view Castle --mecha large), not "
               "to the screens";
    return {};
}

Veltra::SafeAreaInsets ViewCommand::NotchInsets() const {
    // A square window counts as held sideways.
    if (height_ > width_) return Veltra::ScreenSafeArea::PhonePortraitInsets(width_, height_);
    return Veltra::ScreenSafeArea::PhoneLandscapeInsets(width_, height_);
}

bool ViewCommand::BuildFiringRange(Veltra::Engine& engine) const {
    // The option checks have let only these names through; an option left out takes the first.
    const MechaType mecha = Weapons::MechaTypeFromArgument(mecha_).value_or(MechaType::Small);
    // An empty argument names no weapon, so value_or supplies the default, as for the mecha above.
    const WeaponType weapon = Weapons::WeaponTypeFromArgument(weapon_).value_or(WeaponType::Minigun);
    return FiringRange::Build(*engine.GetWorld().ActiveScene(), mecha, weapon);
}

bool ViewCommand::LoadLevel(Veltra::Engine& engine, const std::string& scene) const {
    Veltra::SceneManager& scenes = engine.GetScenes();
    // Asked before loading, so a mistyped name gets the list of levels, while a known level that
    // fails gets the other message.
    if (!scenes.Has(scene)) {
        std::string names;
        for (const std::string& name : scenes.Names()) names += (names.empty() ? "" : ", ") + name;
        fmt::print(stderr, "ferrox view: there is no level '{}'. Levels: {}\n", scene, names);
        return false;
    }
    if (!scenes.LoadScene(scene)) {
        fmt::print(stderr, "ferrox view: the level '{}' cannot be loaded (see the lines above).\n", scene);
        return false;
    }
    return true;
}

Veltra::WindowedRunOptions ViewCommand::RunOptions() const {
    Veltra::WindowedRunOptions run;
    run.window.title = "Ferrox - " + level_;
    run.window.width = width_;
    run.window.height = height_;
    // A benchmark measures the frames, not the display's refresh rate.
    run.window.vsync = !bench_;
    run.frames = frames_;
    // A number given by the user wins, then the benchmark's 300, then the screenshot's 3; with
    // --bench and --screenshot together it is 300. With none of them the 0 is passed on.
    if (run.frames == 0 && bench_) run.frames = DefaultBenchFrames;
    if (run.frames == 0 && !screenshot_.empty()) run.frames = DefaultScreenshotFrames;
    run.screenshot = screenshot_;
    run.shadows = !noShadows_;
    return run;
}

int ViewCommand::Report(const Veltra::WindowedRunResult& result) const {
    if (!result.error.empty()) fmt::print(stderr, "ferrox view: {}\n", result.error);
    // A window that never opened has its own exit code, so this comes before the general error
    // check. Past both checks the run succeeded, and only then are the figures and the picture
    // reported.
    if (!result.opened) return ExitCode::NoDisplay;
    if (!result.error.empty()) return ExitCode::Unusable;
    if (bench_) PrintBench(level_, result);
    if (result.screenshotWritten) fmt::print("ferrox view: wrote {} ({} frames)\n", screenshot_, result.frames);
    return ExitCode::Done;
}

}  // namespace Ferrox
