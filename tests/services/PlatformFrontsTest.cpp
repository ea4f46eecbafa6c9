// The small platform fronts: the local-notification schedule over the desktop's recorded stand-in on a
// fixed wall clock, the review request, the world clock (its parsing, and its fetch from a loopback
// server) and the feedback reporter's document, headers and secrets.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.hpp"
#include "PolledHostTest.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/CalendarRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/InAppReview.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/WallClock.hpp"
#include "services/AnalyticsController.hpp"
#include "services/InAppReviewController.hpp"
#include "services/LocalNotificationController.hpp"
#include "services/Slackbot.hpp"
#include "services/WorldClock.hpp"
#include "store/LocalStore.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace {

using engine::DateTime;
using services_test::CannedReply;
using services_test::LoopbackServer;

struct RecordedAnalytics : engine::IAnalytics {
    std::vector<std::string>* events;
    explicit RecordedAnalytics(std::vector<std::string>* into) : events(into) {}
    void LogEvent(std::string_view name) override { events->emplace_back(name); }
};

struct FixedDevice : engine::IDeviceInfo {
    std::string SystemLanguage() const override { return "English"; }
    std::string SystemLanguageCode() const override { return "en"; }
    engine::ScreenSize screenSize() const override { return {1280, 720}; }
    std::string deviceModel() const override { return "Desk 9"; }
    std::string operatingSystem() const override { return "Linux 6.1"; }
    std::string platform() const override { return "Linux"; }
    engine::InternetReachability internetReachability() const override {
        return engine::InternetReachability::ViaLocalAreaNetwork;
    }
};

class PlatformFrontsTest : public services_test::PolledHostTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        AppServices::Reset();
        AppServices::InstallAnalytics(std::make_unique<RecordedAnalytics>(&events));
        AppServices::InstallDeviceInfo(std::make_unique<FixedDevice>());
        engine::WallClock::SetFixed(DateTime::FromParts(2026, 3, 10, 10, 0, 0), 0);
        store = std::make_unique<LocalStore>();
    }
    void TearDown() override {
        host.reset();
        store.reset();
        AppServices::Reset();
        engine::WallClock::UseSystemClock();
        Config::ResetToDefaults();
    }

    std::unique_ptr<LocalStore> store;
    std::vector<std::string> events;
    test_support::TempFolder folder;
};

// ---- Local notifications ---------------------------------------------------------------------------

std::shared_ptr<Data::LocalNotificationData> Record(int id, const char* kind, float time, int day) {
    auto record = std::make_shared<Data::LocalNotificationData>();
    record->itemId = id;
    record->isLapseNotification = std::string(kind) == "lapse";
    record->isTimeFromInstall = std::string(kind) == "install";
    record->time = time;
    record->day = day;
    record->name = "Title " + std::to_string(id);
    record->description = "Text " + std::to_string(id);
    record->analyticsEventName = "notif_" + std::to_string(id);
    return record;
}

// The desktop stand-in, with the notification that opened the game settable.
struct Notifications : engine::DesktopNotifications {
    using DesktopNotifications::DesktopNotifications;
    std::optional<int> openedFrom;
    std::optional<int> OpenedFromNotification() const override { return openedFrom; }
};

class NotificationScheduleTest : public PlatformFrontsTest {
protected:
    void SetUp() override {
        PlatformFrontsTest::SetUp();
        service = std::make_shared<Notifications>(folder.path() / "notifications.json", [] {
            return std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(engine::WallClock::UtcNow().ToUnixSeconds())));
        });
        records = {Record(1, "clock", 18.3f, 1), Record(2, "lapse", 1440, 0),  Record(3, "install", 60, 0),
                   Record(4, "clock", 9.0f, 0),  Record(5, "clock", 18.6f, 0), Record(6, "clock", 7.125f, 2),
                   Record(7, "clock", 24.0f, 0)};
    }

    // One start of the main scene at the wall clock's time.
    void StartGame() {
        engine::GameObject& object =
            engine::GameObject::Create("LocalNotificationController", nullptr, false);
        auto& controller = object.AddComponent<LocalNotificationController>();
        controller.service = service;
        controller.records = records;
        object.SetActive(true);
        host->Frame();
        engine::Destroy(&object);
        host->Frame();
    }
    int Stored(int id) const { return store->GetDataInt("ln_" + std::to_string(id), -1); }
    // The fire time (UTC, which is local here) of the notification stored for a record.
    std::optional<DateTime> FireOf(int recordId) const {
        for (const auto& entry : service->notifications()) {
            if (entry.id != Stored(recordId)) continue;
            const double seconds =
                std::chrono::duration<double>(entry.notification.fireTime.time_since_epoch()).count();
            return DateTime::FromUnixSeconds(seconds);
        }
        return std::nullopt;
    }

    std::shared_ptr<Notifications> service;
    std::vector<std::shared_ptr<Data::LocalNotificationData>> records;
};

