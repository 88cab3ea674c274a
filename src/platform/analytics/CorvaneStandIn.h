#pragma once
// The crash-reporting and analytics SDK as this machine has it: nothing leaves it.
//
// The dependency check runs on a worker thread of its own and reports the outcome it was
// made with (Available, unless a test or the settings ask for a failure). Events logged
// while analytics collection is on are recorded in an AnalyticsEventFile; events logged
// while it is off are dropped, as the SDK would. The worker is joined before the stand-in
// goes, so a completion never outlives it.
//
// Crash-reporter keys are kept in a small JSON object file beside the event file
// (crash_keys.json), written whole at each change, so the last values survive a crash.

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/ICorvaneSdk.h"

namespace Veltra {

class CorvaneStandIn final : public ICorvaneSdk {
public:
    static constexpr const char* EventFileName = "corvane_events.jsonl";
    static constexpr const char* CrashKeysFileName = "crash_keys.json";

    CorvaneStandIn(std::filesystem::path eventFile, DependencyStatus checkOutcome);
    ~CorvaneStandIn() override;
    CorvaneStandIn(const CorvaneStandIn&) = delete;
    CorvaneStandIn& operator=(const CorvaneStandIn&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view eventName, const std::vector<CorvaneParameter>& parameters) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;

    // Blocks until a running check has called its completion.
    void WaitForCheck();
    bool AnalyticsCollectionEnabled() const { return collectionEnabled_; }
    const AnalyticsEventFile& Events() const { return events_; }
    // The keys set in this run, and those the file held when the stand-in was made.
    const std::map<std::string, std::string, std::less<>>& CustomKeys() const { return customKeys_; }

private:
    void LoadCustomKeys();

    AnalyticsEventFile events_;
    std::filesystem::path crashKeysFile_;
    std::map<std::string, std::string, std::less<>> customKeys_;
    DependencyStatus checkOutcome_;
    std::atomic<bool> collectionEnabled_ = false;
    std::mutex workerMutex_;
    std::thread worker_;
    bool keysWarned_ = false;
};

}  // namespace Veltra
