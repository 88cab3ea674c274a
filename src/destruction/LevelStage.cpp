#include "destruction/LevelStage.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "destruction/CameraTargetPoint.h"
#include "destruction/CubeHoleManager.h"
#include "destruction/FloorPieces.h"
#include "destruction/LevelWall.h"
#include "destruction/LevelWallSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox {

namespace {

using Veltra::Vector3;

struct Extent {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    float maxY = std::numeric_limits<float>::lowest();
};

// The wall's cubes are its root's children; their centres span the wall.
Extent ExtentOf(const Veltra::SceneObject& root) {
    Extent extent;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Vector3 position = root.GetChild(i).GetTransform().Position();
        extent.minX = std::min(extent.minX, position.x);
        extent.maxX = std::max(extent.maxX, position.x);
        extent.minY = std::min(extent.minY, position.y);
        extent.maxY = std::max(extent.maxY, position.y);
    }
    if (root.ChildCount() == 0) extent = {0.0f, 0.0f, 0.0f, 0.0f};
    return extent;
}

FloorPieces::Rect OpeningOf(const LevelHole& hole) {
    const float halfWidth = hole.size.x * 0.5f;
    const float halfDepth = hole.size.z * 0.5f;
    return {hole.position.x - halfWidth, hole.position.x + halfWidth, hole.position.z - halfDepth,
            hole.position.z + halfDepth};
}

std::shared_ptr<Veltra::Material> Plain(const char* name, const Veltra::Color& color) {
    return std::make_shared<Veltra::Material>(name, color);
}

// A box from its centre and size, drawn, and colliding unless it is only for the eye.
Veltra::SceneObject& Box(Veltra::Scene& scene, const char* name, Veltra::SceneObject& parent, const Vector3& centre,
                         const Vector3& size, const std::shared_ptr<Veltra::Material>& material, bool collides = true) {
    Veltra::SceneObject& box = scene.CreateObject(name);
    box.SetParent(&parent, false);
    box.GetTransform().SetPosition(centre);
    box.GetTransform().SetLocalScale(size);
    box.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    box.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(material);
    if (collides) box.AddComponent<Veltra::BoxCollider>();
    return box;
}

class StageBuilder {
public:
    StageBuilder(Veltra::Scene& scene, const Veltra::SceneObject& wallRoot, const LevelFile& file)
        : scene_(scene), file_(file), extent_(ExtentOf(wallRoot)) {
        // Cubes are unit cubes: the wall's bottom face is half a unit below the lowest centre.
        floorTop_ = extent_.minY - 0.5f;
        spawn_ = file_.spawnPoint ? file_.spawnPoint->ToVector3()
                                  : Vector3{extent_.minX - 0.5f - LevelStage::SpawnDistance, floorTop_, 0.0f};
    }

    void Build() {
        BuildFloor();
        BuildHoles();
        Point(LevelStage::SpawnPointName, spawn_);
        Point(LevelStage::CrosshairPointName, file_.crosshair ? file_.crosshair->ToVector3()
                                                              : Vector3{(extent_.minX + extent_.maxX) * 0.5f,
                                                                        (extent_.minY + extent_.maxY) * 0.5f, 0.0f});
        BuildCameraTargets();
    }

private:
    FloorPieces::Rect FloorRect() const {
        float left = extent_.minX - 0.5f - file_.floor.margin;
        float right = extent_.maxX + 0.5f + file_.floor.margin;
        left = std::min(left, spawn_.x - LevelStage::EndRoom);
        for (const LevelHole& hole : file_.holes) {
            const FloorPieces::Rect opening = OpeningOf(hole);
            left = std::min(left, opening.x0 - LevelStage::EndRoom);
            right = std::max(right, opening.x1 + LevelStage::EndRoom);
        }
        const float halfDepth = file_.floor.depth * 0.5f;
        return {left, right, -halfDepth, halfDepth};
    }

