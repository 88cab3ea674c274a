#pragma once
// The device's local-notification service as the game uses it: channels, scheduling,
// cancelling, status, and an event when a notification's time comes while the game runs.
// Main thread only; Received is raised from DeliverDue, which the engine calls each frame.

#include <cstdint>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/notifications/LocalNotification.h"

namespace Veltra {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // Registering a channel again replaces it; that is harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The new notification's id (positive), or 0 when the channel is not registered.
    virtual int Schedule(const LocalNotification& notification, std::string_view channelId) = 0;
    // Cancelling an unknown id does nothing.
    virtual void Cancel(int id) = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    virtual Signal<const ReceivedNotification&>& Received() = 0;
    // The device's clock, in seconds since the Unix epoch: fire times are on it.
    virtual std::int64_t Now() const = 0;
    // Delivers every scheduled notification whose time has come, raising Received for each.
    virtual void DeliverDue() = 0;
};

}  // namespace Veltra
