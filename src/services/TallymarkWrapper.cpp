/*
 * Forwards both kinds of event to the current engine's SDK, looked up again on each call, so the
 * adapter holds no pointer that a new engine would leave stale.
 */
#include "services/TallymarkWrapper.h"

#include <cstdint>

#include "platform/core/Engine.h"

namespace Ferrox {

void TallymarkWrapper::LogEvent(std::string_view eventName, const LevelAnalyticsData& levelAnalyticsData) {
    const AnalyticsData data{
        {LevelAnalyticsData::LevelIDName, levelAnalyticsData.LevelID()},
        {LevelAnalyticsData::LevelNumberName, static_cast<std::int64_t>(levelAnalyticsData.LevelNumber())},
    };
    Veltra::Engine::Current().GetTallymark().ReportEvent(eventName, data);
}

void TallymarkWrapper::LogEvent(std::string_view eventName, const AnalyticsData& data) {
    Veltra::Engine::Current().GetTallymark().ReportEvent(eventName, data);
}

}  // namespace Ferrox