TEST_F(NotificationScheduleTest, StartsScheduleWithdrawAndNeverRepeatOneShots) {
    test_support::LogCapture log;
    StartGame();  // day 0, 10:00
    ASSERT_EQ(service->channels().size(), 1u);
    EXPECT_EQ(service->channels()[0].id, "notification_channel");
    EXPECT_EQ(service->channels()[0].importance, 4);

    struct Expect {
        int record;
        std::optional<DateTime> fire;
    };
    const Expect first[] = {
        {1, DateTime::FromParts(2026, 3, 11, 18, 30)},  // 18.3 and one day
        {2, DateTime::FromParts(2026, 3, 11, 10, 0)},   // 1440 minutes from now
        {3, DateTime::FromParts(2026, 3, 10, 11, 0)},   // 60 minutes from now
        {4, DateTime::FromParts(2026, 3, 10, 9, 0)},    // already past today: handed on as it is
        {5, std::nullopt},                              // 18.60 is no time
        {6, DateTime::FromParts(2026, 3, 12, 7, 12)},   // 12.5 minutes round to the even 12
        {7, std::nullopt},                              // hour 24
    };
    for (const Expect& e : first) {
        SCOPED_TRACE(e.record);
        EXPECT_EQ(FireOf(e.record), e.fire);
        EXPECT_EQ(Stored(e.record) >= 0, e.fire.has_value());
    }
    EXPECT_EQ(log.Warnings(), 2);  // records 5 and 7, by id
    for (const auto& entry : service->notifications()) {
        EXPECT_EQ(entry.notification.channelId, "notification_channel");
        EXPECT_EQ(entry.notification.smallIcon, "notif_icon_small");
        EXPECT_EQ(entry.notification.largeIcon, "notif_icon_large");
    }
    const int clockId = Stored(1);
    const int installId = Stored(3);
    const int lapseId = Stored(2);

    // Half an hour later: the lapse reminder moves on; the delivered one-shot (4) leaves the tray for
    // good; scheduled one-shots stay as they are.
    engine::WallClock::AdvanceSeconds(30 * 60);
    StartGame();
    EXPECT_EQ(Stored(1), clockId);
    EXPECT_EQ(Stored(3), installId);
    EXPECT_NE(Stored(2), lapseId);
    EXPECT_EQ(FireOf(2), DateTime::FromParts(2026, 3, 11, 10, 30));
    EXPECT_EQ(Stored(4), -2);
    EXPECT_EQ(service->Status(lapseId), engine::NotificationStatus::Unknown);  // cancelled

    // The next evening, after 18:30: every one-shot that fired is withdrawn and never scheduled again; the
    // lapse reminder that fired is scheduled anew.
    engine::WallClock::SetFixed(DateTime::FromParts(2026, 3, 11, 19, 0, 0), 0);
    StartGame();
    EXPECT_EQ(Stored(1), -2);
    EXPECT_EQ(Stored(3), -2);
    EXPECT_EQ(service->Status(clockId), engine::NotificationStatus::Unknown);
    EXPECT_EQ(FireOf(2), DateTime::FromParts(2026, 3, 12, 19, 0));
    engine::WallClock::SetFixed(DateTime::FromParts(2026, 3, 20, 8, 0, 0), 0);
    StartGame();
    for (int id : {1, 3, 4, 6})
        EXPECT_EQ(Stored(id), -2) << id;
}

TEST_F(NotificationScheduleTest, OpeningFromANotificationSendsItsRecordsEventOnce) {
    auto& analytics = engine::GameObject::Create("AnalyticsController").AddComponent<AnalyticsController>();
    StartGame();
    service->openedFrom = Stored(3);
    StartGame();
    EXPECT_EQ(events, std::vector<std::string>{"notif_3"});
    engine::Destroy(&analytics.gameObject());
}

// ---- Review request ----------------------------------------------------------------------------------

struct ScriptedReview : engine::IInAppReview {
    bool grantTicket = true;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<engine::ReviewOperation>> pending;
    std::shared_ptr<engine::ReviewOperation> RequestReviewFlow() override {
        calls.push_back("request");
        pending.push_back(std::make_shared<engine::ReviewOperation>());
        return pending.back();
    }
    std::shared_ptr<engine::ReviewOperation> LaunchReviewFlow(
        const std::shared_ptr<engine::ReviewOperation>& ticket) override {
        calls.push_back(ticket && ticket->succeeded() ? "launch with ticket" : "launch without ticket");
        pending.push_back(std::make_shared<engine::ReviewOperation>());
        return pending.back();
    }
    void Poll() override {
        auto steps = std::move(pending);
        pending.clear();
        for (auto& step : steps)
            step->Finish(grantTicket, grantTicket ? "" : "no review now");
    }
};

TEST_F(PlatformFrontsTest, TheReviewIsLaunchedWithItsTicketAndNotAfterAFailedRequest) {
    for (const bool grant : {true, false}) {
        SCOPED_TRACE(grant);
        auto reviews = std::make_shared<ScriptedReview>();
        reviews->grantTicket = grant;
        auto& controller =
            engine::GameObject::Create("InAppReviewController").AddComponent<InAppReviewController>();
        controller.service = reviews;
        controller.ShowRequestReview();
        host->Frames(6);
        const std::vector<std::string> expected =
            grant ? std::vector<std::string>{"request", "launch with ticket"}
                  : std::vector<std::string>{"request"};
        EXPECT_EQ(reviews->calls, expected);
        EXPECT_FALSE(controller.playReviewInfo());  // dropped at the end
        engine::Destroy(&controller.gameObject());
        host->Frame();
    }
}

