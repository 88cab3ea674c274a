#pragma once
// The engine: owns time, input, random numbers, scenes, templates, routines and
// the application's information, and runs one frame at a time in a fixed order
// (Engine.cpp, StepFrame).
//
// One engine exists at a time; game code reaches it through Engine::Current().

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/ads/IAdMediationSdk.h"
#include "platform/analytics/ICorvaneSdk.h"
#include "platform/analytics/ITallymarkSdk.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/debug/DebugMenu.h"
#include "platform/input/Input.h"
#include "platform/network/IPingService.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/system/ApplicationInfo.h"
#include "platform/system/Settings.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace Veltra {

class InputSource;

struct EngineOptions {
    // Where the game keeps its files; empty: resolved from the environment.
    std::filesystem::path dataPath;
    std::uint64_t seed = Random::DefaultSeed;
    // Report a phone platform, as a phone build would. The setting MobilePlatformKey
    // (a whole number, 1: phone) in the data folder's settings asks for it too.
    bool mobilePlatform = false;
    // Switch the debug menu on; the setting DebugMenuKey (1) does too.
    bool debugMenu = false;
};

class Engine {
public:
    // The name of the settings file in the data folder.
    static constexpr const char* SettingsFileName = "settings.json";
    // Settings read when the engine is made.
    static constexpr const char* MobilePlatformKey = "application.mobile_platform";
    static constexpr const char* DebugMenuKey = "debug.menu";
    // The dependency check's outcome by name ("Available", "UnavailableMissing", ...).
    static constexpr const char* DependencyStatusKey = "corvane.dependency_status";

    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists now. Asserts when there is none.
    static Engine& Current();
    static bool Exists();

    Time& GetTime() { return time_; }
    Input& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    World& GetWorld() { return world_; }
    SceneManager& GetScenes() { return scenes_; }
    TemplateLibrary& GetTemplates() { return templates_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    PhysicsWorld& GetPhysics() { return *physics_; }
    TweenManager& GetTweens() { return *tweens_; }
    // The on-screen interface: canvases, pointer routing and the interface's drawing.
    UiSystem& GetInterface() { return *interface_; }
    ApplicationInfo& GetApplication() { return application_; }
    // Opened from the data folder on first use.
    Settings& GetSettings();

    // Work posted from other threads, run at the frame's routine point.
    MainThreadQueue& GetMainThread() { return mainThread_; }
    // The analytics SDKs, made on first use: the stand-ins, recording into the data folder.
    ICorvaneSdk& GetCorvane();
    ITallymarkSdk& GetTallymark();
    // Test seam: puts another SDK in place of the stand-in.
    void SetCorvane(std::unique_ptr<ICorvaneSdk> sdk) { corvane_ = std::move(sdk); }
    // The ping facility, made on first use: the stand-in, its outcome read from the
    // settings (PingOutcome) at each ping.
    IPingService& GetPing();
    // Test seam: puts another ping facility in place of the stand-in.
    void SetPing(std::unique_ptr<IPingService> ping) { ping_ = std::move(ping); }

    // The local-notification service, made on first use: the stand-in, keeping its
    // schedule in the data folder. Due notifications are delivered at each frame's start.
    ILocalNotifications& GetNotifications();
    // Test seam: puts another service in place of the stand-in.
    void SetNotifications(std::unique_ptr<ILocalNotifications> service) { notifications_ = std::move(service); }

    // The ad-mediation SDK, made on first use: the stand-in, behaving as the settings say
    // (AdStandInSettings) and advanced on each frame's unscaled time.
    IAdMediationSdk& GetAds();
    // Test seam: puts another SDK in place of the stand-in.
    void SetAds(std::unique_ptr<IAdMediationSdk> sdk) { ads_ = std::move(sdk); }

    // The debug menu's rows and state, drawn by the windowed runner's panel.
    DebugMenu& GetDebugMenu() { return debugMenu_; }

    // Where input comes from; nullptr: no input. The source must outlive its use.
    void SetInputSource(InputSource* source) { inputSource_ = source; }

    // Runs one frame that lasted deltaSeconds of real time.
    void StepFrame(float deltaSeconds);

    // Sent to the background (true) or back (false). Going to the background
    // also saves the settings, as a phone may end the game without another word.
    void SendApplicationPause(bool paused);
    // Asks the loop to end after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Application quit: tells every component, saves the settings and destroys
    // every scene. Runs once; the destructor calls it too.
    void Shutdown();

private:
    static Engine* current_;

    Time time_;
    // Before the SDKs, whose workers post into it until they are joined.
    MainThreadQueue mainThread_;
    Input input_;
    Random random_;
    RoutineScheduler routines_;
    // Declared before the world so that they outlive it: the last calls of
    // bodies and tweened components reach them while the world is torn down.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiSystem> interface_;
    World world_;
    SceneManager scenes_;
    TemplateLibrary templates_;
    ApplicationInfo application_;
    DebugMenu debugMenu_;
    std::unique_ptr<Settings> settings_;
    // Last, so that their workers are joined before anything they report to goes.
    std::unique_ptr<ICorvaneSdk> corvane_;
    std::unique_ptr<ITallymarkSdk> tallymark_;
    std::unique_ptr<IPingService> ping_;
    std::unique_ptr<ILocalNotifications> notifications_;
    std::unique_ptr<IAdMediationSdk> ads_;
    InputSource* inputSource_ = nullptr;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace Veltra
