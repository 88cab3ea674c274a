// The reminder component: what it schedules, what it tells analytics about received
// notifications, and what it does without analytics or with a list it cannot use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/notifications/ILocalNotifications.h"
#include "services/Analytics.h"
#include "services/MobileNotificationsComponent.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"
#include "support/PatchedAssets.h"

namespace Ferrox::Testing {
namespace {

using Veltra::NotificationStatus;
using Veltra::Testing::LogCapture;

// The device's service with statuses a test sets, recording what the game asks of it.
class FakeNotifications final : public Veltra::ILocalNotifications {
public:
    void RegisterChannel(const Veltra::NotificationChannel& channel) override { channels.push_back(channel.id); }
    // Ids start at 1, being the list's size after the push, so notification n sits at scheduled[n
    // - 1].
    int Schedule(const Veltra::LocalNotification& notification, std::string_view) override {
        scheduled.push_back(notification);
        statuses[static_cast<int>(scheduled.size())] = NotificationStatus::Scheduled;
        return static_cast<int>(scheduled.size());
    }
    // Only notes the id. The entry in scheduled and its status stay, so scheduled counts
    // everything ever asked for, cancelled or not.
    void Cancel(int id) override { cancelled.push_back(id); }
    NotificationStatus StatusOf(int id) const override {
        const auto found = statuses.find(id);
        return found == statuses.end() ? NotificationStatus::Unknown : found->second;
    }
    Veltra::Signal<const Veltra::ReceivedNotification&>& Received() override { return received; }
    // A clock that stands still, so fireTime minus Now() is exactly the delay the component chose.
    std::int64_t Now() const override { return 1'800'000'000; }
    // Nothing is delivered by itself; a test raises the received signal by hand.
    void DeliverDue() override {}

    std::vector<std::string> channels;
    std::vector<Veltra::LocalNotification> scheduled;
    std::vector<int> cancelled;
    std::map<int, NotificationStatus> statuses;
    Veltra::Signal<const Veltra::ReceivedNotification&> received;
};

class MobileNotificationsTest : public ServicesFixture {
protected:
    // The engine becomes the owner, so the pointer for the tests is taken before the move.
    MobileNotificationsTest() {
        auto fake = std::make_unique<FakeNotifications>();
        fake_ = fake.get();
        GetEngine().SetNotifications(std::move(fake));
    }

    // Makes the platform mobile, adds the analytics and completes the dependency check, so that
    // events end up in the file that Recorded reads.
    void WithAnalytics() {
        SetMobile(true);
        MainScene().CreateObject("Analytics").AddComponent<Analytics>();
        StartAnalytics();
    }
    // The list is set before the first frame, and the Step then lets the component start. The
    // default entry allows 24 to 48 hours.
    MobileNotificationsComponent& AddComponent(std::vector<MobileNotificationsData> list = {
                                                   {"Hi", "Back", "s", "l", 24, 48}}) {
        auto& component = MainScene().CreateObject("Notifications").AddComponent<MobileNotificationsComponent>();
        component.mobileNotificationsDatas = std::move(list);
        Step();
        return component;
    }
    // Raises the signal with an id and empty notification data. What gets reported depends on the
    // status the fake holds for that id.
    void Receive(int id) { fake_->received.Notify({id, {}, MobileNotificationsComponent::ChannelId}); }

