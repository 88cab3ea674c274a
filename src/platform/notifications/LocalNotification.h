#pragma once
// The plain records of the device's local-notification service: a channel, a notification
// to schedule, what the service knows of one it was given, and one received while the
// game runs.

#include <cstdint>
#include <string>

namespace Veltra {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // On the phone platforms' scale, where 3 is the default importance.
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Seconds since the Unix epoch.
    std::int64_t fireTime = 0;
};

enum class NotificationStatus : int {
    // The service cannot tell (no such service on this device).
    Unavailable = 0,
    // Never scheduled here, or cancelled since.
    Unknown = 1,
    Scheduled = 2,
    // Its time has come; it stays so until cancelled.
    Delivered = 3,
};

struct ReceivedNotification {
    int id = 0;
    LocalNotification notification;
    std::string channelId;
};

}  // namespace Veltra
