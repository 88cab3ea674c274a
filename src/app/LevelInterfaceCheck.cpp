/*
 * Boots a level once for each window shape in a child process, measures there how much of its
 * wall, mecha and holes can be seen, and turns the measurements into warnings in the parent. The
 * two halves share only a JSON text: MeasureHere writes "wall", "mecha" and "holes", or "error",
 * and Check reads them back, so a key changed in one must change in the other. In the child, world
 * boxes pass through the game's camera to become screen rectangles, whose overlaps give shares
 * from 0 to 1.
 */
#include "app/LevelInterfaceCheck.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/ChildProcess.h"
#include "app/LevelTrialAssets.h"
#include "app/RunFolder.h"
#include "app/ScreensView.h"
#include "combat/Player.h"
#include "combat/PlayerLoader.h"
#include "combat/WeaponViewController.h"
#include "destruction/LevelFile.h"
#include "destruction/LevelWall.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenSafeArea.h"
#include "platform/window/Screen.h"
#include "ui/BaseScreen.h"
#include "ui/ScreensController.h"

namespace Ferrox {

namespace {

// Enough frames for the boot, the level's load, the start and the camera to settle.
constexpr int CoverFrames = 240;
// 240 steps of this length make 4 seconds of game time, however long the machine takes over them.
constexpr float CoverFrameSeconds = 1.0f / 60.0f;

// A rectangle in screen pixels. Two that do not meet intersect to one turned inside out (x from 0
// to 10 with x from 20 to 30 gives x0 = 20, x1 = 10); Area counts such a side as 0, so two
// negative sides cannot multiply to a positive area.
struct ScreenBox {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    ScreenBox Intersect(const ScreenBox& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
};

// The opening's box on the screen, or nullopt when any of it is behind the camera.
std::optional<ScreenBox> OpeningOnScreen(const Veltra::Camera& camera, const LevelHole& hole) {
    // Starts inside out, so that the first corner sets all four sides.
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const float dx : {-0.5f, 0.5f}) {
        for (const float dz : {-0.5f, 0.5f}) {
            // The size is the full extent, so the corners lie half of it to each side, at height
            // 0: a hole at x = 5 with a width of 6 has them at 2 and 8.
            const Veltra::Vector3 point = camera.WorldToScreenPoint(
                {hole.position.x + dx * hole.size.x, 0.0f, hole.position.z + dz * hole.size.z});
            if (point.z <= 0.0f) return std::nullopt;
            box = {std::min(box.x0, point.x), std::min(box.y0, point.y), std::max(box.x1, point.x),
                   std::max(box.y1, point.y)};
        }
    }
    return box;
}

// A world box's box on the screen, or nullopt when any of it is behind the camera.
std::optional<ScreenBox> BoxOnScreen(const Veltra::Camera& camera, const Veltra::Bounds& box) {
    // Ends as the upright rectangle round all eight projected corners, which can be larger than
    // the outline the box itself shows.
    ScreenBox screen{1e30f, 1e30f, -1e30f, -1e30f};
    const Veltra::Vector3 low = box.Min();
    const Veltra::Vector3 high = box.Max();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner's number picks the low or the high side on one axis: 5, binary
        // 101, is high x, low y, high z.
        const Veltra::Vector3 point = camera.WorldToScreenPoint(
            {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z});
        if (point.z <= 0.0f) return std::nullopt;
        screen = {std::min(screen.x0, point.x), std::min(screen.y0, point.y), std::max(screen.x1, point.x),
                  std::max(screen.y1, point.y)};
    }
    return screen;
}

// The wall's cubes are its root's children, unit cubes round their centres.
std::optional<Veltra::Bounds> WallBox(const Veltra::World& world) {
    // The box is built from the cubes as they stand at the time of the call; without a wall, or
    // with no cube left in it, there is none, and the wall's share becomes 0.
    const LevelWall* wall = world.FindObjectOfType<LevelWall>();
    if (!wall) return std::nullopt;
    const Veltra::SceneObject& root = wall->GetSceneObject();
    std::optional<Veltra::Bounds> box;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Veltra::Bounds cube{root.GetChild(i).GetTransform().Position(), {1.0f, 1.0f, 1.0f}};
        if (box) {
            box->Encapsulate(cube);
        } else {
            box = cube;
        }
    }
    return box;
}

