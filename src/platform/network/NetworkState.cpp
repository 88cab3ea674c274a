/*
 * Decides reachability by parsing the kernel's route tables as text. HasRouteBeyondLoopback reads
 * the IPv4 table first and turns to IPv6 only if that yields nothing; each parser stops at the
 * first route that qualifies. Nothing is cached, so every call reads afresh.
 */
#include "platform/network/NetworkState.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "platform/system/Storage.h"

namespace Veltra {

namespace {

constexpr unsigned long RouteUp = 0x1;

// Flags are hexadecimal text: "0003" parses to 3, whose lowest bit is set, so the route is up.
// Text that is not a number parses to 0 and counts as down.
bool IsUp(const std::string& flags) { return (std::strtoul(flags.c_str(), nullptr, 16) & RouteUp) != 0; }

}  // namespace

bool NetworkState::Ipv4TableHasRoute(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        // Only the first four columns matter; a blank or short line is skipped rather than ending
        // the scan.
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        if (iface != "lo" && IsUp(flags)) return true;
    }
    return false;
}

bool NetworkState::Ipv6TableHasRoute(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    // Unlike the IPv4 table this one has no header, so the first line is already a route, and the
    // interface name comes last instead of first.
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, destinationLength, source, sourceLength, nextHop, metric, references, use, flags,
            iface;
        if (!(fields >> destination >> destinationLength >> source >> sourceLength >> nextHop >> metric >> references >>
              use >> flags >> iface)) {
            continue;
        }
        // Addresses are bare hex digits without colons, so a text prefix is enough; rfind at
        // position 0 matches only at the start.
        const bool local = destination.rfind("fe80", 0) == 0 || destination.rfind("ff", 0) == 0;
        if (iface != "lo" && !local && IsUp(flags)) return true;
    }
    return false;
}

bool NetworkState::HasRouteBeyondLoopback() {
    const std::optional<std::string> ipv4 = Storage::ReadAllText("/proc/net/route");
    if (ipv4 && Ipv4TableHasRoute(*ipv4)) return true;
    const std::optional<std::string> ipv6 = Storage::ReadAllText("/proc/net/ipv6_route");
    // A table that could not be read counts as having no route.
    return ipv6 && Ipv6TableHasRoute(*ipv6);
}

}  // namespace Veltra
