// The analytics wrapper: the off-phone path, events dropped before the start-up, and the
// exact events that reach both SDKs, first the crash reporter's, then the second one.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "services/Analytics.h"
#include "services/AnalyticsWrapper.h"
#include "services/CorvaneAnalyticsWrapper.h"
#include "services/ServicesFixture.h"
#include "services/TallymarkWrapper.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using General::Mediator::MC;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Veltra::LogType;

using Result = LevelAnalyticsData::LevelResult;

// The platform is not a phone until a test calls SetMobile(true), and the SDK is not started until
// a test starts it. Each test therefore picks its own place on the path from log-only to sending.
class AnalyticsWrapperTest : public ServicesFixture {
protected:
    AnalyticsWrapper wrapper_;
    Veltra::Testing::LogCapture log_;
};

TEST_F(AnalyticsWrapperTest, OffAPhoneTheEventGoesToTheLogOnly) {
    // The SDK is started on purpose, so that the platform is the only reason left for not sending.
    // The start-up's log lines are then cleared, because the next check compares the whole log.
    StartAnalytics();
    log_.Clear();
    wrapper_.ReportEvent("Restart", {{"Restart", std::string("Level_3")}});
    // Off a phone the event is written out even though no debug output was asked for, as name, key
    // and value parted by bars.
    EXPECT_THAT(log_.Lines(), ElementsAre(Veltra::Testing::LogLine(LogType::Log, "Event Name : Restart | Restart | Level_3"),
                                          Veltra::Testing::LogLine(LogType::Warning, "Is not mobile platform.")));
    wrapper_.ReportAdsEvent({{"placement", std::string("menu")}});
    EXPECT_TRUE(log_.Contains(LogType::Log, "Event Name : ads | placement | menu"));
    wrapper_.LevelEnd(LevelAnalyticsData(3, "L3", Result::Win));
    // One warning for each of the three calls, so all three sending methods check the platform.
    EXPECT_EQ(log_.Count(LogType::Warning, "Is not mobile platform."), 3u);
    // The adapters are built by a send on a phone, so here the list is still empty.
    EXPECT_THAT(wrapper_.AnalyticsList(), IsEmpty());
    EXPECT_FALSE(Veltra::Storage::Exists(CorvaneFile()));
    EXPECT_FALSE(Veltra::Storage::Exists(TallymarkFile()));
}

TEST_F(AnalyticsWrapperTest, BeforeTheStartUpEveryEventIsDroppedWithTheWarning) {
    SetMobile(true);
    CorvaneInitializer::InitCorvane();  // still checking: its outcome comes at the next frame
    wrapper_.ReportEvent("level_start", {{"level", std::int64_t{1}}});
    wrapper_.ReportAdsEvent({{"placement", std::string("menu")}});
    wrapper_.LevelEnd(LevelAnalyticsData(1, "L1", Result::Lose));
    // Again one warning per sending method.
    EXPECT_EQ(log_.Count(LogType::Warning, "Analytic is not initialize"), 3u) << log_.Dump();
    // Finishing the check afterwards does not bring the events back: they were dropped, not
    // queued, so neither file is ever made.
    FinishCheck();
    EXPECT_FALSE(Veltra::Storage::Exists(CorvaneFile()));
    EXPECT_FALSE(Veltra::Storage::Exists(TallymarkFile()));
}

TEST_F(AnalyticsWrapperTest, AfterAFailedStartUpEventsAreDropped) {
    SetMobile(true);
    // Chosen before InitCorvane, which starts the check that will report it.
    UseCheckOutcome(Veltra::DependencyStatus::UnavailableMissing);
    CorvaneInitializer::InitCorvane();
    FinishCheck();
    wrapper_.ReportEvent("level_start", {});
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Analytic is not initialize"));
    // The failed check belongs to the first SDK, yet the second gets nothing either: one readiness
    // test guards both.
    EXPECT_FALSE(Veltra::Storage::Exists(TallymarkFile()));
}

TEST_F(AnalyticsWrapperTest, TheAdaptersAreTheCrashReportersThenTheSecondSdks) {
    SetMobile(true);
    // The SDK was never started, so this event is dropped, but the call still builds the adapters.
    wrapper_.ReportEvent("any", {});
    // An ASSERT, because the lines below index into the list. The order matters too: it is the
    // order in which the adapters are kept.
    ASSERT_EQ(wrapper_.AnalyticsList().size(), 2u);
    EXPECT_NE(dynamic_cast<CorvaneAnalyticsWrapper*>(wrapper_.AnalyticsList()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TallymarkWrapper*>(wrapper_.AnalyticsList()[1].get()), nullptr);
    // A later send reuses the adapters. Building them again would make the list grow to four and
    // double each event.
    wrapper_.ReportEvent("again", {});
    EXPECT_EQ(wrapper_.AnalyticsList().size(), 2u);
}

// One send and what each SDK recorded for it.
struct SendCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*send)(AnalyticsWrapper&);
    // Kept apart from the second SDK's text, because the two adapters write the same parameters
    // differently.
    const char* corvane;
    const char* tallymark;
};

class RecordedEventTest : public ServicesFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(RecordedEventTest, ReachesBothSdksAsExpected) {
    SetMobile(true);
    StartAnalytics();
    AnalyticsWrapper wrapper;
    GetParam().send(wrapper);
    // Exactly one line is expected in each file, so a repeated send fails as surely as a missing
    // one.
    EXPECT_THAT(Recorded(CorvaneFile()), ElementsAre(GetParam().corvane));
    EXPECT_THAT(Recorded(TallymarkFile()), ElementsAre(GetParam().tallymark));
}

