#pragma once
// What the game uses of the second analytics SDK: named events with a parameter dictionary.
// A phone build puts the real SDK behind this; TallymarkStandIn serves everywhere else.

#include <string_view>

#include "platform/analytics/AnalyticsValue.h"

namespace Veltra {

class ITallymarkSdk {
public:
    virtual ~ITallymarkSdk() = default;

    virtual void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Veltra
