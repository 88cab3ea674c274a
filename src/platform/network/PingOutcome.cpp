/*
 * Turns settings into the fixed outcome of one ping. The forced kind wins when its name parses;
 * otherwise the machine's routes decide at the moment of the call.
 */
#include "platform/network/PingOutcome.h"

#include <string>

#include "platform/network/NetworkState.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace Veltra {

PingOutcome PingOutcome::FromSettings(const Settings& settings) {
    PingOutcome outcome;
    const std::string name = settings.GetString(KindKey, SystemKind);
    const std::optional<Kind> kind = ParseKind(name);
    // ParseKind gives nullopt for "System" as well, so the second test keeps the default from
    // being warned about.
    if (!kind && name != SystemKind)
        Log::Warning("Ping: unknown " + std::string(KindKey) + " '" + name + "'; using System.");
    // value_or evaluates its argument first, so the route tables are read even when a kind is
    // forced.
    outcome.kind = kind.value_or(NetworkState::HasRouteBeyondLoopback() ? Kind::Reachable : Kind::Unreachable);
    outcome.responseMs = settings.GetInt(ResponseMsKey, outcome.responseMs);
    outcome.delaySeconds = settings.GetFloat(DelayKey, outcome.delaySeconds);
    return outcome;
}

// Matching is exact, including case: "silent" is unknown.
std::optional<PingOutcome::Kind> PingOutcome::ParseKind(std::string_view name) {
    if (name == "Reachable") return Kind::Reachable;
    if (name == "Unreachable") return Kind::Unreachable;
    if (name == "Silent") return Kind::Silent;
    return std::nullopt;
}

}  // namespace Veltra
