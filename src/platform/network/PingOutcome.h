#pragma once
// How a stand-in ping ends: whether it comes back at all, whether the address answered,
// after how long, and with which round trip.

#include <optional>
#include <string_view>

namespace Veltra {

class Settings;

struct PingOutcome {
    enum class Kind { Reachable, Unreachable, Silent };

    // Settings read by FromSettings.
    // "System" (the default): Reachable when the machine has a network route beyond
    // loopback (NetworkState), else Unreachable. "Reachable", "Unreachable" or "Silent"
    // force that outcome, for tests and demos.
    static constexpr const char* KindKey = "ping.outcome";
    static constexpr const char* SystemKind = "System";
    static constexpr const char* ResponseMsKey = "ping.response_ms";
    static constexpr const char* DelayKey = "ping.delay_seconds";

    // The system's reachability, 20 ms, back after 0.05 s unless the settings say
    // otherwise; an unknown kind is warned about and read as System.
    static PingOutcome FromSettings(const Settings& settings);
    static std::optional<Kind> ParseKind(std::string_view name);

    Kind kind = Kind::Reachable;
    int responseMs = 20;
    // Seconds of real time until the request is done (Silent: never).
    float delaySeconds = 0.05f;
};

}  // namespace Veltra
