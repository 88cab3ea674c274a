#include "platform/analytics/CorvaneStandIn.h"

#include <utility>

namespace Veltra {

namespace {

AnalyticsValue ToValue(const CorvaneParameter& parameter) {
    return std::visit([](const auto& held) { return AnalyticsValue(held); }, parameter.value);
}

}  // namespace

CorvaneStandIn::CorvaneStandIn(std::filesystem::path eventFile, DependencyStatus checkOutcome)
    : events_(std::move(eventFile)), checkOutcome_(checkOutcome) {}

CorvaneStandIn::~CorvaneStandIn() { WaitForCheck(); }

void CorvaneStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed) {
    const std::lock_guard lock(workerMutex_);
    // A check asked for while one runs starts after it: the SDK runs them one at a time.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([outcome = checkOutcome_, done = std::move(completed)] { done(outcome); });
}

void CorvaneStandIn::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void CorvaneStandIn::LogEvent(std::string_view eventName, const std::vector<CorvaneParameter>& parameters) {
    if (!collectionEnabled_) return;
    AnalyticsParameters values;
    values.reserve(parameters.size());
    for (const CorvaneParameter& parameter : parameters) values.emplace_back(parameter.name, ToValue(parameter));
    events_.Append(eventName, values);
}

void CorvaneStandIn::WaitForCheck() {
    const std::lock_guard lock(workerMutex_);
    if (worker_.joinable()) worker_.join();
}

}  // namespace Veltra
