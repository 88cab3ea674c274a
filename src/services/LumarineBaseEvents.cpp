/*
 * Drives an ad kind in two stages: construction only queues Register() on the object's own list,
 * and raising that list attaches the crash-key handler and the derived kind's SDK handlers. From
 * then on a failed load goes through onFailedToLoad_ to the crash key and ends as an analytics
 * report. Showing on load is a separate subscription, switched by SetShowImmediate().
 */
#include "services/LumarineBaseEvents.h"

#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "services/AnalyticsWrapper.h"
#include "services/CorvaneInitializer.h"

namespace Ferrox {

LumarineBaseEvents::LumarineBaseEvents(Veltra::IAdMediationSdk& sdk, std::string adsName, std::string adUnitId)
    : sdk_(sdk), adsName_(std::move(adsName)), adUnitId_(std::move(adUnitId)) {
    onInitialized_.Subscribe(this, &LumarineBaseEvents::Register);
}

LumarineBaseEvents::~LumarineBaseEvents() = default;

void LumarineBaseEvents::SetShowImmediate(bool showImmediate) {
    // Setting the same value again must not subscribe twice.
    if (showImmediate == showImmediate_) return;
    autoShow_.Reset();
    showImmediate_ = showImmediate;
    if (showImmediate_) autoShow_ = General::SubscribeScoped(LoadedSignal(), [this] { Show(); });
}

void LumarineBaseEvents::Register() {
    onFailedToLoad_.Subscribe(this, &LumarineBaseEvents::HandleCrashKey);
    RegisterHandlers();
}

void LumarineBaseEvents::ReportAnalytics(std::string_view value) const {
    AnalyticsWrapper* wrapper = nullptr;
    // With no analytics component registered, the event is dropped quietly.
    if (!General::Mediator::MC::Instance().GetSingleComponent(this, wrapper, false) || wrapper == nullptr) return;
    wrapper->ReportAdsEvent({{adsName_, std::string(value)}}, true);
}

void LumarineBaseEvents::HandleLoadFailed(const std::string& message) {
    Veltra::Log::Warning("HandleFailedToReceiveAd event received with message: " + message);
    if (CorvaneInitializer::IsFixDependencies()) {
        onFailedToLoad_.Raise(message);
    } else {
        Veltra::Log::Info("Corvane not found! " + adsName_ + "_failed_to_load");
    }
    ReportAnalytics(FailedToLoad);
}

void LumarineBaseEvents::SetCrashKey(const std::string& message) const {
    Veltra::Engine::Current().GetCorvane().SetCustomKey(CrashKey(), message);
}

void LumarineBaseEvents::HandleCrashKey(const std::string& message) const {
    // An empty message is stored as "AdFailed", while the log line keeps the text as received.
    SetCrashKey(message.empty() ? "AdFailed" : message);
    Veltra::Log::Info("LoadAdError " + adsName_ + " ->> " + message);
}

}  // namespace Ferrox
