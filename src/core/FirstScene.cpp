/*
 * Registers the game's first scene and builds it from its parsed configuration. Register ties the
 * scene name to a resource path, a parser and a builder. The builder passes on to Build, which
 * hangs one child object per service under a single root: event bus, local database, level and
 * upgrade controllers, overlay canvas, object pooler and starter.
 */
#include "core/FirstScene.h"

#include <optional>
#include <string>
#include <utility>

#include "core/FirstSceneConfig.h"
#include "core/GameEventSystem.h"
#include "core/GameStart.h"
#include "core/LevelsController.h"
#include "data/db/LocalDb.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Resources.h"
#include "platform/ui/Canvas.h"
#include "progression/UpgradesController.h"
#include "ui/OverlayController.h"

namespace Ferrox {

namespace {

Veltra::SceneObject& Child(Veltra::Scene& scene, std::string name, Veltra::SceneObject& root) {
    Veltra::SceneObject& object = scene.CreateObject(std::move(name));
    object.SetParent(&root, false);
    return object;
}

ObjectPool::PooledObjectsInfo PoolList() {
    // A pool resource that cannot be loaded gives an empty list instead of stopping the build. The
    // path goes to FromText along with the text.
    const std::string_view path = ObjectPool::ObjectPooler::ConfigurationResourcePath;
    const std::optional<std::string> text = Veltra::Resources::LoadText(path);
    return text ? ObjectPool::PooledObjectsInfo::FromText(*text, path) : ObjectPool::PooledObjectsInfo{};
}

}  // namespace

void FirstScene::Register(Veltra::SceneManager& scenes) {
    scenes.Register<FirstSceneConfig>(
        SceneName, Veltra::Resources::PathOf(FirstSceneConfig::ResourcePath, Veltra::Resources::DefaultExtension),
        [](const std::string& text, std::string& error) { return FirstSceneConfig::FromText(text, error); },
        [](Veltra::Scene& scene, const FirstSceneConfig& config) { Build(scene, config); });
}

void FirstScene::Build(Veltra::Scene& scene, const FirstSceneConfig& config) {
    Veltra::SceneObject& root = scene.CreateObject(RootName);
    Child(scene, "GameEventSystem", root).AddComponent<GameEventSystem>();
    Child(scene, "LocalDb", root).AddComponent<LocalDb>();
    // levelScenesNames is filled once AddComponent has returned, so nothing that runs inside
    // AddComponent can read the configured names. The same holds for upgradesConfig and
    // pooledObjectsInfo below.
    Child(scene, "LevelsController", root).AddComponent<LevelsController>().levelScenesNames = config.levelScenesNames;
    Child(scene, "UpgradesController", root).AddComponent<UpgradesController>().upgradesConfig =
        Mecha::UpgradesConfig::Load();

    Veltra::SceneObject& overlay = Child(scene, "Overlay", root);
    Veltra::Canvas& canvas = overlay.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(OverlaySortOrder);
    overlay.AddComponent<OverlayController>();

    Child(scene, std::string(ObjectPool::ObjectPooler::SceneObjectName), root)
        .AddComponent<ObjectPool::ObjectPooler>()
        .pooledObjectsInfo = PoolList();
    // GameStart comes last, so the bus, database, controllers, overlay and pooler already exist
    // when it is added.
    Child(scene, "GameStart", root).AddComponent<GameStart>();
}

}  // namespace Ferrox