// In a named event the first SDK gets numbers as text, 4 as "4" and 12.5 as "12.5", while the
// second keeps them as numbers. Level ends differ: both SDKs get level_number as a number, and an
// empty level_id stays empty instead of turning into "null".
INSTANTIATE_TEST_SUITE_P(
    Events, RecordedEventTest,
    ::testing::Values(
        SendCase{"namedEvent",
                 [](AnalyticsWrapper& w) {
                     w.ReportEvent("upgrade", {{"weapon", std::string("Cannon")}, {"level", std::int64_t{4}}, {"price", 12.5}});
                 },
                 R"(upgrade {"weapon":"Cannon","level":"4","price":"12.5"})",
                 R"(upgrade {"weapon":"Cannon","level":4,"price":12.5})"},
        SendCase{"missingValuesAreNullText",
                 [](AnalyticsWrapper& w) {
                     // A missing value and an empty string both reach the first SDK as the text
                     // "null". The second SDK keeps them apart, as null and "".
                     w.ReportEvent("reward", {{"missing", std::monostate{}}, {"empty", std::string()}});
                 },
                 R"(reward {"missing":"null","empty":"null"})", R"(reward {"missing":null,"empty":""})"},
        SendCase{"adsEvent",
                 [](AnalyticsWrapper& w) { w.ReportAdsEvent({{"ad_type", std::string("interstitial")}}); },
                 R"(ads {"ad_type":"interstitial"})", R"(ads {"ad_type":"interstitial"})"},
        SendCase{"levelWon", [](AnalyticsWrapper& w) { w.LevelEnd(LevelAnalyticsData(7, "Level_7", Result::Win)); },
                 R"(level_completed {"level_id":"Level_7","level_number":7})",
                 R"(level_completed {"level_id":"Level_7","level_number":7})"},
        SendCase{"levelLostWithEmptyId", [](AnalyticsWrapper& w) { w.LevelEnd(LevelAnalyticsData(2, "", Result::Lose)); },
                 R"(level_failed {"level_id":"","level_number":2})", R"(level_failed {"level_id":"","level_number":2})"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AnalyticsWrapperTest, DebugLinesComeBeforeASendAndAfterAnAdsSend) {
    SetMobile(true);
    // The last argument asks for the debug line. The SDK is not started, so each send leaves a
    // warning that marks where it happened: after the debug line for a named event, before it for
    // an ads event.
    wrapper_.ReportEvent("tap", {{"where", std::string("menu")}}, true);
    wrapper_.ReportAdsEvent({{"where", std::string("menu")}}, true);
    EXPECT_THAT(log_.Lines(), ElementsAre(Veltra::Testing::LogLine(LogType::Log, "Event Name : tap | where | menu"),
                                          Veltra::Testing::LogLine(LogType::Warning, "Analytic is not initialize"),
                                          Veltra::Testing::LogLine(LogType::Warning, "Analytic is not initialize"),
                                          Veltra::Testing::LogLine(LogType::Log, "Event Name : ads | where | menu")));
}

TEST_F(AnalyticsWrapperTest, LevelEndsDebugLineNamesNumberAndIdentifier) {
    // Off a phone and with debug output on, the log holds just the debug line and the platform
    // warning.
    wrapper_.LevelEnd(LevelAnalyticsData(5, "Level_5", Result::Lose), true);
    EXPECT_THAT(log_.Lines(),
                ElementsAre(Veltra::Testing::LogLine(LogType::Log, "level_failed: level_number - 5, level_id - Level_5"),
                            Veltra::Testing::LogLine(LogType::Warning, "Is not mobile platform.")));
}

TEST(LevelAnalyticsDataTest, AMissingIdentifierIsRefusedByName) {
    try {
        // The constructor must throw, or the FAIL below is reached. Any other kind of exception
        // passes the handler by and fails the test as well.
        LevelAnalyticsData(1, std::nullopt, Result::Win);
        FAIL() << "a missing identifier was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("levelId"));
    }
    // Only a missing identifier is refused; an empty one is accepted. The result alone picks the
    // event name: a win gives "level_completed", a loss "level_failed".
    EXPECT_EQ(LevelAnalyticsData(1, "", Result::Win).GetResult(), "level_completed");
    EXPECT_EQ(LevelAnalyticsData(1, "x", Result::Lose).GetResult(), "level_failed");
}

using AnalyticsComponentTest = ServicesFixture;

TEST_F(AnalyticsComponentTest, RegistersItsWrapperOnceAndStartsTheSdk) {
    Veltra::Testing::LogCapture log;
    Analytics& first = MainScene().CreateObject("Analytics").AddComponent<Analytics>();
    std::shared_ptr<AnalyticsWrapper> found;
    // No frame has passed since the component was added, so the wrapper is registered at once.
    ASSERT_TRUE(MC::Instance().GetSingleComponent(&first, found));
    EXPECT_EQ(found, first.Wrapper());
    // The check has been started, but its outcome is not in yet.
    EXPECT_TRUE(CorvaneInitializer::RequestMade());

    // The second component's wrapper is turned away with a warning, and the lookup below still
    // finds the first one. Events therefore keep going through one wrapper however many components
    // exist.
    MainScene().CreateObject("Second").AddComponent<Analytics>();
    EXPECT_TRUE(log.Contains(LogType::Warning, "The object is already registered! Ferrox::AnalyticsWrapper")) << log.Dump();
    ASSERT_TRUE(MC::Instance().GetSingleComponent(&first, found));
    EXPECT_EQ(found, first.Wrapper());

    // The start-up completes normally even with the second component added while the check was
    // open.
    FinishCheck();
    EXPECT_TRUE(CorvaneInitializer::IsFixDependencies());
}

}  // namespace
}  // namespace Ferrox::Testing
