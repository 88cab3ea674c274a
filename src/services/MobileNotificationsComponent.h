#pragma once
// Schedules one local reminder at a time, picked from the authored list and fired a random
// whole number of hours later, and tells analytics what became of each notification that
// reaches the device while the game runs ("notification" with "push" = "unknown",
// "scheduled" or "delivered"; a delivered one is then cancelled).
//
// It is not in the registry; at start it waits up to 5 seconds of game time for the
// analytics wrapper and subscribes to the device's received event only once it has it.
// While the game is paused (sent to the background) one reminder is scheduled, and it is
// cancelled when the game comes back, so a player who keeps playing is never reminded.
//
// Scheduling from an empty list, or from an entry whose MinTime is not below its MaxTime,
// warns and schedules nothing.

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/ScopedSubscription.h"
#include "core/mediator/LookupCompletion.h"
#include "platform/core/Component.h"
#include "platform/notifications/ILocalNotifications.h"
#include "services/MobileNotificationsData.h"
#include "services/MobileNotificationsSettings.h"

namespace Ferrox {

class AnalyticsWrapper;

class MobileNotificationsComponent final : public Veltra::Component {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* EventName = "notification";
    static constexpr const char* Parameter = "push";
    static constexpr float AnalyticsWaitSeconds = 5.0f;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Schedules a random entry.
    void CreateNotification() { CreateNotification(INT_MAX); }
    // Schedules the entry at indexListData, or a random one when the index is outside the list.
    void CreateNotification(int indexListData);
    void CancelCurrentNotification();

    bool NotificationCreated() const { return notificationCreated_; }
    int CurrentId() const { return currentId_; }
    bool HasAnalytics() const { return analyticsWrapper_ != nullptr; }

    // Takes the authored settings (MobileNotificationsSettings); before Start.
    void Apply(const MobileNotificationsSettings& settings);

    // Authored settings.
    bool useTestMode = false;
    std::vector<MobileNotificationsData> mobileNotificationsDatas;

private:
    void OnAnalyticsFound(AnalyticsWrapper* wrapper);
    void LogReceived(const Veltra::ReceivedNotification& received) const;
    void ReportStatus(const Veltra::ReceivedNotification& received);
    bool CanSchedule(int index) const;

    bool notificationCreated_ = false;
    int currentId_ = 0;
    // The wrapper lives in the first scene, which outlasts every other.
    AnalyticsWrapper* analyticsWrapper_ = nullptr;
    std::shared_ptr<General::Mediator::LookupCompletion> lookup_;
    // To the device's received event, which the engine keeps for longer than any component.
    std::vector<General::ScopedSubscription> subscriptions_;
};

}  // namespace Ferrox
