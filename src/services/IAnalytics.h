#pragma once
// An analytics service as the wrapper sees it: an adapter in front of one SDK.

#include <string_view>

#include "services/AnalyticsData.h"
#include "services/LevelAnalyticsData.h"

namespace Ferrox {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // A level-result event: the level's identifier and number.
    virtual void LogEvent(std::string_view eventName, const LevelAnalyticsData& levelAnalyticsData) = 0;
    // A named event with its parameters.
    virtual void LogEvent(std::string_view eventName, const AnalyticsData& data) = 0;
};

}  // namespace Ferrox
