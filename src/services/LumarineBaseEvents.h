#pragma once
// One ad kind's state and bookkeeping, shared by the banner, the interstitial and the
// rewarded ad: its ad unit, whether each load is shown at once, and the handlers that
// report each of its SDK events to analytics (the event "ads" with {kind: value}) and its
// load failures to the crash reporter.
//
// The kind's handlers are subscribed by its registration, which runs when the wrapper's
// start-up succeeds (its OnInitialized list), and all leave the SDK with the object.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "core/SignalSubscription.h"
#include "platform/ads/IAdMediationSdk.h"

namespace Ferrox {

class LumarineBaseEvents {
public:
    static constexpr const char* Loaded = "loaded";
    static constexpr const char* FailedToLoad = "failed_to_load";
    static constexpr const char* Opened = "opened";
    static constexpr const char* Closed = "closed";
    static constexpr const char* FailedToShow = "failed_to_show";

    // showImmediate starts false; the kind's constructor sets it (a virtual call).
    LumarineBaseEvents(Veltra::IAdMediationSdk& sdk, std::string adsName, std::string adUnitId);
    virtual ~LumarineBaseEvents();
    LumarineBaseEvents(const LumarineBaseEvents&) = delete;
    LumarineBaseEvents& operator=(const LumarineBaseEvents&) = delete;

    const std::string& AdsName() const { return adsName_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    bool ShowImmediate() const { return showImmediate_; }
    // Changing it adds or removes the handler that shows each load of the kind at once.
    void SetShowImmediate(bool showImmediate);

    // The kind's registration steps; the wrapper raises them with its own OnInitialized.
    General::Callback<>& OnInitialized() { return onInitialized_; }
    // Raised with the SDK's message when a load fails and the crash reporter is there.
    General::Callback<const std::string&>& OnFailedToLoad() { return onFailedToLoad_; }

    // Shows a loaded ad of the kind (an interstitial or rewarded one only when ready).
    virtual void Show() = 0;

protected:
    // The crash key of the kind: "banner_ad_response_id" and the like.
    virtual const char* CrashKey() const = 0;
    virtual Veltra::Signal<>& LoadedSignal() = 0;
    // Subscribes the kind's own analytics and state handlers.
    virtual void RegisterHandlers() = 0;

    void ReportAnalytics(std::string_view value) const;
    void HandleLoaded() const { ReportAnalytics(Loaded); }
    void HandleLoadFailed(const std::string& message);
    void SetCrashKey(const std::string& message) const;
    // Subscribes for as long as the object lives, so it leaves the SDK when it goes.
    template <typename... Args, typename Handler>
    void Listen(Veltra::Signal<Args...>& signal, Handler handler) {
        subscriptions_.push_back(General::SubscribeScoped(signal, std::move(handler)));
    }

    Veltra::IAdMediationSdk& sdk_;

private:
    void Register();
    void HandleCrashKey(const std::string& message) const;

    std::string adsName_;
    std::string adUnitId_;
    bool showImmediate_ = false;
    General::Callback<> onInitialized_;
    General::Callback<const std::string&> onFailedToLoad_;
    // While showImmediate_ holds.
    General::ScopedSubscription autoShow_;
    std::vector<General::ScopedSubscription> subscriptions_;
};

}  // namespace Ferrox