    FakeNotifications* fake_;
};

// The range is half open: 24 can be drawn, 48 cannot, so the latest is 47. With 24 possible hours
// and even draws, the chance that 200 draws miss a given one is about 1 in 5000.
TEST_F(MobileNotificationsTest, AReminderFiresAWholeNumberOfHoursInsideItsRange) {
    MobileNotificationsComponent& component = AddComponent();
    for (int i = 0; i < 200; ++i) component.CreateNotification();
    ASSERT_EQ(fake_->scheduled.size(), 200u);
    std::int64_t earliest = INT64_MAX, latest = 0;
    for (const auto& notification : fake_->scheduled) {
        // Both values are in seconds, so a remainder of 0 by 3600 means whole hours.
        const std::int64_t delay = notification.fireTime - fake_->Now();
        EXPECT_EQ(delay % 3600, 0);
        earliest = std::min(earliest, delay / 3600);
        latest = std::max(latest, delay / 3600);
    }
    EXPECT_EQ(earliest, 24);
    EXPECT_EQ(latest, 47);
    EXPECT_EQ(fake_->channels.front(), "channel_id");
    EXPECT_TRUE(component.NotificationCreated());
    // The fake numbers from 1, so the id of the last of 200 reminders is 200.
    EXPECT_EQ(component.CurrentId(), 200);
}

// Index 1 is valid and must give B. The values -1, 2 and 1000 lie outside 0 to 1, and since the
// pick is then random the test accepts either title.
TEST_F(MobileNotificationsTest, AnIndexOutsideTheListPicksAnEntryAtRandom) {
    // MinTime 1 and MaxTime 2 leave a single possible hour, which makes both entries usable.
    MobileNotificationsComponent& component = AddComponent({{"A", "", "", "", 1, 2}, {"B", "", "", "", 1, 2}});
    component.CreateNotification(1);
    EXPECT_EQ(fake_->scheduled.back().title, "B");
    for (int index : {-1, 2, 1000}) {
        component.CreateNotification(index);
        EXPECT_THAT(fake_->scheduled.back().title, testing::AnyOf("A", "B"));
    }
}

struct UnusableList {
    const char* name;
    std::vector<MobileNotificationsData> list;
};

class UnusableListTest : public MobileNotificationsTest, public testing::WithParamInterface<UnusableList> {};

// The log capture begins after the component has started, so the single warning counted is the one
// from CreateNotification.
TEST_P(UnusableListTest, WarnsOnceAndSchedulesNothing) {
    MobileNotificationsComponent& component = AddComponent(GetParam().list);
    LogCapture log;
    component.CreateNotification(0);
    EXPECT_TRUE(fake_->scheduled.empty());
    EXPECT_FALSE(component.NotificationCreated());
    EXPECT_EQ(log.Messages(Veltra::LogType::Warning).size(), 1u) << log.Dump();
    // With nothing scheduled there is no id to cancel, and the service must not be called with a
    // made-up one.
    component.CancelCurrentNotification();
    EXPECT_TRUE(fake_->cancelled.empty());
}

// EqualTimes fails because the upper bound is excluded: from 24 up to but not including 24 there
// is no hour to draw.
INSTANTIATE_TEST_SUITE_P(Lists, UnusableListTest,
                         testing::Values(UnusableList{"Empty", {}},
                                         UnusableList{"EqualTimes", {{"A", "", "", "", 24, 24}}},
                                         UnusableList{"ReversedTimes", {{"A", "", "", "", 48, 24}}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ReceivedCase {
    const char* name;
    NotificationStatus status;
    const char* recorded;
    bool cancelled;
};

class ReceivedStatusTest : public MobileNotificationsTest, public testing::WithParamInterface<ReceivedCase> {};

// Id 7 was never scheduled; its status is written straight into the fake. ElementsAre asks for
// exactly one event, so a notification reported twice would fail as well.
TEST_P(ReceivedStatusTest, ReportsWhatBecameOfTheNotification) {
    WithAnalytics();
    AddComponent();
    fake_->statuses[7] = GetParam().status;
    Receive(7);
    EXPECT_THAT(Recorded(CorvaneFile()), testing::ElementsAre(GetParam().recorded));
    EXPECT_EQ(fake_->cancelled, GetParam().cancelled ? std::vector<int>{7} : std::vector<int>{});
}

// Only a delivered notification is cancelled. Unavailable still records the event, but with no
// push parameter.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ReceivedStatusTest,
    testing::Values(
        ReceivedCase{"Delivered", NotificationStatus::Delivered, R"(notification {"push":"delivered"})", true},
        ReceivedCase{"Scheduled", NotificationStatus::Scheduled, R"(notification {"push":"scheduled"})", false},
        ReceivedCase{"Unknown", NotificationStatus::Unknown, R"(notification {"push":"unknown"})", false},
        ReceivedCase{"Unavailable", NotificationStatus::Unavailable, "notification {}", false}),
    [](const auto& param) { return std::string(param.param.name); });

// Six seconds of frames go past the five the component waits for analytics. It must then give up
// with a warning and leave the received signal without a handler.
TEST_F(MobileNotificationsTest, WithoutAnalyticsForFiveSecondsNothingIsSubscribed) {
    LogCapture log;
    AddComponent();
    Step(6 * 60);
    EXPECT_EQ(fake_->received.Count(), 0u);
    EXPECT_FALSE(log.Messages(Veltra::LogType::Warning).empty()) << log.Dump();
}

// Test mode is set before the first Step, so the start-up lines are written too. The matcher looks
// for the four messages among whatever else was logged; the last is one message holding line
// breaks.
TEST_F(MobileNotificationsTest, TestModeWritesItsLinesInOrder) {
    WithAnalytics();
    LogCapture log;
    auto& component = MainScene().CreateObject("Notifications").AddComponent<MobileNotificationsComponent>();
    component.useTestMode = true;
    component.mobileNotificationsDatas = {{"Hi", "Back", "s", "l", 1, 2}};
    Step();
    component.CreateNotification();
    fake_->received.Notify({1, {"Hi", "Back", "s", "l", 42}, "channel_id"});
    const std::vector<std::string> info = log.Messages(Veltra::LogType::Log);
    EXPECT_THAT(info,
                testing::IsSupersetOf({"Notification is initialize", "Notification Received", "Notification is Create",
                                       "Notification received : 1\nNotification received: \n .Title: Hi\n"
                                       " .Body: Back\n .Channel: channel_id\n .FireTime: 42"}));
    // In test mode two handlers listen to the signal.
    EXPECT_EQ(fake_->received.Count(), 2u);
}

// The fake gives the first reminder id 1, which is the id cancelled on return. The second pause
// makes the count 2 because cancelled entries stay in the fake's list.
TEST_F(MobileNotificationsTest, APauseSchedulesOneReminderAndComingBackCancelsIt) {
    AddComponent();
    GetEngine().SendApplicationPause(true);
    ASSERT_EQ(fake_->scheduled.size(), 1u);
    GetEngine().SendApplicationPause(false);
    EXPECT_EQ(fake_->cancelled, std::vector<int>{1});
    GetEngine().SendApplicationPause(true);
    EXPECT_EQ(fake_->scheduled.size(), 2u);
}

// Checks the real settings rather than a fake list. MinTime must be below MaxTime or no hour can
// be drawn, and at least 1 so that no reminder is due at once.
TEST(MobileNotificationsSettingsTest, TheShippedRemindersCanAllBeScheduled) {
    const std::optional<MobileNotificationsSettings> settings = MobileNotificationsSettings::Load();
    ASSERT_TRUE(settings.has_value());
    ASSERT_FALSE(settings->mobileNotificationsDatas.empty());
    for (const MobileNotificationsData& data : settings->mobileNotificationsDatas) {
        EXPECT_LT(data.MinTime, data.MaxTime) << data.Title;
        EXPECT_GE(data.MinTime, 1) << data.Title;
    }
}

struct BrokenSettingsCase {
    const char* name;
    const char* text;
    // The middle part of the expected error, between the file's name and the closing words the
    // test adds.
    const char* reason;
};

class BrokenMobileNotificationsSettingsTest : public testing::TestWithParam<BrokenSettingsCase> {};

// The replaced text is in place before Load reads it. Count asks for the exact message once, and
// Size makes sure nothing else was logged beside it.
TEST_P(BrokenMobileNotificationsSettingsTest, AreRefusedWithOneErrorNamingTheFile) {
    Veltra::Testing::PatchedAssets assets;
    assets.Replace("Services/MobileNotifications.json", GetParam().text);
    LogCapture log;

    EXPECT_FALSE(MobileNotificationsSettings::Load().has_value());

    EXPECT_EQ(log.Count(Veltra::LogType::Error, std::string("MobileNotifications \"Services/MobileNotifications\": ") +
                                                    GetParam().reason + "; no reminder will be scheduled."),
              1u)
        << log.Dump();
    EXPECT_EQ(log.Size(), 1u) << log.Dump();
}

// The reason names the entry by its index and quotes both times. In NegativeMaxTime the first
// entry is fine and the second is not, which shows that one bad entry refuses the whole file.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMobileNotificationsSettingsTest,
    testing::Values(
        BrokenSettingsCase{"NotJson", R"({"mobileNotificationsDatas": [)", "the text is no JSON object"},
        BrokenSettingsCase{"NegativeMinTime", R"({"mobileNotificationsDatas": [{"MinTime": -5, "MaxTime": 28}]})",
                           "mobileNotificationsDatas[0]: MinTime -5 and MaxTime 28 must be hours of 0 or more"},
        BrokenSettingsCase{
            "NegativeMaxTime",
            R"({"mobileNotificationsDatas": [{"MinTime": 1, "MaxTime": 2}, {"MinTime": 1, "MaxTime": -1}]})",
            "mobileNotificationsDatas[1]: MinTime 1 and MaxTime -1 must be hours of 0 or more"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
