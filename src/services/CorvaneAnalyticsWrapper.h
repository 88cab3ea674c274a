#pragma once
// The adapter in front of the crash-reporting and analytics SDK: every parameter goes as
// text (see AnalyticsValueText), in the order given; a level result goes as "level_id"
// (text) and "level_number" (whole number). Reaches the SDK of the current engine.

#include "services/IAnalytics.h"

namespace Ferrox {

class CorvaneAnalyticsWrapper final : public IAnalytics {
public:
    void LogEvent(std::string_view eventName, const LevelAnalyticsData& levelAnalyticsData) override;
    void LogEvent(std::string_view eventName, const AnalyticsData& data) override;
};

}  // namespace Ferrox
