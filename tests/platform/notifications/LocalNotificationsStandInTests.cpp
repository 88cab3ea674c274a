// The local-notification stand-in: schedule, deliver once when the time comes, cancel, and
// keep its schedule in a file that survives a restart or a breakage.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/notifications/LocalNotificationsStandIn.h"
#include "platform/system/Storage.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra::Testing {
namespace {

constexpr std::int64_t NotificationsStart = 1'800'000'000;

class LocalNotificationsTest : public ::testing::Test {
protected:
    // Open needs the folder and the clock; both are ready because members are initialised before
    // the constructor's body runs, wherever they are declared in the class.
    LocalNotificationsTest() { Open(); }

    void Open() {
        // The new service is built before the assignment destroys the old one, so it finds only
        // what the old one had already written to the file while running.
        service_ = std::make_unique<LocalNotificationsStandIn>(File(), [this] { return now_; });
        service_->Received().Subscribe([this](const ReceivedNotification& r) { received_.push_back(r.id); });
    }
    std::filesystem::path File() const { return folder_.Path() / LocalNotificationsStandIn::FileName; }
    int ScheduleIn(std::int64_t seconds) {
        service_->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
        // The time is absolute, counted from the clock's present value, so moving now_ afterwards
        // brings the notification closer.
        return service_->Schedule({"Come back", "The wall is waiting", "small", "large", now_ + seconds}, "channel_id");
    }

    // Declared before the service so that it is destroyed after it, and the file's folder outlasts
    // its user.
    TemporaryFolder folder_;
    std::int64_t now_ = NotificationsStart;
    std::unique_ptr<LocalNotificationsStandIn> service_;
    std::vector<int> received_;
};

TEST_F(LocalNotificationsTest, ANotificationIsDeliveredOnceWhenItsTimeComes) {
    const int id = ScheduleIn(3600);
    // Zero is what Schedule returns when it refuses, so a real id has to be above it.
    ASSERT_GT(id, 0);
    now_ += 3599;
    service_->DeliverDue();
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(service_->StatusOf(id), NotificationStatus::Scheduled);

    now_ += 1;
    service_->DeliverDue();
    // A second call at the same moment must add nothing to the list.
    service_->DeliverDue();
    EXPECT_EQ(received_, std::vector<int>{id});
    EXPECT_EQ(service_->StatusOf(id), NotificationStatus::Delivered);
}

TEST_F(LocalNotificationsTest, ACancelledOrUnknownNotificationReadsUnknownAndIsNeverDelivered) {
    const int id = ScheduleIn(10);
    service_->Cancel(id);
    // An id that was never given out is cancelled too, which must do no harm.
    service_->Cancel(id + 100);
    now_ += 20;
    service_->DeliverDue();
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(service_->StatusOf(id), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, AChannelMustBeRegisteredBeforeScheduling) {
    LogCapture log;
    EXPECT_EQ(service_->Schedule({"t", "b", "", "", now_}, "elsewhere"), 0);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << log.Dump();
}

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndTimePassedMeanwhileReadsDelivered) {
    const int soon = ScheduleIn(60);
    const int later = ScheduleIn(7200);
    now_ += 120;  // the game was closed when the first one fired
    Open();
    EXPECT_EQ(service_->StatusOf(soon), NotificationStatus::Delivered);
    EXPECT_EQ(service_->StatusOf(later), NotificationStatus::Scheduled);
    // The first notification came due at 60 s while the service was closed, so it reads as
    // delivered but is not announced late.
    service_->DeliverDue();
    EXPECT_TRUE(received_.empty());
    // Ids keep counting after a restart, so a new one never takes an old one's place.
    EXPECT_GT(ScheduleIn(60), later);
}

TEST_F(LocalNotificationsTest, ABrokenFileIsSetAsideOnceAndTheServiceStartsEmpty) {
    // The old service goes first, so the broken text is the last thing written before Open reads
    // the file.
    service_.reset();
    ASSERT_TRUE(Storage::WriteAllText(File(), "{ not json"));
    LogCapture log;
    Open();
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << log.Dump();
    std::filesystem::path broken = File();
    broken += ".broken";
    EXPECT_EQ(Storage::ReadAllText(broken), "{ not json");
    const int id = ScheduleIn(60);
    // Nothing was recovered from the broken file, so ids start again from 1.
    EXPECT_EQ(id, 1);
    // Opening once more shows that a readable file has taken the broken one's place.
    Open();
    EXPECT_EQ(service_->StatusOf(id), NotificationStatus::Scheduled);
}

class EngineNotificationsTest : public EngineFixture {};

TEST_F(EngineNotificationsTest, TheEngineDeliversDueNotificationsDuringItsFrames) {
    std::int64_t now = NotificationsStart;
    auto service = std::make_unique<LocalNotificationsStandIn>(DataDir() / "n.json", [&now] { return now; });
    service->RegisterChannel({"c", "C", "", 3});
    const int id = service->Schedule({"t", "b", "", "", NotificationsStart + 30}, "c");
    // The pointer is empty after the move, so the id is taken before it and the subscription goes
    // through the engine.
    GetEngine().SetNotifications(std::move(service));
    std::vector<int> received;
    GetEngine().GetNotifications().Received().Subscribe(
        [&](const ReceivedNotification& r) { received.push_back(r.id); });
    Step();
    EXPECT_TRUE(received.empty());
    // Now equals the scheduled time exactly, which already counts as due.
    now += 30;
    Step();
    EXPECT_EQ(received, std::vector<int>{id});
}

}  // namespace
}  // namespace Veltra::Testing