// ---- World clock -------------------------------------------------------------------------------------

TEST(WorldClockParse, ReadsTheTextByPosition) {
    struct Case {
        const char* text;
        std::optional<DateTime> time;
    };
    const Case cases[] = {
        {"2026-12-29T09:05+00:00", DateTime::FromParts(2026, 12, 29, 9, 5)},
        {"2024-02-29T23:59:58.123Z", DateTime::FromParts(2024, 2, 29, 23, 59)},
        {"2025-02-29T10:00", std::nullopt},  // no such day
        {"2026-13-01T10:00", std::nullopt},
        {"2026-12-29T24:00", std::nullopt},
        {"2026-12-29T09:5", std::nullopt},  // too short
        {"20x6-12-29T09:05", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldClock::ParseDateTime(c.text), c.time) << c.text;
}

TEST_F(PlatformFrontsTest, TheWorldClockRetriesUntilAReplyReadsAndThenCountsOn) {
    LoopbackServer server;
    server.Reply("/now", {503, "busy", "text/plain"});
    Config::worldClockAddress = server.Base() + "/now";
    auto& clock = engine::GameObject::Create("WorldClock").AddComponent<WorldClock>();
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    Settle();
    EXPECT_FALSE(clock.fetched());
    EXPECT_EQ(clock.GetWorldTime(), DateTime::MinValue());

    server.Reply("/now", {200, R"({"currentDateTime":"2026-12-29T09:05+00:00","dayOfWeek":"Tuesday"})"});
    host->SetTimeScale(0.0f);  // the retry waits in real time
    host->RunFor(5.0f);
    ASSERT_TRUE(RunUntil([&] { return clock.fetched(); }));
    EXPECT_EQ(server.Count(), 2u);
    engine::WallClock::AdvanceSeconds(90);
    EXPECT_EQ(clock.GetWorldTime(), DateTime::FromParts(2026, 12, 29, 9, 6, 30));
    host->RunFor(6.0f);
    Settle();
    EXPECT_EQ(server.Count(), 2u);  // no more fetches once one succeeded
}

TEST_F(PlatformFrontsTest, TheWorldClockStaysOffWithoutAnAddress) {
    auto& clock = engine::GameObject::Create("WorldClock").AddComponent<WorldClock>();
    host->RunFor(11.0f);
    EXPECT_EQ(clock.attempts(), 0);
    EXPECT_EQ(clock.GetWorldTime(), DateTime::MinValue());
}

// ---- Feedback reporter -------------------------------------------------------------------------------

TEST_F(PlatformFrontsTest, FeedbackArrivesAsTheSameTextWithTheAppFacts) {
    LoopbackServer server;
    server.Reply("/services/T0000AAAA/B0000BBBB/secretsecretsecretsecret", {200, "ok", "text/plain"});
    Config::feedbackWebhook = server.Base() + "/services/T0000AAAA/B0000BBBB/secretsecretsecretsecret";
    Config::feedbackBearerToken =
        "xoxp-000000000000-000000000000-000000000000-0123456789abcdef0123456789abcdef";
    store->SetNickname("Zoë");
    test_support::LogCapture log;

    const std::string message = "He said \"hi\"\nthen left \\ back: déjà vu, 東京 <!channel> & more";
    ASSERT_TRUE(Slackbot::Send(message, true));
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_FALSE(request.HasHeader("Authorization"));  // the token never travels over plain http

    const JsonValue sent = JsonValue::Parse(request.body);
    ASSERT_TRUE(sent.IsObject()) << request.body;
    ASSERT_EQ(sent.Members().size(), 2u);
    EXPECT_EQ(sent.Members()[0].key, "text");
    EXPECT_EQ(sent.Get("text").DecodedText(),
              "He said \"hi\"\nthen left \\ back: déjà vu, 東京 &lt;!channel&gt; &amp; more");
    const JsonValue attachment = sent.Get("attachments").At(0);
    EXPECT_EQ(sent.Get("attachments").Count(), 1u);
    EXPECT_EQ(attachment.Get("title").DecodedText(), "App Info");
    const std::string details = attachment.Get("text").DecodedText();
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 7);
    EXPECT_EQ(details,
              "user_name : Zoë\nuser_rank : 0\nversion : 1.0\npatch : enggment OKR release 2\n"
              "device_model : Desk 9\nos : Linux 6.1\nplatform : Linux\nsdk_ver : lanewar-engine 1.0");

    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("secretsecret"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("xoxp-"), std::string::npos) << line.text;
    }
}

TEST_F(PlatformFrontsTest, NoReportIsSentWhileNoWebhookIsConfigured) {
    LoopbackServer server;
    Config::reportWebhook = server.Base() + "/services/other";
    test_support::LogCapture log;
    EXPECT_FALSE(Slackbot::Send("hello", true));  // the feedback webhook is empty
    Settle();
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(log.Warnings(), 1);
}

}  // namespace
