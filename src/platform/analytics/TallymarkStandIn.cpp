#include "platform/analytics/TallymarkStandIn.h"

#include <utility>

namespace Veltra {

TallymarkStandIn::TallymarkStandIn(std::filesystem::path eventFile) : events_(std::move(eventFile)) {}

void TallymarkStandIn::ReportEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    events_.Append(eventName, parameters);
}

}  // namespace Veltra
