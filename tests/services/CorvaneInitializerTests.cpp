// The analytics SDK's start-up: one check at a time, its outcome handed to the main thread,
// the ready state final, and a failed check open to another try.

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/CorvaneInitializer.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::DependencyStatus;
using Veltra::LogType;

// Holds the completion of each check until the test finishes it from a thread of its own.
class HeldCheckSdk final : public Veltra::ICorvaneSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completed) override {
        // Kept and not called, so the check stays open. Each call adds an entry, which makes the
        // size of the list the number of checks started.
        checks.push_back(std::move(completed));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    // The start-up tests send no events, so there is nothing to record.
    void LogEvent(std::string_view, const std::vector<Veltra::CorvaneParameter>&) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}

    void CompleteLast(DependencyStatus status) {
        // Joining at once means the completion has fully run, on another thread, when this
        // returns. It also keeps the captured references valid. At least one check must have been
        // started, since back() needs an entry.
        std::thread([&] { checks.back()(status); }).join();
    }

    std::vector<std::function<void(DependencyStatus)>> checks;
    bool collectionEnabled = false;
};

class CorvaneInitializerTest : public ServicesFixture {
protected:
    CorvaneInitializerTest() {
        auto sdk = std::make_unique<HeldCheckSdk>();
        // Taken before ownership moves to the engine, so the tests can still finish checks and
        // read what was recorded.
        sdk_ = sdk.get();
        GetEngine().SetCorvane(std::move(sdk));
        CorvaneInitializer::OnInitialized().Subscribe([this] {
            ++initializedRaises_;
            // Noted inside the handler, so a test can tell whether the event was raised on the
            // main thread or on the one that completed the check.
            raisedOn_ = std::this_thread::get_id();
        });
    }

    HeldCheckSdk* sdk_;
    int initializedRaises_ = 0;
    std::thread::id raisedOn_;
    Veltra::Testing::LogCapture log_;
};

TEST_F(CorvaneInitializerTest, TwoCallsWhileCheckingStartOneCheck) {
    CorvaneInitializer::InitCorvane();
    EXPECT_TRUE(CorvaneInitializer::RequestMade());
    // The first request is still open, so this call must not start another check.
    CorvaneInitializer::InitCorvane();
    EXPECT_EQ(sdk_->checks.size(), 1u);
}

TEST_F(CorvaneInitializerTest, TheOutcomeReachesTheGameOnTheMainThreadAtTheNextFrame) {
    CorvaneInitializer::InitCorvane();
    sdk_->CompleteLast(DependencyStatus::Available);
    // The completion has already run, yet nothing has changed: the outcome waits for the main
    // thread's next frame.
    EXPECT_FALSE(CorvaneInitializer::IsFixDependencies());
    EXPECT_EQ(initializedRaises_, 0);

    Step();
    EXPECT_TRUE(CorvaneInitializer::IsFixDependencies());
    // The request flag covers only the time the check is open; being ready is a separate state.
    EXPECT_FALSE(CorvaneInitializer::RequestMade());
    EXPECT_TRUE(sdk_->collectionEnabled);
    EXPECT_EQ(initializedRaises_, 1);
    // The completion ran on a thread of its own, so equal ids show that the outcome was handed
    // over.
    EXPECT_EQ(raisedOn_, std::this_thread::get_id());
    EXPECT_TRUE(log_.Contains(LogType::Log, "Init Corvane")) << log_.Dump();
}

TEST_F(CorvaneInitializerTest, ReadyIsFinal) {
    CorvaneInitializer::InitCorvane();
    sdk_->CompleteLast(DependencyStatus::Available);
    Step();
    // Counts for a handler that subscribes after the start-up is done. It stays at 0: late
    // subscribers are not told afterwards and must ask IsFixDependencies instead.
    int lateRaises = 0;
    CorvaneInitializer::OnInitialized().Subscribe([&] { ++lateRaises; });

    CorvaneInitializer::InitCorvane();
    Step();
    // Once ready, another call neither starts a check nor raises the event again.
    EXPECT_EQ(sdk_->checks.size(), 1u);
    EXPECT_EQ(initializedRaises_, 1);
    EXPECT_EQ(lateRaises, 0);
    EXPECT_TRUE(CorvaneInitializer::IsFixDependencies());
}

class FailedCheckTest : public CorvaneInitializerTest, public ::testing::WithParamInterface<DependencyStatus> {};

TEST_P(FailedCheckTest, NamesTheStatusAndLeavesTheStartUpOpenToAnotherTry) {
    CorvaneInitializer::InitCorvane();
    sdk_->CompleteLast(GetParam());
    Step();
    EXPECT_TRUE(log_.Contains(LogType::Error, "Could not resolve all Corvane dependencies: " +
                                                  std::string(Veltra::DependencyStatusName(GetParam()))))
        << log_.Dump();
    EXPECT_FALSE(CorvaneInitializer::IsFixDependencies());
    // The flag is cleared on failure too; if it stayed set, the retry below would be taken for a
    // call during an open check.
    EXPECT_FALSE(CorvaneInitializer::RequestMade());
    EXPECT_FALSE(sdk_->collectionEnabled);
    EXPECT_EQ(initializedRaises_, 0);
    EXPECT_FALSE(log_.Contains(LogType::Log, "Init Corvane"));

    CorvaneInitializer::InitCorvane();
    // The retry starts a real second check, and CompleteLast then finishes that newer one.
    EXPECT_EQ(sdk_->checks.size(), 2u);
    sdk_->CompleteLast(DependencyStatus::Available);
    Step();
    EXPECT_TRUE(CorvaneInitializer::IsFixDependencies());
    EXPECT_EQ(initializedRaises_, 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, FailedCheckTest,
                         ::testing::Values(DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableDisabled,
                                           DependencyStatus::UnavailableOther),
                         [](const auto& testInfo) { return std::string(Veltra::DependencyStatusName(testInfo.param)); });

using StandInStartUpTest = ServicesFixture;

TEST_F(StandInStartUpTest, TheSettingsChooseTheStandInsOutcome) {
    GetEngine().GetSettings().SetString(Veltra::Engine::DependencyStatusKey, "UnavailableUpdating");
    Veltra::Testing::LogCapture log;
    CorvaneInitializer::InitCorvane();
    FinishCheck();
    EXPECT_TRUE(log.Contains(LogType::Error, "Could not resolve all Corvane dependencies: UnavailableUpdating"));
    EXPECT_FALSE(CorvaneInitializer::IsFixDependencies());
}

}  // namespace
}  // namespace Ferrox::Testing
