#pragma once
// Local notifications: channels, and notifications scheduled for a wall-clock time.
//
// Schedule() answers the notification's id (0 or more), or -1 when it cannot be scheduled.
// Status() is Scheduled until the fire time has passed, then Delivered, and Unknown for an id that
// was never scheduled or was cancelled. Cancel() withdraws a scheduled notification or removes a
// delivered one. Main thread only.

#include <chrono>
#include <optional>
#include <string>

namespace engine {

enum class NotificationStatus { Unknown, Scheduled, Delivered };

const char* NotificationStatusName(NotificationStatus status);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 (none) .. 4 (high)
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string channelId;  // a registered channel
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual NotificationStatus Status(int id) = 0;
    // The notification the player tapped to open the application, if any.
    virtual std::optional<int> OpenedFromNotification() const = 0;
    // Marks due notifications delivered; call once a frame or now and then.
    virtual void Poll() = 0;
};

}  // namespace engine
