/*
 * Puts a send through its gates in turn: the platform, then the filling of the adapter list, then
 * the SDK's readiness flag. Off a phone the call ends at the first gate, so the list stays empty
 * there. Past the last gate the adapters are called one after another within the caller's own
 * call.
 */
#include "services/AnalyticsWrapper.h"

#include <string>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "services/AnalyticsValueText.h"
#include "services/CorvaneAnalyticsWrapper.h"
#include "services/CorvaneInitializer.h"
#include "services/TallymarkWrapper.h"

namespace Ferrox {

void AnalyticsWrapper::Init() { CorvaneInitializer::InitCorvane(); }

void AnalyticsWrapper::ReportEvent(std::string_view eventName, const AnalyticsData& data, bool debugLog) {
    if (!IsMobile()) {
        WriteParameters(eventName, data);
        Veltra::Log::Warning(IsNotMobile);
        return;
    }
    FillAnalyticsList();
    // Written before the readiness check in LogEvent, so with debugLog an event that is then
    // dropped still shows its parameters.
    if (debugLog) WriteParameters(eventName, data);
    LogEvent(eventName, data);
}

void AnalyticsWrapper::ReportAdsEvent(const AnalyticsData& data, bool debugLog) {
    if (!IsMobile()) {
        WriteParameters(Ads, data);
        Veltra::Log::Warning(IsNotMobile);
        return;
    }
    FillAnalyticsList();
    LogEvent(Ads, data);
    if (debugLog) WriteParameters(Ads, data);
}

void AnalyticsWrapper::LevelEnd(const LevelAnalyticsData& levelAnalyticsData, bool debugLog) {
    const std::string eventName = levelAnalyticsData.GetResult();
    // Off a phone this line still depends on debugLog, whereas ReportEvent writes its parameters
    // there whatever the flag says.
    if (debugLog) {
        Veltra::Log::Info(fmt::format("{}: level_number - {}, {} - {}", eventName, levelAnalyticsData.LevelNumber(),
                                      LevelAnalyticsData::LevelIDName, levelAnalyticsData.LevelID()));
    }
    if (!IsMobile()) {
        Veltra::Log::Warning(IsNotMobile);
        return;
    }
    FillAnalyticsList();
    // Repeats the check made in LogEvent, because the loop below calls the adapters' level
    // overload and so does not pass through there.
    if (!CorvaneInitializer::IsFixDependencies()) {
        Veltra::Log::Warning(AnalyticIsNotInitialize);
        return;
    }
    for (const std::unique_ptr<IAnalytics>& analytics : analyticsList_)
        analytics->LogEvent(eventName, levelAnalyticsData);
}

bool AnalyticsWrapper::IsMobile() { return Veltra::Engine::Current().GetApplication().IsMobilePlatform(); }

void AnalyticsWrapper::WriteParameters(std::string_view eventName, const AnalyticsData& data) {
    for (const auto& [key, value] : data)
        Veltra::Log::Info(fmt::format("Event Name : {} | {} | {}", eventName, key, AnalyticsValueText::Of(value)));
}

void AnalyticsWrapper::FillAnalyticsList() {
    // Without this return each send would add another pair of adapters, and the second event would
    // reach each service twice.
    if (!analyticsList_.empty()) return;
    analyticsList_.push_back(std::make_unique<CorvaneAnalyticsWrapper>());
    analyticsList_.push_back(std::make_unique<TallymarkWrapper>());
}

void AnalyticsWrapper::LogEvent(std::string_view eventName, const AnalyticsData& data) {
    // This one flag holds back both adapters, not just the one for the SDK it describes.
    if (!CorvaneInitializer::IsFixDependencies()) {
        Veltra::Log::Warning(AnalyticIsNotInitialize);
        return;
    }
    for (const std::unique_ptr<IAnalytics>& analytics : analyticsList_) analytics->LogEvent(eventName, data);
}

}  // namespace Ferrox
