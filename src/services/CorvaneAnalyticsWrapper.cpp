/*
 * Builds a fresh parameter list for each event and hands it to the current engine's SDK. The level
 * overload keeps the level number numeric, while the general one turns each value into text, so a
 * 3 goes as "3".
 */
#include "services/CorvaneAnalyticsWrapper.h"

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "services/AnalyticsValueText.h"

namespace Ferrox {

void CorvaneAnalyticsWrapper::LogEvent(std::string_view eventName, const LevelAnalyticsData& levelAnalyticsData) {
    const std::vector<Veltra::CorvaneParameter> parameters{
        {LevelAnalyticsData::LevelIDName, levelAnalyticsData.LevelID()},
        {LevelAnalyticsData::LevelNumberName, static_cast<std::int64_t>(levelAnalyticsData.LevelNumber())},
    };
    Veltra::Engine::Current().GetCorvane().LogEvent(eventName, parameters);
}

void CorvaneAnalyticsWrapper::LogEvent(std::string_view eventName, const AnalyticsData& data) {
    std::vector<Veltra::CorvaneParameter> parameters;
    parameters.reserve(data.size());
    // A missing value is sent as "null" rather than skipped, so no key is lost.
    for (const auto& [key, value] : data) parameters.push_back({key, AnalyticsValueText::Of(value)});
    Veltra::Engine::Current().GetCorvane().LogEvent(eventName, parameters);
}

}  // namespace Ferrox
