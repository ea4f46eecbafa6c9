#pragma once
// Schedules the game's local notifications from the notification records of the game-data
// configuration, once each time the main scene starts, and reports which notification opened the game.
//
// Each record keeps one preference, "ln_" followed by its item id: -1 (absent) never scheduled, -2
// scheduled once and then delivered or withdrawn (a one-shot kind is not scheduled again), 0 or more the
// platform's id of the notification scheduled now. At start:
// 1. the stored values are read; when the game was opened from a notification, the record whose stored
//    value is that id sends its analytics event;
// 2. the channel "notification_channel" is registered;
// 3. a lapse reminder still scheduled is withdrawn (-2), and any delivered notification is removed from
//    the tray (-2);
// 4. every record without a scheduled notification is scheduled: a lapse reminder `time` minutes from
//    now (every start), a from-install one `time` minutes from now (once), a clock one today at the
//    hours.minutes of `time` (18.30 is 18:30; minutes rounded half to even) plus `day` days (once; a
//    time already past is handed on as it is). The returned id is stored in any case.
//
// A record whose time cannot be a notification time (negative minutes; a clock time whose hour is not
// 0 to 23 or whose minutes are not 0 to 59, such as 18.60) is not scheduled and is named in a warning.
//
// The service is `service` (set before the component starts; otherwise the desktop's stand-in over
// "notifications.json" in the persistent data folder). Local times come from the wall clock. Records come
// from `records` when set, else from the catalogue. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/WallClock.hpp"

namespace Data {
class LocalNotificationData;
}
namespace engine {
class INotifications;
}

class LocalNotificationController : public engine::Component {
public:
    static inline engine::Ref<LocalNotificationController> instance;

    static constexpr const char* kChannelId = "notification_channel";

    std::shared_ptr<engine::INotifications> service;
    std::optional<std::vector<std::shared_ptr<Data::LocalNotificationData>>> records;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Item id -> stored value, for every record whose value is not -1.
    std::map<int, int> GetRegisteredNotifications() const;
    bool IsNotificationRegistered(int notificationId) const;
    // Sends a notification for the local time `fireTime`; the platform's id (negative on failure).
    int RegisterNotification(const std::string& title, const std::string& message, engine::DateTime fireTime);
    void RegisterNotification(int key, int notificationId);
    void UnRegisterNotification(int notificationId);

    // The local fire time of a record at local time `now`; none for a record whose time is invalid.
    static std::optional<engine::DateTime> FireTime(const Data::LocalNotificationData& record,
                                                    engine::DateTime now);

private:
    const std::vector<std::shared_ptr<Data::LocalNotificationData>>& Records() const;
};
