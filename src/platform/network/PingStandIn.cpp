/*
 * Simulates pings against a clock: each call asks the outcome source for a result and wraps it in
 * a request that finishes by time alone. No thread or callback is involved; polling compares the
 * clock with a stored deadline.
 */
#include "platform/network/PingStandIn.h"

#include <utility>

#include "platform/core/Time.h"

namespace Veltra {
namespace {

class StandInRequest final : public IPingRequest {
public:
    // The deadline is fixed here: created at 10.0 with a delay of 0.05, it is done from 10.05. The
    // clock is held by reference and must outlive the request.
    StandInRequest(const Veltra::Time& clock, PingOutcome outcome)
        : clock_(clock), outcome_(outcome), doneAt_(clock.UnscaledTime() + outcome.delaySeconds) {}

    bool IsDone() const override {
        return outcome_.kind != PingOutcome::Kind::Silent && clock_.UnscaledTime() >= doneAt_;
    }
    int Time() const override {
        return IsDone() && outcome_.kind == PingOutcome::Kind::Reachable ? outcome_.responseMs : -1;
    }

private:
    const Veltra::Time& clock_;
    PingOutcome outcome_;
    double doneAt_;
};

}  // namespace

PingStandIn::PingStandIn(const Time& clock, OutcomeSource outcomeOf)
    : clock_(clock), outcomeOf_(std::move(outcomeOf)) {}

std::unique_ptr<IPingRequest> PingStandIn::Ping(std::string_view address) {
    pinged_.emplace_back(address);
    return std::make_unique<StandInRequest>(clock_, outcomeOf_(address));
}

}  // namespace Veltra
