#include "platform/analytics/CorvaneStandIn.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/system/Log.h"
#include "platform/system/Storage.h"

namespace Veltra {

namespace {

AnalyticsValue ToValue(const CorvaneParameter& parameter) {
    return std::visit([](const auto& held) { return AnalyticsValue(held); }, parameter.value);
}

}  // namespace

CorvaneStandIn::CorvaneStandIn(std::filesystem::path eventFile, DependencyStatus checkOutcome)
    : events_(eventFile), crashKeysFile_(eventFile.parent_path() / CrashKeysFileName), checkOutcome_(checkOutcome) {
    LoadCustomKeys();
}

void CorvaneStandIn::SetCustomKey(std::string_view key, std::string_view value) {
    customKeys_[std::string(key)] = std::string(value);
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, text] : customKeys_) json[name] = text;
    if (!Storage::WriteAllText(crashKeysFile_, json.dump(4) + "\n") && !keysWarned_) {
        keysWarned_ = true;
        Log::Warning("Crash reporter: " + crashKeysFile_.string() +
                     " cannot be written; its keys hold for this run only.");
    }
}

// Keys from an earlier run are what a crash report of that run would have carried; a file
// that is not a JSON object of texts is ignored (and replaced at the next key).
void CorvaneStandIn::LoadCustomKeys() {
    const std::optional<std::string> text = Storage::ReadAllText(crashKeysFile_);
    if (!text) return;
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return;
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) customKeys_[name] = value.get<std::string>();
    }
}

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
