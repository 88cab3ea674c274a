/*
 * Completes a built scene with what a playable level needs and hands the collected handles to a
 * new Level. Members the scene already holds are searched for by type, and the rest are created
 * here. The order matters: the camera needs the loader, placing the crosshair needs a camera
 * already framed, and the tutorial needs the crosshair's canvas. Nothing is started here;
 * Level::Setup reads the result later.
 */
#include "flow/LevelSessionBuilder.h"

#include <string>

#include "combat/CameraShake.h"
#include "combat/CombatHudTemplates.h"
#include "combat/CrosshairController.h"
#include "combat/PlayerLoader.h"
#include "combat/SessionManager.h"
#include "destruction/CameraTargetPoint.h"
#include "destruction/CubeHoleManager.h"
#include "destruction/CubeViewPoint.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWallData.h"
#include "flow/Level.h"
#include "flow/LevelCamera.h"
#include "flow/Tutorial.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

namespace Ferrox {

namespace {

// The first component of the type in the scene, roots in order, each root's tree depth first.
template <typename T>
T* FindInScene(const Veltra::Scene& scene) {
    // If the scene holds several of the type, the first one found counts; with none, the null
    // result leaves the member's handle empty.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.GetRoot(i).GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

// The crosshair's canvas, from the combat module's template.
Weapons::CrosshairController* AddCrosshair() {
    Veltra::SceneObject* canvas =
        Veltra::Engine::Current().GetTemplates().Instantiate(Weapons::CombatHudTemplates::CrosshairCanvas);
    // A template that yields no object gives null, and the level is then built without a
    // crosshair.
    return canvas ? canvas->GetComponent<Weapons::CrosshairController>() : nullptr;
}

// Frames the stage's camera targets and the mecha, seen straight from the side, in the part
// of the screen the interface leaves free.
Veltra::Camera& AddCamera(Veltra::Scene& scene, Weapons::PlayerLoader& loader) {
    Veltra::SceneObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Veltra::Light>();
    sun.GetTransform().SetRotation(Veltra::Quaternion::Euler(50.0f, 35.0f, 0.0f));

    Veltra::SceneObject& camera = scene.CreateObject(LevelSessionBuilder::CameraName);
    Veltra::Camera& view = camera.AddComponent<Veltra::Camera>();
    auto& rig = camera.AddComponent<Veltra::CameraRig>();
    rig.SetPadding(1.0f);
    auto& framing = camera.AddComponent<LevelCamera>();
    // Only the loader is handed over, not a mecha: LevelCamera asks it for the current one each
    // frame, so a mecha loaded or changed later is picked up.
    framing.playerLoader = loader;
    if (Veltra::SceneObject* targets = scene.FindRoot(LevelStage::CameraTargetsName)) {
        framing.stageTargets = *targets;
        // LevelCamera::Retarget adds these same points later, but not before its first measurement
        // of a mecha. They are needed now, for the snap below; Retarget clears the list first, so
        // they do not double up.
        for (std::size_t i = 0; i < targets->ChildCount(); ++i) {
            Veltra::SceneObject& point = targets->GetChild(i);
            if (const auto* target = point.GetComponent<CameraTargetPoint>())
                rig.AddTarget(point, target->weight, target->radius);
        }
    }
    // Puts the camera in its framed position during the build, because PlaceCrosshair projects a
    // world point through it right afterwards.
    rig.SnapToTargets();
    // After the rig: its shake goes on top of the rig's framing.
    camera.AddComponent<Weapons::CameraShake>();
    return view;
}

// The crosshair starts over the stage's crosshair point, as the camera shows it.
// The scene is still being built: its camera is not the main camera yet, so it is named here.
void PlaceCrosshair(Veltra::Scene& scene, const Veltra::Camera& camera, Weapons::CrosshairController& crosshair) {
    const Veltra::SceneObject* point = scene.FindRoot(LevelStage::CrosshairPointName);
    Veltra::RectTransform* rect = crosshair.crosshairRect.Get();
    const Veltra::Canvas* canvas = crosshair.canvas.Get();
    // With any of the three missing, the crosshair stays where its template put it.
    if (!point || !rect || !canvas) return;
    const Veltra::Vector3 screen = camera.WorldToScreenPoint(point->GetTransform().Position());
    // Screen pixels are divided by the canvas scale to get canvas units: at a scale of 1.5, pixel
    // (960, 540) becomes (640, 360). A scale of zero or less counts as 1, which avoids dividing by
    // zero.
    const float scale = canvas->ScaleFactorFor(static_cast<float>(Veltra::Screen::Width()),
                                               static_cast<float>(Veltra::Screen::Height()));
    rect->SetAnchoredPosition(Veltra::Vector2{screen.x, screen.y} * (1.0f / (scale > 0.0f ? scale : 1.0f)));
}

void AddTutorial(Veltra::Scene& scene, Veltra::SceneObject& canvas, LevelObjects& members) {
    // A tutorial the scene's builders placed is kept with its settings; one is created only when
    // none was found.
    if (!members.tutorial) {
        members.tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    }
    // Set on a found tutorial as well, since the canvas is made in this builder and did not exist
    // when the scene's own objects were placed.
    members.tutorial->canvasTransform = canvas;
}

}  // namespace

Level& LevelSessionBuilder::AddTo(Veltra::Scene& scene, const LevelWallData& data) {
    LevelObjects members;
    members.destructionController = FindInScene<DestructionController>(scene);
    members.cubeViewPoint = FindInScene<CubeViewPoint>(scene);
    members.tutorial = FindInScene<Tutorial>(scene);

    members.cubeHoleManager = FindInScene<CubeHoleManager>(scene);

    Veltra::SceneObject* spawn = scene.FindRoot(LevelStage::SpawnPointName);
    // A scene without a spawn point gets one under the same name, so there is always an object to
    // carry the loader.
    Veltra::SceneObject& loaderObject = spawn ? *spawn : scene.CreateObject(LevelStage::SpawnPointName);
    members.playerLoader = loaderObject.AddComponent<Weapons::PlayerLoader>();
    members.sessionManager = scene.CreateObject("Session").AddComponent<Weapons::SessionManager>();
    Weapons::CrosshairController* crosshair = AddCrosshair();
    members.crosshairController = crosshair;
    const Veltra::Camera& camera = AddCamera(scene, *members.playerLoader.Get());
    if (crosshair) PlaceCrosshair(scene, camera, *crosshair);
    // A teaching level without a crosshair gets no tutorial set up here, as its hint would have no
    // canvas to show on.
    if (data.file.isTutorial && crosshair) AddTutorial(scene, crosshair->GetSceneObject(), members);

    Level& level = scene.CreateObject(ObjectName).AddComponent<Level>();
    // The settings are filled in after the component is added, which is early enough because Level
    // reads them from Setup on, and LevelsController calls that once the active scene has changed.
    level.levelObjects = members;
    // The level file's values replace the defaults in Level, 95 percent and 2 seconds.
    level.targetDestructionPercent = data.file.targetDestructionPercent;
    level.endByAmmoDelay = data.file.endByAmmoDelay;
    return level;
}

}  // namespace Ferrox
