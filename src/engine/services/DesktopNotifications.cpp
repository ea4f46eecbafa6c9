/*
 * Keeps channels and notifications in memory and mirrors them to one JSON file. The constructor
 * loads the file, and each change writes the whole document again. Schedule(), Status() and Poll()
 * all run DeliverDue(), which turns due records into delivered ones; there is no timer, so a
 * status changes only when one of them is called. A channel has to be registered, now or in an
 * earlier run, before a notification can be scheduled on it.
 */
#include "engine/services/DesktopNotifications.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Fractions of a second are dropped, so a fire time of 12.7 s is stored as 12 and can fall due
// slightly earlier after a reload than in the run that scheduled it.
std::int64_t ToUnix(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromUnix(std::int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// A missing key or a value of another type gives an empty string, so a damaged entry does not make
// loading throw.
std::string StringOf(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// These names are written to the file, and Load() compares against "delivered". Changing that one
// alone would bring delivered records back as scheduled, to be delivered again.
const char* NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unknown:
            return "unknown";
        case NotificationStatus::Scheduled:
            return "scheduled";
        case NotificationStatus::Delivered:
            return "delivered";
    }
    return "unknown";
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Now now)
    : file_(std::move(file)), now_(now ? std::move(now) : service_support::SystemNow()) {
    Load();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Channels are unique by id: registering an id again replaces the entry in place, and the
    // order stays.
    auto it =
        std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
    Save();
}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
    const bool knownChannel = std::any_of(channels_.begin(), channels_.end(),
                                          [&](const auto& c) { return c.id == notification.channelId; });
    if (!knownChannel) {
        Debug::LogWarning("notifications: no channel \"" + notification.channelId + "\"; \"" +
                          notification.title + "\" is not scheduled");
        return -1;
    }
    // The counter is saved with the records and not lowered by Cancel(), so the id of a cancelled
    // notification is not handed out again.
    const int id = nextId_++;
    records_.push_back({id, notification, NotificationStatus::Scheduled});
    // The record must be in the list before this call, so one whose fire time has already passed
    // is delivered at once. The result is ignored because the new record has to be saved either
    // way.
    DeliverDue();
    Save();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    const auto before = records_.size();
    // Removes the record whether it is scheduled or delivered. An unknown id changes nothing, and
    // the file is then not written.
    std::erase_if(records_, [id](const Record& r) { return r.id == id; });
    if (records_.size() != before) Save();
}

NotificationStatus DesktopNotifications::Status(int id) {
    // Brings the statuses up to date first, so the answer is right even when Poll() has not run
    // since the fire time.
    if (DeliverDue()) Save();
    for (const auto& record : records_)
        if (record.id == id) return record.status;
    return NotificationStatus::Unknown;
}

void DesktopNotifications::Poll() {
    if (DeliverDue()) Save();
}

bool DesktopNotifications::DeliverDue() {
    // The clock is read once, so all records are judged against the same moment.
    const auto now = now_();
    bool changed = false;
    for (auto& record : records_) {
        // A fire time equal to now counts as due. Delivered records are passed over, so each is
        // logged once.
        if (record.status != NotificationStatus::Scheduled || record.notification.fireTime > now) continue;
        record.status = NotificationStatus::Delivered;
        changed = true;
        Debug::Log("notification: " + record.notification.title + " - " + record.notification.text);
    }
    return changed;
}

void DesktopNotifications::Load() {
    auto text = service_support::ReadFile(file_);
    // Without a file the lists stay empty and ids start at 1.
    if (!text) return;
    // With exceptions switched off, broken JSON gives a discarded value. That is not an object
    // either, so the check below covers both cases.
    Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Debug::LogError("notifications: " + file_.string() + " is not a notification file; starting empty");
        return;
    }
    if (auto it = document.find("nextId"); it != document.end() && it->is_number_integer())
        nextId_ = std::max(1, it->get<int>());
    if (auto it = document.find("channels"); it != document.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            NotificationChannel channel{StringOf(c, "id"), StringOf(c, "name"), StringOf(c, "description"),
                                        3};
            if (auto importance = c.find("importance");
                importance != c.end() && importance->is_number_integer())
                channel.importance = importance->get<int>();
            channels_.push_back(std::move(channel));
        }
    }
    if (auto it = document.find("notifications"); it != document.end() && it->is_array()) {
        for (const auto& n : *it) {
            if (!n.is_object()) continue;
            auto id = n.find("id");
            auto fireTime = n.find("fireTime");
            // Id and fire time are required, and an entry without them is left out, which also
            // drops it from the file at the next Save(). The other fields fall back to empty
            // strings.
            if (id == n.end() || !id->is_number_integer() || fireTime == n.end() ||
                !fireTime->is_number_integer())
                continue;
            Record record;
            record.id = id->get<int>();
            record.notification = {StringOf(n, "title"),     StringOf(n, "text"),
                                   StringOf(n, "channel"),   StringOf(n, "smallIcon"),
                                   StringOf(n, "largeIcon"), FromUnix(fireTime->get<std::int64_t>())};
            // Any other status text counts as scheduled, so the entry is delivered at the next
            // check if it is due.
            record.status = StringOf(n, "status") == "delivered" ? NotificationStatus::Delivered
                                                                 : NotificationStatus::Scheduled;
            // Guards against a counter that lags behind the records: with nextId 2 and a record of
            // id 7, the next id is 8.
            nextId_ = std::max(nextId_, record.id + 1);
            records_.push_back(std::move(record));
        }
    }
}

void DesktopNotifications::Save() {
    Json channels = Json::array();
    for (const auto& c : channels_)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    Json notifications = Json::array();
    for (const auto& r : records_) {
        const auto& n = r.notification;
        notifications.push_back({{"id", r.id},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"channel", n.channelId},
                                 {"smallIcon", n.smallIcon},
                                 {"largeIcon", n.largeIcon},
                                 {"fireTime", ToUnix(n.fireTime)},
                                 {"status", NotificationStatusName(r.status)}});
    }
    Json document = {{"nextId", nextId_}, {"channels", channels}, {"notifications", notifications}};
    std::string error;
    // The replace handler matters because dump() throws on invalid UTF-8 by default; here such
    // bytes become the replacement character. A failed write is only logged: the change stays in
    // memory, and the next Save() writes it along.
    if (!service_support::WriteFileAtomically(
            file_, document.dump(2, ' ', false, Json::error_handler_t::replace), &error))
        Debug::LogError("notifications: " + error);
}

}  // namespace engine
