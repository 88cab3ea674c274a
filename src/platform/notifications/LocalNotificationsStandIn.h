#pragma once
// The local-notification service as this machine has it. Channels and notifications are
// kept in one JSON file in the data folder, written whole (atomically) at each change, so a
// notification's status survives a restart: one whose time passed while the game was not
// running reads as delivered, though nobody was told. Nothing is shown outside the game.
//
// A file that cannot be read is reported once and set aside as "<name>.broken"; the service
// then starts empty rather than losing the next schedule as well.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "platform/notifications/ILocalNotifications.h"

namespace Veltra {

class LocalNotificationsStandIn final : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";
    // Seconds since the Unix epoch.
    using Clock = std::function<std::int64_t()>;

    LocalNotificationsStandIn(std::filesystem::path file, Clock clock);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, std::string_view channelId) override;
    void Cancel(int id) override;
    NotificationStatus StatusOf(int id) const override;
    Signal<const ReceivedNotification&>& Received() override { return received_; }
    std::int64_t Now() const override { return clock_(); }
    void DeliverDue() override;

    static std::int64_t SystemNow();

private:
    struct Entry {
        ReceivedNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    void Load();
    void Save() const;

    std::filesystem::path file_;
    Clock clock_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::map<int, Entry> entries_;
    int lastId_ = 0;
    // The earliest fire time of a scheduled notification, so most frames look at one number.
    std::int64_t nextDue_ = std::numeric_limits<std::int64_t>::max();
    Signal<const ReceivedNotification&> received_;
    // A file that cannot be written is reported once per run, not at every change.
    mutable bool writeWarned_ = false;
};

}  // namespace Veltra
