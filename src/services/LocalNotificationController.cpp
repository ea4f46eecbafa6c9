/*
 * Reconciles the stored state of each notification record with what the platform reports, then
 * schedules what is due. Start does the work in a fixed order: snapshot the stored values, match
 * the opening notification, register the channel, clear finished or lapsed entries, and schedule.
 * Stored, RegisterNotification and UnRegisterNotification keep the state in LocalStore, so it
 * carries over from one start to the next. FireTime turns a record into a local time, and
 * ToSystemTime converts that for the platform.
 */
#include "services/LocalNotificationController.hpp"

#include <chrono>
#include <cmath>

#include "data/CalendarRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/storage/Files.hpp"
#include "services/AnalyticsController.hpp"
#include "store/LocalStore.hpp"

namespace {

std::string KeyOf(int itemId) {
    return "ln_" + std::to_string(itemId);
}

// A missing entry and a missing store both read as -1, that is, never scheduled.
int Stored(int itemId) {
    return LocalStore::instance ? LocalStore::instance->GetDataInt(KeyOf(itemId), -1) : -1;
}

// A local date and time as a point of the system clock.
std::chrono::system_clock::time_point ToSystemTime(engine::DateTime local) {
    // The offset is local time minus UTC: two hours ahead gives 7200 s, so 18:30 local becomes
    // 16:30 UTC.
    const double offset = engine::WallClock::Now().SecondsSince(engine::WallClock::UtcNow());
    const double utcSeconds = local.ToUnixSeconds() - offset;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(utcSeconds)));
}

}  // namespace

const std::vector<std::shared_ptr<Data::LocalNotificationData>>& LocalNotificationController::Records()
    const {
    static const std::vector<std::shared_ptr<Data::LocalNotificationData>> none;
    if (records) return *records;
    return Items::instance ? Items::instance->GetAllLocalNotificationItems() : none;
}

// The result can also hold -2 entries, so being in the map does not mean being scheduled now.
std::map<int, int> LocalNotificationController::GetRegisteredNotifications() const {
    std::map<int, int> registered;
    for (const auto& record : Records()) {
        const int value = Stored(record->itemId);
        if (value != -1) registered[record->itemId] = value;
    }
    return registered;
}

bool LocalNotificationController::IsNotificationRegistered(int notificationId) const {
    return Stored(notificationId) >= 0;
}

// Hands the notification to the platform without storing anything; the overload below stores the
// id. Without a service the result is -1.
int LocalNotificationController::RegisterNotification(const std::string& title, const std::string& message,
                                                      engine::DateTime fireTime) {
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = message;
    notification.channelId = kChannelId;
    notification.smallIcon = "notif_icon_small";
    notification.largeIcon = "notif_icon_large";
    notification.fireTime = ToSystemTime(fireTime);
    return service ? service->Schedule(notification) : -1;
}

// Mind the argument order: key is the platform's id, the value to store, and notificationId is the
// record's item id.
void LocalNotificationController::RegisterNotification(int key, int notificationId) {
    if (LocalStore::instance) LocalStore::instance->SetData(KeyOf(notificationId), key);
}

// Writes -2 rather than -1, because -1 would let a one-shot record be scheduled again.
void LocalNotificationController::UnRegisterNotification(int notificationId) {
    if (LocalStore::instance) LocalStore::instance->SetData(KeyOf(notificationId), -2);
}

std::optional<engine::DateTime> LocalNotificationController::FireTime(
    const Data::LocalNotificationData& record, engine::DateTime now) {
    if (record.isLapseNotification || record.isTimeFromInstall) {
        // Written as a negated comparison so that NaN is rejected along with negative values.
        if (!(record.time >= 0.0f)) return std::nullopt;
        return now.AddMinutes(record.time);
    }
    if (!(record.time >= 0.0f)) return std::nullopt;
    const double time = record.time;
    const double hour = std::trunc(time);
    // Rounding is needed because a float cannot hold 18.30 exactly: it is about 18.2999992, whose
    // fraction times 100 is 29.99992, and truncation would give minute 29.
    const double minute = std::nearbyint((time - hour) * 100.0);  // to nearest, a half to even
    // Tested while still doubles, so an oversized time never reaches the casts to int.
    if (hour > 23 || minute > 59) return std::nullopt;
    const engine::DateTime today = now.Date();
    return engine::DateTime::FromParts(today.Year(), today.Month(), today.Day(), static_cast<int>(hour),
                                       static_cast<int>(minute), 0)
        .AddDays(record.day);
}

void LocalNotificationController::Start() {
    if (!service) {
        service = std::make_shared<engine::DesktopNotifications>(
            engine::Files::Combine(engine::Files::PersistentDataPath(), "notifications.json"));
    }
    // Taken before the clean-up below, which overwrites ids with -2; the opening notification can
    // only be matched by its old id.
    const std::map<int, int> registered = GetRegisteredNotifications();

    if (const std::optional<int> opened = service->OpenedFromNotification()) {
        engine::Debug::Log("from notif click: " + std::to_string(*opened));
        for (const auto& record : Records()) {
            const auto found = registered.find(record->itemId);
            if (found == registered.end() || found->second != *opened) continue;
            if (AnalyticsController* analytics = AnalyticsController::instance.get())
                analytics->Track(record->analyticsEventName);
            break;
        }
    }

    service->RegisterChannel({kChannelId, "Local Notification", "Generic notifications", 4});

    for (const auto& record : Records()) {
        const auto found = registered.find(record->itemId);
        if (found == registered.end()) continue;
        const int id = found->second;
        // Starting the game restarts the lapse countdown: the pending reminder is withdrawn here
        // and, now at -2, scheduled afresh below.
        if (record->isLapseNotification && service->Status(id) == engine::NotificationStatus::Scheduled) {
            service->Cancel(id);
            UnRegisterNotification(record->itemId);
        }
        if (service->Status(id) == engine::NotificationStatus::Delivered) {
            service->Cancel(id);
            UnRegisterNotification(record->itemId);
        }
    }

    // Read once, so that all fire times count from the same instant.
    const engine::DateTime now = engine::WallClock::Now();
    for (const auto& record : Records()) {
        // Read again rather than taken from the snapshot, because the loop above may have just
        // written -2.
        const int value = Stored(record->itemId);
        if (value >= 0) continue;
        // With a stored 5 either kind is skipped above; with -2 only a lapse reminder goes on;
        // with -1 both do.
        if (!record->isLapseNotification && value == -2) continue;
        const std::optional<engine::DateTime> fireTime = FireTime(*record, now);
        if (!fireTime) {
            engine::Debug::LogWarning("LocalNotificationController: notification " +
                                      std::to_string(record->itemId) + " has no valid time (" +
                                      std::to_string(record->time) + "); not scheduled");
            continue;
        }
        const int id = RegisterNotification(record->name, record->description, *fireTime);
        if (id >= 0) engine::Debug::Log("local notification registered: " + record->analyticsEventName);
        // A failed schedule stores its -1 too, which reads as never scheduled, so the next start
        // tries again.
        RegisterNotification(id, record->itemId);
    }
}

void LocalNotificationController::Update() {
    if (service) service->Poll();
}
