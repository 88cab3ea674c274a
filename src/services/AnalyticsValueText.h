#pragma once
// An analytics value as text, the way the first SDK and the log take it: a number as its
// decimal text, a flag as "true" or "false", and "null" for a missing value or empty text.

#include <string>

#include "platform/analytics/AnalyticsValue.h"

namespace Ferrox {

class AnalyticsValueText {
public:
    static constexpr const char* Missing = "null";

    static std::string Of(const Veltra::AnalyticsValue& value);
};

}  // namespace Ferrox
