/*
 * Drives DesktopNotifications against a file in a temporary folder and a clock the test moves by
 * hand, so due times pass without waiting. Notifications go through a registered channel, get an
 * id from Schedule and are followed by that id through Status and Cancel. A second object built on
 * the same file stands for a later run, which shows what survives a restart. The other path starts
 * from a file that is not JSON and checks that work goes on from an empty list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceTestSupport.hpp"
#include "engine/services/DesktopNotifications.hpp"

using engine::DesktopNotifications;
using engine::LocalNotification;
using engine::NotificationChannel;
using engine::NotificationStatus;
using service_test::LogCapture;
using service_test::TempFolder;
using namespace std::chrono_literals;

namespace {

const NotificationChannel kChannel{"general", "General", "Reminders and news", 4};

LocalNotification At(std::chrono::system_clock::time_point fireTime, std::string title) {
    return {std::move(title), "Come back", kChannel.id, "icon_small", "icon_large", fireTime};
}

class NotificationsTest : public ::testing::Test {
protected:
    // The lambda reads the fixture's `now` at each call, so moving `now` later also moves time for
    // objects already built with this clock.
    DesktopNotifications::Now Clock() {
        return [this] { return now; };
    }
    // Declared before `file`, whose initializer calls folder.path(); members are initialized in
    // declaration order.
    TempFolder folder;
    std::filesystem::path file = folder.path() / "notifications.json";
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1700000000s);
};

}  // namespace

TEST_F(NotificationsTest, ScheduledCancelledDeliveredAndPersisted) {
    // The ids live outside the block because the second object is asked about them after the first
    // is destroyed.
    int first = -1, second = -1, third = -1;
    {
        DesktopNotifications notifications(file, Clock());
        {
            LogCapture log;
            EXPECT_EQ(notifications.Schedule(At(now + 60s, "no channel yet")), -1);
            EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        }
        notifications.RegisterChannel(kChannel);
        first = notifications.Schedule(At(now + 60s, "Soon"));
        second = notifications.Schedule(At(now + 1h, "Later"));
        third = notifications.Schedule(At(now + 2h, "Much later"));
        ASSERT_GE(first, 0);
        EXPECT_NE(first, second);
        EXPECT_NE(second, third);
        EXPECT_EQ(notifications.Status(first), NotificationStatus::Scheduled);

        now += 2min;
        // Capture starts after the clock moved: `now` is 120 s past the start, beyond the first
        // fire time (60 s) but not the second (1 h). Two status reads follow and one log line is
        // expected.
        LogCapture log;
        EXPECT_EQ(notifications.Status(first), NotificationStatus::Delivered);
        EXPECT_EQ(notifications.Status(second), NotificationStatus::Scheduled);
        EXPECT_EQ(log.Count(engine::LogType::Log), 1) << "a delivery is logged once";
        notifications.Cancel(second);
        EXPECT_EQ(notifications.Status(second), NotificationStatus::Unknown);
        EXPECT_EQ(notifications.Status(12345), NotificationStatus::Unknown);
    }

    // A later run reads the file; the third fire time passed while nothing ran.
    now += 3h;
    // The clock now stands 3 h 2 min after the start, past the third fire time of 2 h.
    DesktopNotifications again(file, Clock());
    ASSERT_EQ(again.channels().size(), 1u);
    EXPECT_EQ(again.channels()[0].name, "General");
    EXPECT_EQ(again.channels()[0].importance, 4);
    EXPECT_EQ(again.Status(first), NotificationStatus::Delivered);
    EXPECT_EQ(again.Status(second), NotificationStatus::Unknown);
    EXPECT_EQ(again.Status(third), NotificationStatus::Delivered);
    // The first and third entries remain; the cancelled second one is not listed.
    ASSERT_EQ(again.notifications().size(), 2u);
    EXPECT_EQ(again.notifications()[0].notification.title, "Soon");
    EXPECT_EQ(again.notifications()[0].notification.largeIcon, "icon_large");
    EXPECT_EQ(again.notifications()[0].notification.fireTime,
              std::chrono::system_clock::time_point(1700000060s));
    EXPECT_FALSE(again.OpenedFromNotification());

    const int fourth = again.Schedule(At(now + 1min, "Next"));
    EXPECT_GT(fourth, third) << "ids are not reused";
    again.Cancel(first);  // removes a delivered one
    EXPECT_EQ(again.Status(first), NotificationStatus::Unknown);

    // Read while `again` is still alive, so the changes must be in the file before any destructor
    // runs. With the first entry removed, index 0 is the delivered third and index 1 the fourth,
    // still a minute ahead.
    const auto saved = nlohmann::json::parse(service_test::ReadRaw(file));
    ASSERT_EQ(saved.at("notifications").size(), 2u);
    EXPECT_EQ(saved.at("notifications")[0].at("status"), "delivered");
    EXPECT_EQ(saved.at("notifications")[1].at("status"), "scheduled");
}

TEST_F(NotificationsTest, ABrokenFileIsLoggedAndReplaced) {
    service_test::WriteRaw(file, "{ not json");
    // Must exist before the object is built, since the error is expected from the constructor.
    LogCapture log;
    DesktopNotifications notifications(file, Clock());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(notifications.notifications().empty());
    notifications.RegisterChannel(kChannel);
    EXPECT_GE(notifications.Schedule(At(now + 1min, "Fresh")), 0);
    // Opened while the first object still exists, so Schedule must already have replaced the
    // broken text with a readable file.
    DesktopNotifications reread(file, Clock());
    EXPECT_EQ(reread.notifications().size(), 1u);
}
