#pragma once
// Whether this machine could reach the internet, read as phone reachability services do:
// an interface that is up, other than loopback, with a route on it. No packet is sent.
// Link-local and multicast IPv6 routes do not count: every interface has those.

#include <string_view>

namespace Veltra {

class NetworkState {
public:
    NetworkState() = delete;

    static bool HasRouteBeyondLoopback();
    // The two route tables as the kernel writes them (/proc/net/route, /proc/net/ipv6_route).
    static bool Ipv4TableHasRoute(std::string_view table);
    static bool Ipv6TableHasRoute(std::string_view table);
};

}  // namespace Veltra
