/*
 * Adds what a built level scene needs to be played. AddTo looks up the wall's controller, the view
 * point and the tutorial by type, then creates the player loader, session manager, crosshair
 * canvas and camera around them. Last it creates the Level and gives it the collected members and
 * the file's destruction target. The camera is framed from the wall's cubes, so they must be in
 * the scene before AddTo is called.
 */
#include "core/LevelSessionBuilder.h"

#include <algorithm>
#include <string>

#include "combat/CrosshairController.h"
#include "combat/PlayerLoader.h"
#include "combat/SessionManager.h"
#include "core/Level.h"
#include "core/Tutorial.h"
#include "destruction/CubeViewPoint.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWallData.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"

namespace Ferrox {

namespace {

// The first component of the type in the scene, roots in order, each root's tree depth first.
template <typename T>
T* FindInScene(const Veltra::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.GetRoot(i).GetComponentInChildren<T>(true)) return found;
    }
    // Not an error: the handle filled from this stays empty, and Level skips that member.
    return nullptr;
}

// Returns the new object's RectTransform rather than the object, since callers lay it out first
// and reach the object through GetSceneObject to add more components.
Veltra::RectTransform& Element(Veltra::Scene& scene, const char* name, Veltra::SceneObject& parent) {
    Veltra::SceneObject& object = scene.CreateObject(name);
    object.SetParent(&parent, false);
    return object.AddComponent<Veltra::RectTransform>();
}

// The crosshair starts in the middle of the screen; the touch area under it takes every finger.
Weapons::CrosshairController& AddCrosshair(Veltra::Scene& scene) {
    Veltra::SceneObject& root = scene.CreateObject(LevelSessionBuilder::CrosshairCanvasName);
    Veltra::Canvas& canvas = root.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(LevelSessionBuilder::CrosshairSortOrder);

    Veltra::RectTransform& area = Element(scene, "TouchArea", root);
    area.Stretch();
    // Zero alpha keeps the full-screen area invisible while it still has an image.
    area.GetSceneObject().AddComponent<Veltra::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Veltra::TouchArea& touchArea = area.GetSceneObject().AddComponent<Veltra::TouchArea>();

    Veltra::RectTransform& crosshair = Element(scene, "Crosshair", root);
    crosshair.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    crosshair.SetPivot({0.5f, 0.5f});
    crosshair.SetSizeDelta({LevelSessionBuilder::CrosshairSize, LevelSessionBuilder::CrosshairSize});
    // Anchored to the corner at 0, 0, so the position counts from there: 640 and 360 are half of
    // the 1280 by 720 reference resolution.
    crosshair.SetAnchoredPosition({640.0f, 360.0f});
    Veltra::Image& mark = crosshair.GetSceneObject().AddComponent<Veltra::Image>();
    mark.SetColor({1.0f, 0.25f, 0.2f, 0.9f});
    // The mark lies over the touch area and would otherwise take the touches that land on it.
    mark.SetRaycastTarget(false);

    auto& controller = root.AddComponent<Weapons::CrosshairController>();
    controller.canvas = canvas;
    controller.crosshairRect = crosshair;
    controller.touchArea = touchArea;
    return controller;
}

// Frames the wall's cubes and the mecha's place beside it, seen straight from the side.
void AddCamera(Veltra::Scene& scene, const DestructionController* wall, Veltra::SceneObject* spawn) {
    Veltra::SceneObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Veltra::Light>();
    sun.GetTransform().SetRotation(Veltra::Quaternion::Euler(50.0f, 35.0f, 0.0f));

    Veltra::SceneObject& camera = scene.CreateObject(LevelSessionBuilder::CameraName);
    camera.AddComponent<Veltra::Camera>();
    auto& rig = camera.AddComponent<Veltra::CameraRig>();
    rig.SetPadding(1.0f);
    // Four corners stand for the wall: a rig with a target per cube would weigh thousands each frame.
    if (wall && wall->GetSceneObject().ChildCount() > 0) {
        const Veltra::SceneObject& root = wall->GetSceneObject();
        // The box starts at the first cube, not at zero, which would stretch it to the origin for
        // a wall standing elsewhere. It is measured once, so cubes that move later do not shift
        // the frame.
        Veltra::Vector3 low = root.GetChild(0).GetTransform().Position();
        Veltra::Vector3 high = low;
        for (std::size_t i = 1; i < root.ChildCount(); ++i) {
            const Veltra::Vector3 at = root.GetChild(i).GetTransform().Position();
            low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
        }
        Veltra::SceneObject& frame = scene.CreateObject("ViewFrame");
        for (int corner = 0; corner < 4; ++corner) {
            Veltra::SceneObject& point = scene.CreateObject("Corner");
            point.SetParent(&frame, false);
            // Bit 0 of the corner number picks the x side and bit 1 the y side. For cubes spanning
            // 0 to 9 in x and 0 to 4 in y, corners 0 to 3 are (0, 0), (9, 0), (0, 4) and (9, 4),
            // all at the lowest z.
            point.GetTransform().SetPosition({(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, low.z});
            rig.AddTarget(point, 1.0f, 0.5f);
        }
    }
    // The mecha stands up to a few units tall above its spawn point.
    if (spawn) rig.AddTarget(*spawn, 1.0f, 4.0f);
    // Must follow the last AddTarget, so that the rig snaps to the wall and the spawn point
    // together.
    rig.SnapToTargets();
}

}  // namespace

Level& LevelSessionBuilder::AddTo(Veltra::Scene& scene, const LevelWallData& data) {
    LevelObjects members;
    members.destructionController = FindInScene<DestructionController>(scene);
    members.cubeViewPoint = FindInScene<CubeViewPoint>(scene);
    members.tutorial = FindInScene<Tutorial>(scene);

    Veltra::SceneObject* spawn = scene.FindRoot(LevelStage::SpawnPointName);
    // A scene without a spawn point gets a new object of that name for the loader. spawn itself
    // stays null, so AddCamera does not frame that object.
    Veltra::SceneObject& loaderObject = spawn ? *spawn : scene.CreateObject(LevelStage::SpawnPointName);
    members.playerLoader = loaderObject.AddComponent<Weapons::PlayerLoader>();
    members.sessionManager = scene.CreateObject("Session").AddComponent<Weapons::SessionManager>();
    members.crosshairController = AddCrosshair(scene);
    AddCamera(scene, members.destructionController.Get(), spawn);

    Level& level = scene.CreateObject(ObjectName).AddComponent<Level>();
    level.levelObjects = members;
    // Must be in place before Level::Setup, which hands it to the destruction controller. Setup is
    // not called here.
    level.targetDestructionPercent = data.file.targetDestructionPercent;
    return level;
}

}  // namespace Ferrox
