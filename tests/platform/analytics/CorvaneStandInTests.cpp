// The analytics SDK stand-ins: the dependency check on its worker thread, the collection
// switch, and what each records.

#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/CorvaneStandIn.h"
#include "platform/analytics/TallymarkStandIn.h"
#include "platform/system/Storage.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using ::testing::SizeIs;

class CorvaneStandInTest : public ::testing::TestWithParam<DependencyStatus> {
protected:
    Testing::TemporaryFolder folder_;
};

TEST_P(CorvaneStandInTest, TheCheckReportsItsOutcomeOnAnotherThread) {
    CorvaneStandIn sdk(folder_ / CorvaneStandIn::EventFileName, GetParam());
    std::thread::id reportedOn;
    // Starts as a status other than the expected one, so a callback that never ran can't pass by
    // accident.
    DependencyStatus reported = GetParam() == DependencyStatus::Available ? DependencyStatus::UnavailableOther
                                                                          : DependencyStatus::Available;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        reportedOn = std::this_thread::get_id();
        reported = status;
    });
    // The callback holds references to locals of this test, so the wait must finish before they
    // are read or go out of scope.
    sdk.WaitForCheck();
    EXPECT_EQ(reported, GetParam());
    // A default thread id stands for no thread, so this shows the callback ran; the next check
    // shows it ran away from the test's own thread.
    EXPECT_NE(reportedOn, std::thread::id{});
    EXPECT_NE(reportedOn, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CorvaneStandInTest,
                         ::testing::Values(DependencyStatus::Available, DependencyStatus::UnavailableMissing,
                                           DependencyStatus::UnavailableUpdateRequired),
                         [](const auto& testInfo) { return std::string(DependencyStatusName(testInfo.param)); });

TEST(CorvaneStandInEventsTest, RecordsEventsOnlyWhileCollectionIsOn) {
    Testing::TemporaryFolder folder;
    const auto path = folder / CorvaneStandIn::EventFileName;
    CorvaneStandIn sdk(path, DependencyStatus::Available);
    // Collection is off to begin with. The event is dropped without even creating the file, and it
    // isn't held for later either: after switching on, the file has one line and that is "after".
    sdk.LogEvent("before", {{"k", std::string("v")}});
    EXPECT_FALSE(Storage::Exists(path));

    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("after", {{"level_id", std::string("L1")}, {"level_number", std::int64_t{3}}});
    const auto lines = Storage::ReadAllLines(path);
    ASSERT_TRUE(lines);
    ASSERT_THAT(*lines, SizeIs(1));
    // The ordered form keeps the keys as they stand in the file, while the plain json type would
    // sort them, so the dump compares the parameters in written order.
    const auto line = nlohmann::ordered_json::parse(lines->front());
    EXPECT_EQ(line["event"], "after");
    EXPECT_EQ(line["parameters"].dump(), R"({"level_id":"L1","level_number":3})");
}

TEST(CorvaneStandInEventsTest, ASecondCheckRunsAfterTheFirstAndBothComplete) {
    Testing::TemporaryFolder folder;
    CorvaneStandIn sdk(folder / CorvaneStandIn::EventFileName, DependencyStatus::Available);
    // Atomic because the callbacks increment it away from the thread that reads it.
    std::atomic<int> completions = 0;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++completions; });
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++completions; });
    // One wait must cover both checks that were started, not just the first or the latest.
    sdk.WaitForCheck();
    EXPECT_EQ(completions, 2);
}

TEST(TallymarkStandInTest, RecordsTheDictionaryAsGiven) {
    Testing::TemporaryFolder folder;
    const auto path = folder / TallymarkStandIn::EventFileName;
    TallymarkStandIn sdk(path);
    sdk.ReportEvent("ads", {{"ad_type", std::string("rewarded")}, {"missing", std::monostate{}}, {"n", 2.5}});
    const auto lines = Storage::ReadAllLines(path);
    ASSERT_TRUE(lines);
    ASSERT_THAT(*lines, SizeIs(1));
    EXPECT_EQ(nlohmann::ordered_json::parse(lines->front())["parameters"].dump(),
              R"({"ad_type":"rewarded","missing":null,"n":2.5})");
}

}  // namespace
}  // namespace Veltra
