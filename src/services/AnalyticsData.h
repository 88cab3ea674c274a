#pragma once
// The parameters of a named analytics event: text keys with values of a few kinds, in the
// order the caller gives them. Callers pass an enumeration value as its name.

#include "platform/analytics/AnalyticsValue.h"

namespace Ferrox {

using AnalyticsData = Veltra::AnalyticsParameters;

}  // namespace Ferrox
