/*
 * Registers the boot scene and builds its object tree from the parsed configuration. Register
 * hands the scene manager a parser and a builder, and the parser's result is what Build receives.
 * Build hangs every object under one root and gives the components their settings, but starts no
 * game flow itself. That is left to GameStart, which finds the components at its own start and
 * sets them up in order, so whatever they need from configuration has to be assigned here.
 */
#include "flow/FirstScene.h"

#include <optional>
#include <string>
#include <utility>

#include "core/GameEventSystem.h"
#include "data/db/LocalDb.h"
#include "flow/FirstSceneConfig.h"
#include "flow/SavePoints.h"
#include "flow/GameStart.h"
#include "flow/LevelsController.h"
#include "framework/debug/DM.h"
#include "framework/debug/DebuggerComponent.h"
#include "framework/debug/KelmRuntime.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Resources.h"
#include "platform/ui/Canvas.h"
#include "progression/UpgradesController.h"
#include "services/AdController.h"
#include "services/Advertisement.h"
#include "services/Analytics.h"
#include "services/AnalyticsController.h"
#include "services/CorvaneRemoteConfigComponent.h"
#include "services/InternetConnectionChecker.h"
#include "services/InternetConnectionController.h"
#include "services/MobileNotificationsComponent.h"
#include "services/NoInternetOverlay.h"
#include "ui/ScreensController.h"
#include "widgets/OverlayController.h"

namespace Ferrox {

namespace {

// Returns the new object so that a component can be added in the same expression. Going through
// here puts the object under the root, and with it among what GameStart keeps across scene loads.
Veltra::SceneObject& Child(Veltra::Scene& scene, std::string name, Veltra::SceneObject& root) {
    Veltra::SceneObject& object = scene.CreateObject(std::move(name));
    object.SetParent(&root, false);
    return object;
}

// A missing resource gives an empty list instead of stopping the build. GameReadiness reports such
// a list as a problem, because it has no entry for the bullets and coins.
ObjectPool::PooledObjectsInfo PoolList() {
    const std::string_view path = ObjectPool::ObjectPooler::ConfigurationResourcePath;
    const std::optional<std::string> text = Veltra::Resources::LoadText(path);
    return text ? ObjectPool::PooledObjectsInfo::FromText(*text, path) : ObjectPool::PooledObjectsInfo{};
}

// Analytics first: it asks for the SDK's start-up when it is made. The ads are made in the
// same frame, so they are listening before that start-up can complete (a frame later at
// the soonest).
void AddServices(Veltra::Scene& scene, Veltra::SceneObject& root) {
    Child(scene, "Analytics", root).AddComponent<Analytics>();
    // Without usable settings there is no ad layer at all, as the error says: AdController
    // then fails each request at once (no reward, no interstitial) rather than an SDK
    // starting on an empty key.
    if (std::optional<AdvertisementSettings> settings = AdvertisementSettings::Load()) {
        Veltra::SceneObject& ads = Child(scene, "Advertisement", root);
        // The object stays inactive until the settings are assigned, so the component never
        // becomes active without them.
        ads.SetActive(false);
        ads.AddComponent<Advertisement>().settings = *settings;
        ads.SetActive(true);
    }
    Child(scene, "AdController", root).AddComponent<AdController>();
    Child(scene, "AnalyticsController", root).AddComponent<AnalyticsController>();

    Veltra::Canvas& noInternet = NoInternetOverlay::Build(scene);
    // The overlay builds its own canvas in the scene, so it is moved under the root by hand to
    // persist with the checker that refers to it.
    noInternet.GetSceneObject().SetParent(&root, false);
    Child(scene, "InternetConnectionChecker", root).AddComponent<InternetConnectionChecker>().canvas = noInternet;
    Child(scene, "InternetConnectionController", root).AddComponent<InternetConnectionController>();

    auto& reminders = Child(scene, "MobileNotifications", root).AddComponent<MobileNotificationsComponent>();
    // Without settings the component still exists but Apply is not called, so it keeps the values
    // it was made with.
    if (std::optional<MobileNotificationsSettings> settings = MobileNotificationsSettings::Load()) {
        reminders.Apply(*settings);
    }
    Child(scene, "RemoteConfig", root).AddComponent<CorvaneRemoteConfigComponent>();
}

// GameStart looks for the DM instance when it sets up the data and adds its coin buttons there.
// With no DM it skips them and the boot goes on.
void AddDebugTools(Veltra::Scene& scene, Veltra::SceneObject& root) {
    Child(scene, "DM", root).AddComponent<General::DM>();
    Child(scene, "Debugger", root).AddComponent<General::DebuggerComponent>();
    Child(scene, "Kelm", root).AddComponent<General::KelmRuntime>();
}

}  // namespace

void FirstScene::Register(Veltra::SceneManager& scenes) {
    // The parser passes no file reader of its own, so FromText falls back on its empty default.
    // Build runs with the configuration the parser returned.
    scenes.Register<FirstSceneConfig>(
        SceneName, Veltra::Resources::PathOf(FirstSceneConfig::ResourcePath, Veltra::Resources::DefaultExtension),
        [](const std::string& text, std::string& error) { return FirstSceneConfig::FromText(text, error); },
        [](Veltra::Scene& scene, const FirstSceneConfig& config) { Build(scene, config); });
}

void FirstScene::Build(Veltra::Scene& scene, const FirstSceneConfig& config) {
    Veltra::SceneObject& root = scene.CreateObject(RootName);
    Child(scene, "GameEventSystem", root).AddComponent<GameEventSystem>();
    Child(scene, "LocalDb", root).AddComponent<LocalDb>();
    Child(scene, "SavePoints", root).AddComponent<SavePoints>();
    // The names have to be in place before GameStart calls Setup on this controller, since that
    // call loads the first level.
    Child(scene, "LevelsController", root).AddComponent<LevelsController>().levelScenesNames = config.levelScenesNames;
    Child(scene, "UpgradesController", root).AddComponent<UpgradesController>().upgradesConfig =
        Mecha::UpgradesConfig::Load();

    Veltra::SceneObject& overlay = Child(scene, "Overlay", root);
    Veltra::Canvas& canvas = overlay.AddComponent<Veltra::Canvas>();
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    // The order is 20, so a level canvas that should lie beneath the overlay needs a lower number.
    canvas.SetSortOrder(OverlaySortOrder);
    overlay.AddComponent<OverlayController>();
    auto& screens = Child(scene, "ScreensController", root).AddComponent<ScreensController>();
    // Loaded before the screens, because ScreensConfig::Load takes the buttons' configuration as
    // its argument.
    screens.buttonsResultConfig = ButtonsResultConfig::Load();
    screens.screensConfig = ScreensConfig::Load(screens.buttonsResultConfig);

    Child(scene, std::string(ObjectPool::ObjectPooler::SceneObjectName), root)
        .AddComponent<ObjectPool::ObjectPooler>()
        .pooledObjectsInfo = PoolList();
    AddServices(scene, root);
    AddDebugTools(scene, root);
    // Must be a direct child of the root: GameStart marks its own parent as persistent, so under a
    // deeper object only that branch would outlive the scene load.
    Child(scene, "GameStart", root).AddComponent<GameStart>();
}

}  // namespace Ferrox
