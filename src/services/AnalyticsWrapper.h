#pragma once
// The one entry point for analytics events. Each event goes to two services, the
// crash-reporting and analytics SDK first and the second SDK after it, through their
// adapters.
//
// Nothing is sent until the SDK's start-up has succeeded (CorvaneInitializer): an event
// before that, or after a failed start-up, is dropped with the warning
// "Analytic is not initialize", and never queued. Off a phone platform nothing is sent at
// all: the event's parameters are written to the log, one information line each, then the
// warning "Is not mobile platform.".
//
// A plain object, registered in the registry by the Analytics component. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "core/mediator/ISingleComponent.h"
#include "services/AnalyticsData.h"
#include "services/IAnalytics.h"
#include "services/LevelAnalyticsData.h"

namespace Ferrox {

class AnalyticsWrapper : public General::Mediator::ISingleComponent {
public:
    static constexpr const char* Ads = "ads";
    static constexpr const char* AnalyticIsNotInitialize = "Analytic is not initialize";
    static constexpr const char* IsNotMobile = "Is not mobile platform.";

    // Asks for the SDK's start-up.
    void Init();

    void ReportEvent(std::string_view eventName, const AnalyticsData& data, bool debugLog = false);
    // The event "ads"; on a phone platform the log lines follow the send.
    void ReportAdsEvent(const AnalyticsData& data, bool debugLog = false);
    // "level_completed" or "level_failed", with the level's number and identifier.
    void LevelEnd(const LevelAnalyticsData& levelAnalyticsData, bool debugLog = false);

    // The adapters, in send order; empty until the first send on a phone platform.
    const std::vector<std::unique_ptr<IAnalytics>>& AnalyticsList() const { return analyticsList_; }

private:
    static bool IsMobile();
    static void WriteParameters(std::string_view eventName, const AnalyticsData& data);
    void FillAnalyticsList();
    void LogEvent(std::string_view eventName, const AnalyticsData& data);

    std::vector<std::unique_ptr<IAnalytics>> analyticsList_;
};

}  // namespace Ferrox
