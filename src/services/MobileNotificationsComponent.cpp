/*
 * Schedules a local reminder when the application is paused and cancels it at the next pause
 * change. The entry and its delay in hours are drawn at random from the configured list.
 * Separately, once the analytics lookup answers, it listens for received notifications and reports
 * the status of each; in test mode it logs their contents too.
 */
#include "services/MobileNotificationsComponent.h"

#include <string>

#include "core/SignalSubscription.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/system/Log.h"
#include "services/AnalyticsWrapper.h"

namespace Ferrox {

namespace {

constexpr std::int64_t SecondsPerHour = 3600;

Veltra::ILocalNotifications& Notifications() { return Veltra::Engine::Current().GetNotifications(); }

}  // namespace

void MobileNotificationsComponent::Start() {
    lookup_ = General::Mediator::MC::Instance().GetSingleComponentsAsync<AnalyticsWrapper>(
        this, [this](AnalyticsWrapper* wrapper) { OnAnalyticsFound(wrapper); }, AnalyticsWaitSeconds);
}

// The handlers capture this object, so they must leave the notification signal before it goes.
void MobileNotificationsComponent::OnDestroy() { subscriptions_.clear(); }

void MobileNotificationsComponent::Apply(const MobileNotificationsSettings& settings) {
    // The choice to log received notifications is made once, in OnAnalyticsFound(), so a later
    // change affects only the other uses of this flag.
    useTestMode = settings.useTestMode;
    mobileNotificationsDatas = settings.mobileNotificationsDatas;
}

void MobileNotificationsComponent::OnApplicationPause(bool paused) {
    // Runs on pause and on resume alike: returning removes the pending reminder, and leaving again
    // replaces it instead of adding another.
    CancelCurrentNotification();
    if (paused && !mobileNotificationsDatas.empty()) CreateNotification();
}

void MobileNotificationsComponent::OnAnalyticsFound(AnalyticsWrapper* wrapper) {
    // May be null; ReportStatus() checks it before sending.
    analyticsWrapper_ = wrapper;
    auto& received = Notifications().Received();
    if (useTestMode) {
        Veltra::Log::Info("Notification is initialize");
        subscriptions_.push_back(
            General::SubscribeScoped(received, [this](const Veltra::ReceivedNotification& r) { LogReceived(r); }));
        Veltra::Log::Info("Notification Received");
    }
    subscriptions_.push_back(
        General::SubscribeScoped(received, [this](const Veltra::ReceivedNotification& r) { ReportStatus(r); }));
}

void MobileNotificationsComponent::CreateNotification(int indexListData) {
    if (mobileNotificationsDatas.empty()) {
        Veltra::Log::Warning("MobileNotifications: the list of notifications is empty; nothing is scheduled.");
        return;
    }
    const int count = static_cast<int>(mobileNotificationsDatas.size());
    // An index outside the list asks for a random entry: with three entries, -1 or 3 draws 0, 1 or
    // 2, as the upper bound is excluded.
    if (indexListData < 0 || indexListData >= count)
        indexListData = Veltra::Engine::Current().GetRandom().Range(0, count);
    // A rejected entry ends the attempt; no other entry is tried in its place.
    if (!CanSchedule(indexListData)) return;
    const MobileNotificationsData& data = mobileNotificationsDatas[static_cast<std::size_t>(indexListData)];

    Veltra::ILocalNotifications& notifications = Notifications();
    // The channel is registered before the notification that names it is scheduled.
    notifications.RegisterChannel({ChannelId, ChannelName, ChannelDescription, 3});
    // MaxTime is excluded: 2 and 5 give 2, 3 or 4 hours, and a draw of 3 fires 10800 seconds from
    // now. The 64-bit SecondsPerHour keeps the product from overflowing an int.
    const int hours = Veltra::Engine::Current().GetRandom().Range(data.MinTime, data.MaxTime);
    const Veltra::LocalNotification notification{data.Title, data.Text, data.SmallIcon, data.LargeIcon,
                                                 notifications.Now() + hours * SecondsPerHour};
    // Only the latest identifier is kept, so an earlier reminder must be cancelled before this
    // overwrites it.
    currentId_ = notifications.Schedule(notification, ChannelId);
    notificationCreated_ = true;
    if (useTestMode) Veltra::Log::Info("Notification is Create");
}

// An empty delay range has no hour to draw; Range would give MinTime for ever.
bool MobileNotificationsComponent::CanSchedule(int index) const {
    // The index must already be within the list; CreateNotification() sees to that before calling.
    const MobileNotificationsData& data = mobileNotificationsDatas[static_cast<std::size_t>(index)];
    if (data.MinTime < data.MaxTime) return true;
    Veltra::Log::Warning("MobileNotifications: entry " + std::to_string(index) + " (\"" + data.Title +
                         "\") has MinTime " + std::to_string(data.MinTime) + " not below MaxTime " +
                         std::to_string(data.MaxTime) + "; nothing is scheduled.");
    return false;
}

void MobileNotificationsComponent::CancelCurrentNotification() {
    // Until something has been scheduled, currentId_ names no notification to cancel.
    if (notificationCreated_) Notifications().Cancel(currentId_);
}

void MobileNotificationsComponent::LogReceived(const Veltra::ReceivedNotification& received) const {
    const Veltra::LocalNotification& notification = received.notification;
    Veltra::Log::Info("Notification received : " + std::to_string(received.id) +
                      "\nNotification received: \n .Title: " + notification.title + "\n .Body: " + notification.text +
                      "\n .Channel: " + received.channelId + "\n .FireTime: " + std::to_string(notification.fireTime));
}

void MobileNotificationsComponent::ReportStatus(const Veltra::ReceivedNotification& received) {
    AnalyticsData data;
    // The status is looked up afresh by identifier, since the received record is not what supplies
    // it here.
    switch (Notifications().StatusOf(received.id)) {
        case Veltra::NotificationStatus::Unknown:
            data.emplace_back(Parameter, std::string("unknown"));
            break;
        case Veltra::NotificationStatus::Delivered:
            data.emplace_back(Parameter, std::string("delivered"));
            // A delivered notification is cancelled once its status has been noted, whether or not
            // analytics is there to receive the report.
            Notifications().Cancel(received.id);
            break;
        case Veltra::NotificationStatus::Scheduled:
            data.emplace_back(Parameter, std::string("scheduled"));
            break;
        case Veltra::NotificationStatus::Unavailable:
            // No parameter is added, so the event still goes out, with empty data.
            break;
    }
    if (analyticsWrapper_ != nullptr) analyticsWrapper_->ReportEvent(EventName, data, useTestMode);
}

}  // namespace Ferrox
