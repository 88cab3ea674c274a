// The stand-in ping: it ends as its outcome says, on the unscaled clock, and reads that
// outcome from the settings when the engine makes it.

#include <gtest/gtest.h>

#include "platform/network/NetworkState.h"
#include "platform/network/PingStandIn.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra::Testing {
namespace {

struct StandInCase {
    const char* name;
    PingOutcome::Kind kind;
    // What IsDone reads after seven frames; false means the request is still waiting well past its
    // delay.
    bool done;
    int time;
};

class PingStandInTest : public EngineFixture, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(PingStandInTest, EndsAsItsOutcomeSaysAfterItsDelay) {
    const StandInCase& c = GetParam();
    // The callback ignores the address and hands each case the same 35 ms and 0.1 s delay, so only
    // the kind can make the results differ.
    PingStandIn ping(GetEngine().GetTime(), [&](std::string_view) { return PingOutcome{c.kind, 35, 0.1f}; });
    const auto request = ping.Ping("10.0.0.1");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Time(), -1);

    // At 60 frames a second three frames are 0.05 s, short of the 0.1 s delay; the four more below
    // make about 0.117 s, just past it.
    Step(3);
    EXPECT_FALSE(request->IsDone()) << "done before its delay";
    Step(4);
    EXPECT_EQ(request->IsDone(), c.done);
    EXPECT_EQ(request->Time(), c.time);
    EXPECT_EQ(ping.Pinged(), std::vector<std::string>{"10.0.0.1"});
}

// Unreachable ends like Reachable but keeps -1 although its outcome carries 35 ms, so a caller
// needs both IsDone and Time to tell success from failure.
INSTANTIATE_TEST_SUITE_P(Outcomes, PingStandInTest,
                         ::testing::Values(StandInCase{"Reachable", PingOutcome::Kind::Reachable, true, 35},
                                           StandInCase{"Unreachable", PingOutcome::Kind::Unreachable, true, -1},
                                           StandInCase{"Silent", PingOutcome::Kind::Silent, false, -1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

using EnginePingTest = EngineFixture;

TEST_F(EnginePingTest, TheSettingsDecideEachPing) {
    Settings& settings = GetEngine().GetSettings();
    settings.SetInt(PingOutcome::ResponseMsKey, 7);
    settings.SetFloat(PingOutcome::DelayKey, 0.0f);
    const auto first = GetEngine().GetPing().Ping("1.1.1.1");
    // Changed between the two pings: the first has already taken its outcome and must still report
    // 7, while the second fails although the 7 ms are still set.
    settings.SetString(PingOutcome::KindKey, "Unreachable");
    const auto second = GetEngine().GetPing().Ping("1.1.1.1");
    Step();
    EXPECT_EQ(first->Time(), 7);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(second->Time(), -1);
}

TEST_F(EnginePingTest, AnUnknownOutcomeIsNamedAndReadAsTheSystemsState) {
    LogCapture log;
    GetEngine().GetSettings().SetString(PingOutcome::KindKey, "Sometimes");
    // The expected kind depends on the machine the test runs on, so it is worked out here from the
    // same route check instead of being written down.
    const auto system =
        NetworkState::HasRouteBeyondLoopback() ? PingOutcome::Kind::Reachable : PingOutcome::Kind::Unreachable;
    EXPECT_EQ(PingOutcome::FromSettings(GetEngine().GetSettings()).kind, system);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Ping: unknown ping.outcome 'Sometimes'; using System.")) << log.Dump();
}

struct RouteTableCase {
    const char* name;
    const char* ipv4;
    const char* ipv6;
    bool reachable;
};

class RouteTableTest : public ::testing::TestWithParam<RouteTableCase> {};

TEST_P(RouteTableTest, OnlyARouteOnAnInterfaceOtherThanLoopbackCounts) {
    // Either table is enough: a machine with only IPv6 routes counts as connected, and an empty
    // string stands for a table with no routes.
    EXPECT_EQ(NetworkState::Ipv4TableHasRoute(GetParam().ipv4) || NetworkState::Ipv6TableHasRoute(GetParam().ipv6),
              GetParam().reachable);
}

constexpr const char* Ipv4Header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";

// An interface name is not enough to count. RouteDown differs from a working default route in its
// flags, 0002 against 0003, where the lowest bit marks a route as up. The loopback rows are up but
// belong to lo, and the fe80 row is up on eth0 but reaches only the local link.
INSTANTIATE_TEST_SUITE_P(
    Tables, RouteTableTest,
    ::testing::Values(
        RouteTableCase{"Empty", "", "", false}, RouteTableCase{"HeaderOnly", Ipv4Header, "", false},
        RouteTableCase{"DefaultRoute",
                       "Iface\tDestination\tGateway\tFlags\nEth0\t00000000\t0102A8C0\t0003\t0\t0\t100\n", "", true},
        RouteTableCase{"RouteDown", "Iface\tDestination\tGateway\tFlags\neth0\t00000000\t0102A8C0\t0002\n", "", false},
        RouteTableCase{"LoopbackOnly", "Iface\tDestination\tGateway\tFlags\nlo\t0000007F\t00000000\t0001\n",
                       "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
                       "00000000000000000000000000000000 00000000 00000001 00000000 00000001 lo\n",
                       false},
        RouteTableCase{"Ipv6LinkLocalOnly", "",
                       "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
                       "00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n",
                       false},
        RouteTableCase{"Ipv6Global", "",
                       "20010db8000000000000000000000000 40 00000000000000000000000000000000 00 "
                       "00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n",
                       true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Veltra::Testing