// The box round the meshes of the player the loader holds now. With no loader, player or mesh it
// is nullopt, which ShareInFreePart turns into 0, so a mecha that did not appear ends as a warning
// and not as a pass.
std::optional<Veltra::Bounds> MechaBox(const Veltra::World& world) {
    const auto* loader = world.FindObjectOfType<Weapons::PlayerLoader>();
    const Weapons::Player* player = loader ? loader->CurrentPlayer() : nullptr;
    if (!player) return std::nullopt;
    std::optional<Veltra::Bounds> box;
    for (const Veltra::MeshRenderer* renderer :
         player->GetSceneObject().GetComponentsInChildren<Veltra::MeshRenderer>()) {
        if (box) {
            box->Encapsulate(renderer->Bounds());
        } else {
            box = renderer->Bounds();
        }
    }
    return box;
}

// The share of a world box that the screen shows inside the part its widgets leave free.
float ShareInFreePart(const Veltra::Camera& camera, const std::optional<Veltra::Bounds>& box, const ScreenBox& free) {
    const std::optional<ScreenBox> screen = box ? BoxOnScreen(camera, *box) : std::nullopt;
    // No box, a box partly behind the camera and a box without area all count as not shown; the
    // last would otherwise divide by zero.
    if (!screen || !(screen->Area() > 0.0f)) return 0.0f;
    // Divided by the whole projected box, with what lies past the window's edge: of a box 200
    // pixels wide, 150 of them in the free part at full height, the share is 0.75.
    return screen->Intersect(free).Area() / screen->Area();
}

// In the child: the share of each hole's opening under the weapon panel, and whether it is
// on the screen at all, and the shares of the wall and the mecha inside the part of the
// screen the game screen's widgets leave free, as JSON; {"error": ...} when the game could
// not be brought there.
std::string MeasureHere(const AppOptions& options, const std::string& resourcePath, const LevelFile& file,
                        const LevelInterfaceCheck::Shape& shape) {
    LevelTrialAssets assets;
    if (!assets.Made() || !assets.ListOnly(resourcePath)) return nlohmann::json{{"error", assets.Error()}}.dump();
    const RunFolder folder;
    if (folder.Path().empty()) return nlohmann::json{{"error", "no temporary data folder"}}.dump();
    AppOptions own = options;
    // The assets and this folder are declared outside the block that holds the engine, so the
    // engine is destroyed before either of them, on the early return too.
    own.dataDir = folder.Path();
    nlohmann::json result;
    {
        Veltra::Engine engine(own.ToEngineOptions());
        // The window's size and insets are set before the game starts, so that it boots in this
        // shape and not in one left by the engine's options.
        Veltra::Screen::Reset();
        Veltra::Screen::SetSize(shape.width, shape.height);
        Veltra::ScreenSafeArea::Reset();
        if (shape.notch)
            Veltra::ScreenSafeArea::SetSimulatedInsets(
                shape.height > shape.width ? Veltra::ScreenSafeArea::PhonePortraitInsets(shape.width, shape.height)
                                           : Veltra::ScreenSafeArea::PhoneLandscapeInsets(shape.width, shape.height));
        if (!ScreensView::Start(engine, "game")) return nlohmann::json{{"error", "the game could not start"}}.dump();
        for (int frame = 0; frame < CoverFrames; ++frame) {
            // Waits for scene reads before each step, so that a slow disk cannot use up the 240
            // frames before the level is there.
            engine.GetScenes().WaitForReads();
            engine.StepFrame(CoverFrameSeconds);
        }
        const Veltra::Camera* camera = Veltra::Camera::Main();
        const auto* panel = engine.GetWorld().FindObjectOfType<Weapons::WeaponViewController>();
        const Veltra::RectTransform* rect =
            panel ? panel->GetSceneObject().GetComponent<Veltra::RectTransform>() : nullptr;
        if (!camera || !rect) {
            result = {{"error", "the game screen did not come up"}};
        } else {
            // The upright rectangle round the panel's corners, so a turned panel would count as
            // covering its whole surrounding box.
            ScreenBox panelBox{1e30f, 1e30f, -1e30f, -1e30f};
            for (const Veltra::Vector2& corner : rect->ScreenCorners())
                panelBox = {std::min(panelBox.x0, corner.x), std::min(panelBox.y0, corner.y),
                            std::max(panelBox.x1, corner.x), std::max(panelBox.y1, corner.y)};
            const ScreenBox screen{0.0f, 0.0f, static_cast<float>(shape.width), static_cast<float>(shape.height)};
            const auto* screens = engine.GetWorld().FindObjectOfType<ScreensController>();
            const BaseScreen* shown = screens ? screens->CurrentScreen() : nullptr;
            const std::optional<Veltra::Rect> part = shown ? shown->FreeArea() : std::nullopt;
            // With no screen shown, or one that reports no free area, this box is empty and both
            // shares below come out as 0.
            const ScreenBox free =
                part ? ScreenBox{part->x, part->y, part->x + part->width, part->y + part->height} : ScreenBox{};
            result["wall"] = ShareInFreePart(*camera, WallBox(engine.GetWorld()), free);
            result["mecha"] = ShareInFreePart(*camera, MechaBox(engine.GetWorld()), free);
            result["holes"] = nlohmann::json::array();
            for (const LevelHole& hole : file.holes) {
                const std::optional<ScreenBox> box = OpeningOnScreen(*camera, hole);
                // A hole partly behind the camera has no box and counts as wholly out of view,
                // with both shares 0.
                const float area = box ? box->Area() : 0.0f;
                const float visible = box ? box->Intersect(screen).Area() : 0.0f;
                const float covered = box ? box->Intersect(screen).Intersect(panelBox).Area() : 0.0f;
                // The second share is of the visible part, not of the whole opening: of an opening
                // with an area of 100, with 60 on the screen and 30 of those under the panel,
                // onScreen is 0.6 and underPanel 0.5.
                result["holes"].push_back({{"onScreen", area > 0.0f ? visible / area : 0.0f},
                                           {"underPanel", visible > 0.0f ? covered / visible : 0.0f}});
            }
        }
        engine.Shutdown();
    }
    return result.dump();
}

}  // namespace

