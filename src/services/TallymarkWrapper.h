#pragma once
// The adapter in front of the second analytics SDK: the parameters go unchanged; a level
// result goes as "level_id" (text) and "level_number" (whole number). Reaches the SDK of
// the current engine.

#include "services/IAnalytics.h"

namespace Ferrox {

class TallymarkWrapper final : public IAnalytics {
public:
    void LogEvent(std::string_view eventName, const LevelAnalyticsData& levelAnalyticsData) override;
    void LogEvent(std::string_view eventName, const AnalyticsData& data) override;
};

}  // namespace Ferrox
