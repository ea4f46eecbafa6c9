#pragma once
// Local notifications on the desktop: nothing pops up, but the schedule is real. Channels and
// notifications, with their delivery status, are kept in a JSON file (typically in the persistent
// data folder), rewritten after every change, so a later run sees what an earlier one scheduled and
// which fire times have passed meanwhile. A due notification is logged when it is marked delivered.
//
// A notification for a channel that was never registered is refused (-1, logged). A file that cannot
// be read as ours is logged and replaced by the next change.

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/services/Notifications.hpp"

namespace engine {

class DesktopNotifications : public INotifications {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    struct Record {
        int id = 0;
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    explicit DesktopNotifications(std::filesystem::path file, Now now = {});

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    NotificationStatus Status(int id) override;
    std::optional<int> OpenedFromNotification() const override { return std::nullopt; }
    void Poll() override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Record>& notifications() const { return records_; }

private:
    void Load();
    void Save();
    bool DeliverDue();  // true when a status changed

    std::filesystem::path file_;
    Now now_;
    int nextId_ = 1;
    std::vector<NotificationChannel> channels_;
    std::vector<Record> records_;
};

}  // namespace engine
