// The stand-in ping: it ends as its outcome says, on the unscaled clock, and reads that
// outcome from the settings when the engine makes it.

#include <gtest/gtest.h>

#include "platform/network/PingStandIn.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra::Testing {
namespace {

struct StandInCase {
    const char* name;
    PingOutcome::Kind kind;
    bool done;
    int time;
};

class PingStandInTest : public EngineFixture, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(PingStandInTest, EndsAsItsOutcomeSaysAfterItsDelay) {
    const StandInCase& c = GetParam();
    PingStandIn ping(GetEngine().GetTime(), [&](std::string_view) { return PingOutcome{c.kind, 35, 0.1f}; });
    const auto request = ping.Ping("10.0.0.1");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Time(), -1);

    Step(3);
    EXPECT_FALSE(request->IsDone()) << "done before its delay";
    Step(4);
    EXPECT_EQ(request->IsDone(), c.done);
    EXPECT_EQ(request->Time(), c.time);
    EXPECT_EQ(ping.Pinged(), std::vector<std::string>{"10.0.0.1"});
}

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
    settings.SetString(PingOutcome::KindKey, "Unreachable");
    const auto second = GetEngine().GetPing().Ping("1.1.1.1");
    Step();
    EXPECT_EQ(first->Time(), 7);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(second->Time(), -1);
}

TEST_F(EnginePingTest, AnUnknownOutcomeIsNamedAndReadAsReachable) {
    LogCapture log;
    GetEngine().GetSettings().SetString(PingOutcome::KindKey, "Sometimes");
    EXPECT_EQ(PingOutcome::FromSettings(GetEngine().GetSettings()).kind, PingOutcome::Kind::Reachable);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Ping: unknown ping.outcome 'Sometimes'; using Reachable.")) << log.Dump();
}

}  // namespace
}  // namespace Veltra::Testing
