#pragma once
// What the game uses of the crash-reporting and analytics SDK: the start-up dependency
// check, the analytics collection switch, named events with parameters, and the crash
// reporter's custom keys (text values a crash report would carry). A phone build
// puts the real SDK behind this; CorvaneStandIn serves everywhere else.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/analytics/CorvaneParameter.h"
#include "platform/analytics/DependencyStatus.h"

namespace Veltra {

class ICorvaneSdk {
public:
    virtual ~ICorvaneSdk() = default;

    // Checks (and where it can, repairs) what the SDK needs on the device. `completed` is
    // called once, on a worker thread, never on the caller's.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view eventName, const std::vector<CorvaneParameter>& parameters) = 0;
    // Setting a key again replaces its value.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace Veltra
