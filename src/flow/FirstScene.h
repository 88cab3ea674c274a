#pragma once
// The first scene: the game's persistent components under one root, "Game", which the boot
// component keeps alive across scene loads.
//
//     Game
//       GameEventSystem   the event bus (first, so it is registered before anyone asks)
//       LocalDb           the game database
//       SavePoints        saves after each purchase and reward
//       LevelsController  the level flow, with the configuration's scene list
//       UpgradesController  the upgrades, with their configuration file
//       Overlay           a screen-space canvas with the OverlayController, above the
//                         level's crosshair canvas; the screens are made under it
//       ScreensController the screen of each game state, with its configuration files
//       ObjectPooler      the pool, from the pool list resource
//       Analytics, Advertisement, AdController, AnalyticsController
//                         the analytics start-up and wrapper, the ad layer (only with a
//                         usable ad file) and its controller, the analytics controller
//       NoInternetOverlay, InternetConnectionChecker, InternetConnectionController
//                         the connection check, its blocking overlay and the game's side
//       MobileNotifications, RemoteConfig
//                         the reminders, and remote configuration's place
//       DM, Debugger, Kelm the debug menu (off unless switched on), the on-device log and
//                         the four-finger hold
//       GameStart         the boot component, which sets the others up at start
//
// The scene is registered with its configuration file as its data, so a broken file stops
// the load with the reason and nothing of the game starts.

namespace Veltra {
class Scene;
class SceneManager;
}  // namespace Veltra

namespace Ferrox {

struct FirstSceneConfig;

class FirstScene {
public:
    static constexpr const char* SceneName = "Game";
    static constexpr const char* RootName = "Game";
    // Above the crosshair canvas of a level, whose touch area covers the whole screen.
    static constexpr int OverlaySortOrder = 20;

    FirstScene() = delete;

    static void Register(Veltra::SceneManager& scenes);
    static void Build(Veltra::Scene& scene, const FirstSceneConfig& config);
};

}  // namespace Ferrox