    void BuildFloor() {
        std::vector<FloorPieces::Rect> openings;
        for (const LevelHole& hole : file_.holes) openings.push_back(OpeningOf(hole));
        Veltra::SceneObject& floor = scene_.CreateObject(LevelStage::FloorName);
        const Veltra::Color color =
            LevelWallSettings::ParseColor(file_.floor.color).value_or(Veltra::Color{0.55f, 0.53f, 0.5f, 1.0f});
        const auto material = Plain("Floor", color);
        const float y = floorTop_ - LevelStage::FloorThickness * 0.5f;
        const FloorPieces::Rect whole = FloorRect();
        for (const FloorPieces::Rect& piece : FloorPieces::Cut(whole, openings))
            Box(scene_, LevelStage::FloorPieceName, floor,
                {(piece.x0 + piece.x1) * 0.5f, y, (piece.z0 + piece.z1) * 0.5f},
                {piece.Width(), LevelStage::FloorThickness, piece.Depth()}, material);
        BuildGround(whole, color);
    }

    // The earth under the floor's front edge, drawn only: a tall window (a phone held
    // upright) sees far below the floor, and should see ground there, not sky. Only its
    // front face ever shows, so one thin plate does; the floor above hides the rest.
    void BuildGround(const FloorPieces::Rect& whole, const Veltra::Color& floorColor) {
        Veltra::SceneObject& ground = scene_.CreateObject(LevelStage::GroundName);
        const float depth = whole.Width() * LevelStage::GroundDepthPerWidth;
        const float top = floorTop_ - LevelStage::FloorThickness;
        const Veltra::Color earth{floorColor.r * 0.62f, floorColor.g * 0.58f, floorColor.b * 0.55f, 1.0f};
        // As far out to the sides as it goes down: a wide window beside a narrow floor sees
        // earth past the floor's ends too.
        Box(scene_, "GroundFront", ground,
            {(whole.x0 + whole.x1) * 0.5f, top - depth * 0.5f, whole.z0 + LevelStage::GroundThickness * 0.5f},
            {whole.Width() + 2.0f * depth, depth, LevelStage::GroundThickness}, Plain("Ground", earth), false);
    }

    void BuildHoles() {
        Veltra::SceneObject& root = scene_.CreateObject(LevelStage::HolesName);
        root.AddComponent<CubeHoleManager>().cubeCost = file_.cubeCost;
        const auto pit = Plain("Pit", {0.12f, 0.11f, 0.13f, 1.0f});
        const auto rim = Plain("HoleRim", {0.95f, 0.72f, 0.12f, 1.0f});
        for (const LevelHole& hole : file_.holes) BuildHole(root, hole, pit, rim);
    }

    // The pit: four walls and a bottom under the opening, so that money lands where it
    // shows; the trigger fills the band just under the floor.
    void BuildHole(Veltra::SceneObject& root, const LevelHole& hole, const std::shared_ptr<Veltra::Material>& pit,
                   const std::shared_ptr<Veltra::Material>& rim) {
        constexpr float Wall = 0.5f;
        const float underside = floorTop_ - LevelStage::FloorThickness;
        const float bottom = underside - LevelStage::PitDepth;
        const float x = hole.position.x;
        const float z = hole.position.z;
        const float w = hole.size.x;
        const float d = hole.size.z;
        const float wallY = (floorTop_ + bottom) * 0.5f;
        const float wallHeight = floorTop_ - bottom;

        Veltra::SceneObject& object = scene_.CreateObject("Hole");
        object.SetParent(&root, false);
        object.GetTransform().SetPosition({x, underside - LevelStage::TriggerHeight * 0.5f, z});
        auto& trigger = object.AddComponent<Veltra::BoxCollider>();
        trigger.SetSize({w, LevelStage::TriggerHeight, d});
        trigger.SetTrigger(true);
        object.AddComponent<CubeHole>().Configure(hole);

        Box(scene_, "PitBottom", object, {x, bottom - Wall * 0.5f, z}, {w + 2.0f * Wall, Wall, d + 2.0f * Wall}, pit);
        Box(scene_, "PitWall", object, {x - (w + Wall) * 0.5f, wallY, z}, {Wall, wallHeight, d}, pit);
        Box(scene_, "PitWall", object, {x + (w + Wall) * 0.5f, wallY, z}, {Wall, wallHeight, d}, pit);
        Box(scene_, "PitWall", object, {x, wallY, z - (d + Wall) * 0.5f}, {w + 2.0f * Wall, wallHeight, Wall}, pit);
        Box(scene_, "PitWall", object, {x, wallY, z + (d + Wall) * 0.5f}, {w + 2.0f * Wall, wallHeight, Wall}, pit);
        // A painted frame on the floor round the opening, so the hole shows from the side:
        // drawn only, not in the way of a cube rolling in.
        constexpr float Rim = 0.4f;
        constexpr float Paint = 0.04f;
        const float rimY = floorTop_ + Paint * 0.5f;
        Box(scene_, "HoleRim", object, {x - (w + Rim) * 0.5f, rimY, z}, {Rim, Paint, d + 2.0f * Rim}, rim, false);
        Box(scene_, "HoleRim", object, {x + (w + Rim) * 0.5f, rimY, z}, {Rim, Paint, d + 2.0f * Rim}, rim, false);
        Box(scene_, "HoleRim", object, {x, rimY, z - (d + Rim) * 0.5f}, {w, Paint, Rim}, rim, false);
        Box(scene_, "HoleRim", object, {x, rimY, z + (d + Rim) * 0.5f}, {w, Paint, Rim}, rim, false);
    }

