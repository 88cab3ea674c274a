#pragma once
// A parameter of an analytics event as the SDKs take it: a name and a value of one of a few
// kinds (none, a flag, a whole number, a decimal, a text), kept in the order given.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Veltra {

using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Veltra
