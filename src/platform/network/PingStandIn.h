#pragma once
// The ping facility off the phone. It never sends a packet: each ping ends as the
// outcome source says for its address, timed on the engine's unscaled clock, so a
// setting (or a test) decides whether the game believes it is online.
//
// The addresses pinged are kept, in order, so that a caller can see which were tried.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network/IPingService.h"
#include "platform/network/PingOutcome.h"

namespace Veltra {

class Time;

class PingStandIn final : public IPingService {
public:
    using OutcomeSource = std::function<PingOutcome(std::string_view address)>;

    // The clock must outlive every request; the source is asked once per ping.
    PingStandIn(const Time& clock, OutcomeSource outcomeOf);

    std::unique_ptr<IPingRequest> Ping(std::string_view address) override;

    const std::vector<std::string>& Pinged() const { return pinged_; }

private:
    const Time& clock_;
    OutcomeSource outcomeOf_;
    std::vector<std::string> pinged_;
};

}  // namespace Veltra
