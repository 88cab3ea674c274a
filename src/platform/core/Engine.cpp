#include "platform/core/Engine.h"

#include <cassert>
#include <optional>
#include <string>

#include "platform/ads/AdMediationStandIn.h"
#include "platform/analytics/CorvaneStandIn.h"
#include "platform/analytics/TallymarkStandIn.h"
#include "platform/network/PingStandIn.h"
#include "platform/notifications/LocalNotificationsStandIn.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Log.h"
#include "platform/system/Storage.h"
#include "platform/window/Screen.h"

namespace Veltra {

Engine* Engine::current_ = nullptr;

Engine::Engine(const EngineOptions& options)
    : random_(options.seed),
      routines_(time_),
      physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>()),
      interface_(std::make_unique<UiSystem>()),
      world_(routines_),
      scenes_(world_),
      templates_(world_),
      application_(options.dataPath.empty() ? DataFolder::ResolveFromEnvironment() : options.dataPath) {
    assert(!current_ && "Engine: only one engine may exist at a time");
    current_ = this;
    // The settings file is only opened here when there is one, so a first run writes nothing.
    const bool hasSettings = Storage::Exists(application_.DataPath() / SettingsFileName);
    application_.SetMobilePlatform(options.mobilePlatform ||
                                   (hasSettings && GetSettings().GetInt(MobilePlatformKey) == 1));
    debugMenu_.SetAvailable(options.debugMenu || (hasSettings && GetSettings().GetInt(DebugMenuKey) == 1));
}

Engine::~Engine() {
    Shutdown();
    current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ && "Engine::Current(): no engine exists; create one first");
    return *current_;
}

bool Engine::Exists() { return current_ != nullptr; }

Settings& Engine::GetSettings() {
    if (!settings_) settings_ = std::make_unique<Settings>(application_.DataPath() / SettingsFileName);
    return *settings_;
}

ICorvaneSdk& Engine::GetCorvane() {
    if (!corvane_) {
        const std::string name = GetSettings().GetString(DependencyStatusKey, "Available");
        const std::optional<DependencyStatus> status = ParseDependencyStatus(name);
        if (!status)
            Log::Warning("Engine: unknown " + std::string(DependencyStatusKey) + " '" + name + "'; using Available.");
        corvane_ = std::make_unique<CorvaneStandIn>(application_.DataPath() / CorvaneStandIn::EventFileName,
                                                    status.value_or(DependencyStatus::Available));
    }
    return *corvane_;
}

ITallymarkSdk& Engine::GetTallymark() {
    if (!tallymark_)
        tallymark_ = std::make_unique<TallymarkStandIn>(application_.DataPath() / TallymarkStandIn::EventFileName);
    return *tallymark_;
}

IPingService& Engine::GetPing() {
    if (!ping_) {
        ping_ = std::make_unique<PingStandIn>(
            time_, [this](std::string_view) { return PingOutcome::FromSettings(GetSettings()); });
    }
    return *ping_;
}

ILocalNotifications& Engine::GetNotifications() {
    if (!notifications_) {
        notifications_ = std::make_unique<LocalNotificationsStandIn>(
            application_.DataPath() / LocalNotificationsStandIn::FileName, &LocalNotificationsStandIn::SystemNow);
    }
    return *notifications_;
}

IAdMediationSdk& Engine::GetAds() {
    if (!ads_) {
        ads_ = std::make_unique<AdMediationStandIn>(world_, AdStandInSettings::FromSettings(GetSettings()),
                                                    random_.InitialSeed() ^ 0xADADADADull);
    }
    return *ads_;
}

// The frame, in order. Everything the engine does each frame happens here.
void Engine::StepFrame(float deltaSeconds) {
    time_.BeginFrame(deltaSeconds);

    // 1. Input: this frame's touches and keys.
    input_.BeginFrame(inputSource_);
    // The interface takes the fingers that land on its controls (laid out for the
    // screen first); game code asks it which fingers are its own.
    interface_->Update(input_, Screen::Width(), Screen::Height());

    // 2. Scenes: a background load that is read and allowed becomes the active
    //    scene. No game code is running, so the scene it replaces goes at once.
    if (scenes_.PendingLoadCount() > 0) {
        scenes_.Update();
        world_.RunDestruction();
    }

    // 3. Start: components woken since the last frame, before any frame call.
    world_.RunStarts();

    // 4. Fixed steps, as many as game time calls for up to Time's limit per
    //    frame (the rest are dropped, see Time.h): FixedUpdate, then the
    //    physics step with its trigger calls.
    while (time_.NextFixedStep()) {
        world_.RunFixedUpdates();
        physics_->Step(time_.FixedDeltaTime());
    }
    time_.EndFixedSteps();

    // 5. Frame calls.
    world_.RunUpdates();
    world_.RunLateUpdates();

    // 6. Work posted from other threads, notifications whose time has come, then timed
    //    routines whose wait is over.
    mainThread_.RunPending();
    if (notifications_) notifications_->DeliverDue();
    if (ads_) ads_->Update(time_.UnscaledDeltaTime());
    routines_.Tick();

    // 7. Tweens.
    tweens_->Update(time_.DeltaTime(), time_.UnscaledDeltaTime());

    // 8. Destruction: everything destroyed during the frame goes now.
    world_.RunDestruction();
}

void Engine::SendApplicationPause(bool paused) {
    world_.SendApplicationPause(paused);
    if (paused && settings_) settings_->Save();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.SendApplicationQuit();
    if (settings_) settings_->Save();
    world_.DestroyEverything();
    routines_.StopEverything();
    Storage::ReportRepeatedFailures();
}

}  // namespace Veltra