    void Point(const char* name, const Vector3& position) {
        scene_.CreateObject(name).GetTransform().SetPosition(position);
    }

    void BuildCameraTargets() {
        Veltra::SceneObject& root = scene_.CreateObject(LevelStage::CameraTargetsName);
        if (!file_.cameraTargets.empty()) {
            for (const LevelCameraTarget& target : file_.cameraTargets)
                Target(root, target.position.ToVector3(), target.weight, target.radius);
            return;
        }
        // Kept in view with no pull of their own (weight 0): the wall's corners, the room
        // for the mecha and each hole (where the money goes matters to the aim) ...
        std::vector<std::pair<Vector3, float>> frame{{{extent_.minX - 0.5f, floorTop_, 0.0f}, 1.0f},
                                                     {{extent_.maxX + 0.5f, extent_.maxY + 0.5f, 0.0f}, 1.0f},
                                                     {spawn_ + Vector3{0.0f, 2.0f, 0.0f}, 4.0f}};
        for (const LevelHole& hole : file_.holes)
            frame.push_back(
                {{hole.position.x, floorTop_, hole.position.z}, std::max(hole.size.x, hole.size.z) * 0.5f + 1.0f});
        Extent room;
        for (const auto& [position, radius] : frame) {
            Target(root, position, 0.0f, radius);
            room = {std::min(room.minX, position.x - radius), std::max(room.maxX, position.x + radius),
                    std::min(room.minY, position.y - radius), std::max(room.maxY, position.y + radius)};
        }
        // ... and one pull, at the middle of all of them: the stage as a whole is centred,
        // and nothing beyond it (sky over the wall, earth under the holes) takes room from it.
        Target(root, {(room.minX + room.maxX) * 0.5f, (room.minY + room.maxY) * 0.5f, 0.0f}, 1.0f, 0.0f);
    }

    void Target(Veltra::SceneObject& root, const Vector3& position, float weight, float radius) {
        Veltra::SceneObject& point = scene_.CreateObject("CameraTarget");
        point.SetParent(&root, false);
        point.GetTransform().SetPosition(position);
        auto& target = point.AddComponent<CameraTargetPoint>();
        target.weight = weight;
        target.radius = radius;
    }

    Veltra::Scene& scene_;
    const LevelFile& file_;
    Extent extent_;
    float floorTop_ = 0.0f;
    Vector3 spawn_;
};

}  // namespace

void LevelStage::Build(Veltra::Scene& scene, const LevelWall& wall) {
    Build(scene, wall.GetSceneObject(), wall.File());
}

void LevelStage::Build(Veltra::Scene& scene, const Veltra::SceneObject& wallRoot, const LevelFile& file) {
    Veltra::World::BuildScope scope(Veltra::Engine::Current().GetWorld());
    StageBuilder(scene, wallRoot, file).Build();
}

}  // namespace Ferrox