std::vector<LevelFinding> LevelInterfaceCheck::Check(const AppOptions& options, const std::string& resourcePath) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    std::string error;
    const std::optional<LevelFile> file = text ? LevelFile::FromText(*text, error) : std::nullopt;
    // A file that cannot be read or parsed yields no findings here; LevelCheckCommand calls this
    // only after LevelCheck has found no error in the file.
    if (!file) return {};
    std::vector<LevelFinding> findings;
    for (const Shape& shape : Shapes) {
        std::string reason;
        const std::optional<std::string> reply =
            ChildProcess::Run([&] { return MeasureHere(options, resourcePath, *file, shape); }, reason);
        // A child that gave no reply is read as an empty object, and a reply that is not JSON as
        // no object; both fail the test for "holes" below and become a warning.
        const nlohmann::json measured = nlohmann::json::parse(reply.value_or("{}"), nullptr, false);
        const std::string where = fmt::format("{} x {}", shape.width, shape.height);
        // MeasureHere writes "holes" only when the game screen came up, so its presence marks a
        // full measurement. Otherwise the reason is the child's own "error", else "no measurement"
        // for a reply without one, else why the child gave no reply.
        if (!measured.is_object() || !measured.contains("holes")) {
            const std::string why = measured.is_object() && measured.contains("error")
                                        ? measured["error"].get<std::string>()
                                        : (reply ? std::string("no measurement") : reason);
            findings.push_back({LevelFinding::Kind::Warning,
                                fmt::format("in a {} window the holes could not be looked at: {}", where, why)});
            continue;
        }
        for (const char* part : {"wall", "mecha"}) {
            // A missing share reads as 0 and is reported, not passed over.
            const float inFree = measured.value(part, 0.0f);
            if (inFree < ShownShare)
                findings.push_back({LevelFinding::Kind::Warning,
                                    fmt::format("the {} is {:.0f} % in the part of a {} window the interface leaves "
                                                "free; the player cannot see all of it",
                                                part, inFree * 100.0f, where)});
        }
        for (std::size_t i = 0; i < measured["holes"].size() && i < file->holes.size(); ++i) {
            const float onScreen = measured["holes"][i]["onScreen"].get<float>();
            const float underPanel = measured["holes"][i]["underPanel"].get<float>();
            // At most one finding a hole and shape, with being off the screen tested first: a hole
            // 40 % in view is reported for that, whatever the panel covers. Exactly half in view
            // passes this test, while exactly half covered is reported by the next.
            if (onScreen < HiddenShare)
                findings.push_back({LevelFinding::Kind::Warning,
                                    fmt::format("holes[{}] at x = {} is mostly off the screen in a {} window ({:.0f} % "
                                                "in view); move it closer to the wall or add a camera target",
                                                i, file->holes[i].position.x, where, onScreen * 100.0f)});
            else if (underPanel >= HiddenShare)
                findings.push_back({LevelFinding::Kind::Warning,
                                    fmt::format("holes[{}] at x = {} is {:.0f} % under the weapon panel in a {} "
                                                "window; the player cannot see it pay",
                                                i, file->holes[i].position.x, underPanel * 100.0f, where)});
        }
    }
    return findings;
}

}  // namespace Ferrox
