#pragma once
// The second analytics SDK as this machine has it: every reported event is recorded in an
// AnalyticsEventFile, with its dictionary as given. Nothing leaves the machine.

#include <filesystem>
#include <string_view>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/ITallymarkSdk.h"

namespace Veltra {

class TallymarkStandIn final : public ITallymarkSdk {
public:
    static constexpr const char* EventFileName = "tallymark_events.jsonl";

    explicit TallymarkStandIn(std::filesystem::path eventFile);

    void ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    const AnalyticsEventFile& Events() const { return events_; }

private:
    AnalyticsEventFile events_;
};

}  // namespace Veltra
