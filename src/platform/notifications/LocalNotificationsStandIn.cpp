/*
 * Holds channels and notifications in maps and mirrors them to a JSON file. The constructor loads
 * that file; after that a change is made in memory first and Save then writes the whole state.
 * DeliverDue compares the clock with nextDue_ and, once that time has come, scans the entries,
 * marks the due ones delivered, saves, and raises Received. nextDue_ may be earlier than the first
 * scheduled fire time, which costs one extra scan, but it must not be later, or a notification
 * would be late.
 */
#include "platform/notifications/LocalNotificationsStandIn.h"

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/Log.h"
#include "platform/system/Storage.h"

namespace Veltra {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const NotificationChannel& channel) {
    // Each inner pair starts with a string, so nlohmann builds an object here, not an array.
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

NotificationChannel ChannelFrom(const Json& json) {
    // The values follow the field order of NotificationChannel. A missing key or a wrong type
    // throws, which Load catches.
    return {json.at("id").get<std::string>(), json.at("name").get<std::string>(),
            json.at("description").get<std::string>(), json.at("importance").get<int>()};
}

}  // namespace

LocalNotificationsStandIn::LocalNotificationsStandIn(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
    // Load reads clock_ and lowers nextDue_, so it runs in the body, once every member is
    // initialised.
    Load();
}

std::int64_t LocalNotificationsStandIn::SystemNow() {
    // The cast drops the fraction: 10.9 seconds becomes 10.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LocalNotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    // Scheduled notifications hold only the channel's id, so replacing a channel leaves them as
    // they are.
    channels_[channel.id] = channel;
    Save();
}

int LocalNotificationsStandIn::Schedule(const LocalNotification& notification, std::string_view channelId) {
    if (channels_.find(channelId) == channels_.end()) {
        Log::Warning("Notifications: no channel '" + std::string(channelId) + "' is registered; nothing scheduled.");
        return 0;
    }
    // lastId_ is saved with the rest and does not go back on a cancel, so a cancelled id is not
    // handed out again, even after a restart.
    const int id = ++lastId_;
    entries_[id] = Entry{{id, notification, std::string(channelId)}, NotificationStatus::Scheduled};
    // A fire time already past is accepted too; the next DeliverDue then delivers it.
    nextDue_ = std::min(nextDue_, notification.fireTime);
    Save();
    return id;
}

void LocalNotificationsStandIn::Cancel(int id) {
    // nextDue_ is left alone even if this was the earliest entry; the next scan that it sets off
    // works it out again.
    if (entries_.erase(id) > 0) Save();
}

NotificationStatus LocalNotificationsStandIn::StatusOf(int id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? NotificationStatus::Unknown : found->second.status;
}

void LocalNotificationsStandIn::DeliverDue() {
    const std::int64_t now = clock_();
    if (now < nextDue_) return;
    // Copies, so a handler may cancel an entry without disturbing the loop that calls the
    // handlers.
    std::vector<ReceivedNotification> due;
    // Rebuilt from the entries still waiting. With now at 100 and fire times 90, 100 and 130, the
    // first two are delivered and nextDue_ becomes 130. Handlers run after this, so what they
    // schedule can still lower it.
    nextDue_ = std::numeric_limits<std::int64_t>::max();
    for (auto& [id, entry] : entries_) {
        if (entry.status != NotificationStatus::Scheduled) continue;
        if (entry.notification.notification.fireTime <= now) {
            entry.status = NotificationStatus::Delivered;
            due.push_back(entry.notification);
        } else {
            nextDue_ = std::min(nextDue_, entry.notification.notification.fireTime);
        }
    }
    if (due.empty()) return;
    Save();
    // After saving, so a handler that cancels or schedules sees (and keeps) the new states.
    for (const ReceivedNotification& notification : due) received_.Notify(notification);
}

void LocalNotificationsStandIn::Load() {
    const std::optional<std::string> text = Storage::ReadAllText(file_);
    if (!text) return;
    try {
        const Json json = Json::parse(*text);
        lastId_ = json.at("lastId").get<int>();
        for (const Json& channel : json.at("channels"))
            channels_[channel.at("id").get<std::string>()] = ChannelFrom(channel);
        const std::int64_t now = clock_();
        for (const Json& item : json.at("notifications")) {
            Entry entry;
            entry.notification.id = item.at("id").get<int>();
            entry.notification.channelId = item.at("channel").get<std::string>();
            LocalNotification& notification = entry.notification.notification;
            notification.title = item.at("title").get<std::string>();
            notification.text = item.at("text").get<std::string>();
            notification.smallIcon = item.at("smallIcon").get<std::string>();
            notification.largeIcon = item.at("largeIcon").get<std::string>();
            notification.fireTime = item.at("fireTime").get<std::int64_t>();
            // A time that passed between runs is marked delivered here, so DeliverDue skips it and
            // Received is not raised for it.
            const bool delivered = item.at("delivered").get<bool>() || notification.fireTime <= now;
            entry.status = delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
            if (!delivered) nextDue_ = std::min(nextDue_, notification.fireTime);
            entries_[entry.notification.id] = std::move(entry);
        }
    } catch (const Json::exception& error) {
        // The error may come halfway through, so whatever was already read is dropped and the
        // service starts from a consistent empty state.
        channels_.clear();
        entries_.clear();
        lastId_ = 0;
        nextDue_ = std::numeric_limits<std::int64_t>::max();
        std::filesystem::path broken = file_;
        broken += ".broken";
        std::error_code ignored;
        // Moved aside because the next Save would overwrite it. A failed rename is ignored, and
        // the service starts empty all the same.
        std::filesystem::rename(file_, broken, ignored);
        Log::Warning("Notifications: " + file_.string() + " cannot be read (" + error.what() + "); it is kept as " +
                     broken.string() + " and no notification is scheduled.");
    }
}

void LocalNotificationsStandIn::Save() const {
    Json channels = Json::array();
    for (const auto& [id, channel] : channels_) channels.push_back(ToJson(channel));
    Json notifications = Json::array();
    for (const auto& [id, entry] : entries_) {
        const LocalNotification& notification = entry.notification.notification;
        notifications.push_back({{"id", id},
                                 {"channel", entry.notification.channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"smallIcon", notification.smallIcon},
                                 {"largeIcon", notification.largeIcon},
                                 {"fireTime", notification.fireTime},
                                 {"delivered", entry.status == NotificationStatus::Delivered}});
    }
    const Json json{{"lastId", lastId_}, {"channels", channels}, {"notifications", notifications}};
    // On failure the maps keep the change, and later changes try the write again; only the warning
    // is held back.
    if (!Storage::WriteAllText(file_, json.dump(4) + "\n") && !writeWarned_) {
        writeWarned_ = true;
        Log::Warning("Notifications: " + file_.string() + " cannot be written; the schedule holds for this run only.");
    }
}

}  // namespace Veltra
