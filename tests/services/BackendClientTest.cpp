// The backend client and the mission-time posts against loopback servers on free ports, with short
// time-outs: what is sent (or not), how replies become responses, the connection-lost flag and the
// ping that keeps it current, and what the log may show.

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
#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "services/APIController.hpp"
#include "services/AnalyticsController.hpp"
#include "store/LocalStore.hpp"
#include "support/LogCapture.hpp"

namespace {

using services_test::CannedReply;
using services_test::LoopbackServer;
using services_test::SilentServer;

// Turns each analytics call into one line of text. The vector belongs to the fixture and is held
// by bare pointer, so it has to outlive this object, which is handed over to AppServices. A
// document is stored as name, space, JSON, while a plain event is its name alone, so a test can
// tell the two apart.
struct RecordedAnalytics : engine::IAnalytics {
    std::vector<std::string>* events;
    explicit RecordedAnalytics(std::vector<std::string>* into) : events(into) {}
    void LogEvent(std::string_view name) override { events->emplace_back(name); }
    void LogDocument(std::string_view name, std::string_view json) override {
        events->push_back(std::string(name) + " " + std::string(json));
    }
};

class BackendClientTest : public services_test::PolledHostTest {
protected:
    // Config::ResetToDefaults comes before the two Config assignments, which a later reset would
    // undo. The backend is switched on here and pointed at the loopback server. A test that wants
    // it off or elsewhere changes Config itself afterwards.
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        AppServices::Reset();
        AppServices::InstallAnalytics(std::make_unique<RecordedAnalytics>(&events));
        Config::inHouseServerEnabled = true;
        Config::apiPath = server.Base() + "/api";
    }
    // The host goes first, so its game objects end while the store and the installed services
    // still exist. AppServices::Reset also runs while `events` is alive, because the recorder
    // points into it.
    void TearDown() override {
        host.reset();
        store.reset();
        AppServices::Reset();
        Config::ResetToDefaults();
    }

    // The time-outs are set right after the component is added, before the test runs a frame or
    // sends a request. Short values keep the silent-server test from waiting long.
    APIController& MakeClient() {
        auto& api = engine::GameObject::Create("APIController").AddComponent<APIController>();
        api.pingConnectTimeout = 0.3;
        api.pingTimeout = 0.4;
        api.requestConnectTimeout = 0.3;
        return api;
    }

    // Sends a GET and runs the host until the callback has copied the response into `got`. If no
    // callback comes, the result is empty, so callers assert has_value() before using it. The
    // check here is EXPECT because gtest's ASSERT macros work only in functions that return void.
    std::optional<Data::IOResponse> Fetch(APIController& api, const std::string& path) {
        std::optional<Data::IOResponse> got;
        api.Get(path, JsonValue(), [&](const Data::IOResponse& response) { got = response; });
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); })) << path;
        return got;
    }

    // A test without this call has no LocalStore, and so no token to send. Call it before the
    // request that should carry the token.
    void AddUser(const std::string& token) {
        store = std::make_unique<LocalStore>();
        store->user = Data::UserData("user-1", "Player");
        store->user->xAuth = token;
    }

    LoopbackServer server;
    std::unique_ptr<LocalStore> store;
    std::vector<std::string> events;
};

// No callback comes at all while the server is switched off, not even one with a failed response,
// so calling code must not wait for one. The 14 seconds matter because the first ping is due only
// about five seconds in; a shorter run would prove nothing about pings.
TEST_F(BackendClientTest, SwitchedOffSendsNothingAndNeverCallsBackNorRaisesTheFlag) {
    Config::inHouseServerEnabled = false;
    server.Reply("/api/appconfig", {200, R"({"status":"success","data":{}})"});
    APIController& api = MakeClient();
    int callbacks = 0;
    api.Get("/appconfig", JsonValue(), [&](const Data::IOResponse&) { ++callbacks; });
    JsonValue body = JsonValue::NewObject();
    body.Add("gpg_uid", JsonValue::NewString("someone"));
    api.Post("/user/link_gpg", body, [&](const Data::IOResponse&) { ++callbacks; });
    // Past the first ping and two repeats.
    host->RunFor(14.0f);
    Settle();
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(api.connectionLost);
}

TEST_F(BackendClientTest, RepliesBecomeResponses) {
    // A real PNG, made here so that no asset is needed. Its sides differ, so the width of 2
    // checked below cannot be confused with the height of 3.
    std::vector<std::uint8_t> png = engine::Texture::Create(2, 3)->EncodeToPNG();
    struct Case {
        const char* path;
        CannedReply reply;
        bool success;
        int errorCode;
        const char* message;
        bool hasData;
        bool texture;
    };
    // Success needs a JSON object whose status is exactly "success"; "Success" fails. The error
    // code is the body's code cut toward zero: 12.9 gives 12 and -7.5 gives -7, and a successful
    // reply may carry one too. The HTTP status is not used in its place, as the empty 500 reply
    // yields 0. A picture counts as unsuccessful although its texture is set, so callers wanting
    // an image must look at the texture.
    const Case cases[] = {
        {"/denied",
         {403, R"({"status":"error","code":403,"message":"Not \"yours\""})"},
         false,
         403,
         "Not \"yours\"",
         false,
         false},
        {"/ok", {200, R"({"status":"success","data":{"a":1}})"}, true, 0, "", true, false},
        {"/fraction", {200, R"({"status":"success","code":12.9,"data":[1]})"}, true, 12, "", true, false},
        {"/other-status", {200, R"({"status":"Success","code":-7.5})"}, false, -7, "", false, false},
        {"/not-json", {200, "plain words", "text/plain"}, false, 0, "", false, false},
        {"/array", {200, R"([{"status":"success"}])"}, false, 0, "", false, false},
        {"/empty-500", {500, ""}, false, 0, "", false, false},
        {"/picture", {200, std::string(png.begin(), png.end()), "image/png"}, false, 0, "", false, true},
        {"/fake-picture", {200, "GIF89a is not ours", "image/png"}, false, 0, "", false, false},
    };
    for (const Case& c : cases)
        server.Reply(std::string("/api") + c.path, c.reply);
    APIController& api = MakeClient();
    test_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<Data::IOResponse> got = Fetch(api, c.path);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->success, c.success);
        EXPECT_EQ(got->errorCode, c.errorCode);
        EXPECT_EQ(got->message, c.message);
        EXPECT_EQ(!got->data.IsNone(), c.hasData);
        // The raw body is kept in every case, even for replies that could not be parsed and for
        // the picture's bytes.
        EXPECT_EQ(got->str, c.reply.body);
        EXPECT_EQ(got->texture != nullptr, c.texture);
        std::shared_ptr<engine::Texture> cached;
        // The cache is keyed by the full address, whereas Get takes only the path after
        // Config::apiPath.
        EXPECT_EQ(api.TryGetTexture(Config::apiPath + c.path, cached), c.texture);
        if (c.texture) {
            ASSERT_TRUE(got->texture);
            EXPECT_EQ(got->texture->width(), 2);
            // Compares shared pointers, not pixels: the cache and the response must hold the same
            // texture object.
            EXPECT_EQ(cached, got->texture);
        }
    }
    // Text replies are not handed to the image decoder, so nothing warns about them.
    EXPECT_EQ(log.Warnings(), 0);
    // The fake picture falls under this as well: a body labelled image/png that is no PNG gives a
    // response without a texture and logs nothing. Nor do the 403 and 500 replies or the
    // unparsable text count as errors for the log.
    EXPECT_EQ(log.Errors(), 0);
}

// A header may occur more than once in a reply, so each name maps to a list, in the order
// received. Keeping one value per name would lose the first or the second cookie.
TEST_F(BackendClientTest, ReplyHeadersKeepEveryValueByName) {
    server.Reply("/api/cookies",
                 {200, "{}", "application/json", {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}});
    APIController& api = MakeClient();
    const std::optional<Data::IOResponse> got = Fetch(api, "/cookies");
    ASSERT_TRUE(got.has_value());
    const auto cookies = got->headers.find("Set-Cookie");
    ASSERT_NE(cookies, got->headers.end());
    EXPECT_EQ(cookies->second, (std::vector<std::string>{"a=1", "b=2"}));
}

TEST_F(BackendClientTest, GetAndPostCarryTheirDataAsSpecifiedHeadersOrBody) {
    AddUser("token-abc");
    server.Reply("/api/profile", {200, "{}"});
    server.Reply("/api/user/link_gpg", {200, "{}"});
    server.Reply("/api/plain", {200, "{}"});
    APIController& api = MakeClient();
    int done = 0;
    JsonValue headers = JsonValue::NewObject();
    headers.Add("X-Device", JsonValue::NewString("desk top"));
    api.Get("/profile", headers, [&](const Data::IOResponse&) { ++done; });
    JsonValue body = JsonValue::NewObject();
    // The quote mark and the accented letter test JSON escaping and UTF-8. The check below
    // compares the decoded text, since the same string can be escaped in more than one valid way.
    body.Add("gpg_uid", JsonValue::NewString("quote \" and é"));
    api.Post("/user/link_gpg", body, [&](const Data::IOResponse&) { ++done; });
    api.Get("/plain", JsonValue::NewNull(), [&](const Data::IOResponse&) { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 3; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The three requests are under way together and may arrive in any order, so each is recognised
    // by its path and not by its position.
    for (const auto& request : requests) {
        SCOPED_TRACE(request.path);
        if (request.path == "/api/profile") {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=UTF-8");
            EXPECT_EQ(request.Header("x-auth"), "token-abc");
            EXPECT_EQ(request.Header("X-Device"), "desk top");
            EXPECT_TRUE(request.body.empty());
        } else if (request.path == "/api/user/link_gpg") {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=UTF-8");
            EXPECT_EQ(request.Header("x-auth"), "token-abc");
            const JsonValue sent = JsonValue::Parse(request.body);
            ASSERT_TRUE(sent.IsObject());
            EXPECT_EQ(sent.Get("gpg_uid").DecodedText(), "quote \" and é");
        } else {
            // A null document is no data: no headers of ours at all, the token included.
            EXPECT_FALSE(request.HasHeader("x-auth"));
            // Only our own value is ruled out, so a content type from elsewhere would not fail the
            // test.
            EXPECT_NE(request.Header("Content-Type"), "application/json; charset=UTF-8");
        }
    }
}

// Sent as it stands, the line break would end X-Name and make the rest a header of its own. The
// client drops the whole request instead of trimming the value, logs an error and makes no
// callback. As nothing timed out, the lost flag stays down.
TEST_F(BackendClientTest, AHeaderValueWithLineBreaksIsRefusedAndNothingIsSent) {
    APIController& api = MakeClient();
    test_support::LogCapture log;
    int callbacks = 0;
    JsonValue headers = JsonValue::NewObject();
    headers.Add("X-Name", JsonValue::NewString("a\r\nX-Injected: yes"));
    api.Get("/profile", headers, [&](const Data::IOResponse&) { ++callbacks; });
    Settle();
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(api.connectionLost);
    EXPECT_GE(log.Errors(), 1);
}

TEST_F(BackendClientTest, TheTokenGoesOnlyOverHttpsOrToThisMachine) {
    struct Case {
        const char* base;
        bool carries;
    };
    // The host has to match as a whole. One refused name merely begins with the loopback address,
    // and in the one with an @ the loopback part is user information, the real host coming after
    // it. A private network address is still another machine. The scheme counts too, so ftp is
    // refused even on loopback.
    const Case cases[] = {
        {"https://backend.example.org/api", true},
        {"http://127.0.0.1:8080/api", true},
        {"http://localhost/api", true},
        {"http://[::1]:9000/api", true},
        {"http://backend.example.org/api", false},
        {"http://127.0.0.1.example.org/api", false},
        {"http://127.0.0.1@backend.example.org/api", false},
        {"http://10.0.0.5:8080/api", false},
        {"ftp://127.0.0.1/api", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(APIController::MayCarryToken(c.base), c.carries) << c.base;
}

TEST_F(BackendClientTest, ASilentServerRaisesTheLostFlagAndTheNextReplyClearsIt) {
    SilentServer silent;
    ASSERT_NE(silent.port, 0);
    server.Reply("/api/ping", {200, "pong", "text/plain"});
    // One client serves the whole test while Config::apiPath changes under it, which works because
    // the address is read anew for each request.
    APIController& api = MakeClient();

    // A refused connection is an error, not a time-out: the flag stays down.
    Config::apiPath = "http://127.0.0.1:" + std::to_string(services_test::ClosedPort()) + "/api";
    api.PingServer();
    // Gives the refusal time to arrive; checked at once, the flag would be down whatever the
    // client did with the error.
    Settle(200);
    EXPECT_FALSE(api.connectionLost);

    Config::apiPath = silent.Base() + "/api";
    int callbacks = 0;
    api.Get("/ping", JsonValue(), [&](const Data::IOResponse&) { ++callbacks; });
    ASSERT_TRUE(RunUntil([&] { return api.connectionLost; }));
    // A time-out shows only in the flag; the caller's callback is not run.
    EXPECT_EQ(callbacks, 0);

    Config::apiPath = server.Base() + "/api";
    api.PingServer();
    ASSERT_TRUE(RunUntil([&] { return !api.connectionLost; }));
    // The one request is the ping: the timed-out GET is not sent again once the connection is
    // back.
    EXPECT_EQ(server.Count(), 1u);
}

// With a time scale of 0 game time stands still, so a ping timer on game time would never fire.
// The steps bracket the schedule: nothing at 4.9 seconds, the first ping by 5.1, the second by
// about 9.1.
TEST_F(BackendClientTest, PingsRunInRealTimeWhileTheGameIsPaused) {
    server.Reply("/api/ping", {200, "pong", "text/plain"});
    MakeClient();
    host->SetTimeScale(0.0f);
    host->RunFor(4.9f);
    Settle(100);
    EXPECT_EQ(server.Count(), 0u);
    host->RunFor(0.2f);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }, 300));
    host->RunFor(4.0f);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 2; }, 300));
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.path, "/api/ping");
}

TEST_F(BackendClientTest, ASecondClientRemovesItself) {
    APIController& first = MakeClient();
    engine::GameObject::Create("Second").AddComponent<APIController>();
    host->Frame();
    EXPECT_EQ(APIController::instance.get(), &first);
}

// The token is long and unusual, so a match in the log cannot be chance. Both a request that is
// sent and one that is refused are covered, as each writes its own log lines.
TEST_F(BackendClientTest, NoLogLineShowsTheTokenOrTheReporterSecrets) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    const std::string token = "tok-3f9a1c77e2";
    AddUser(token);
    server.Reply("/api/appconfig", {200, R"({"status":"success","data":{}})"});
    test_support::LogCapture log;
    APIController& api = MakeClient();
    int done = 0;
    JsonValue headers = JsonValue::NewObject();
    headers.Add("X-Trace", JsonValue::NewString("1"));
    api.Get("/appconfig", headers, [&](const Data::IOResponse&) { ++done; });
    JsonValue bad = JsonValue::NewObject();
    bad.Add("X-Bad", JsonValue::NewString("x\n"));
    api.Get("/appconfig", bad, [&](const Data::IOResponse&) { ++done; });
    // One callback, not two: the header ending in a line break makes the second request fail
    // before sending.
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    Settle(100);
    // Without this check, an empty log would let the loop below pass without having looked at
    // anything.
    ASSERT_FALSE(log.lines.empty());  // the development build logs the address and the reply
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

// ---- Mission-time posts ----------------------------------------------------------------------------

class MissionTimeTest : public BackendClientTest {
protected:
    // The base set-up runs first because it resets Config, which would lose the port. The
    // analytics host is left at its default, which the test without an analytics server relies on.
    void SetUp() override {
        BackendClientTest::SetUp();
        Config::analyticsServerPort = server.port;
        server.Reply("/wsdata", {200, "{}"});
        analytics = &engine::GameObject::Create("AnalyticsController").AddComponent<AnalyticsController>();
    }
    AnalyticsController* analytics = nullptr;
};

TEST_F(MissionTimeTest, AMissionTimeIsPostedAsItsDocumentToTheConfiguredServer) {
    Config::analyticsServerHost = "127.0.0.1";
    test_support::LogCapture log;
    analytics->PostMissionTime(12, 95);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/wsdata");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // Compared as exact text, so the order of the members and the lack of spaces are part of what
    // is checked.
    EXPECT_EQ(request.body, R"({"mission":12,"time":95})");
    // A second wait is needed because the server counts the request before the client has handled
    // the reply and logged its status.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& line : log.lines)
            if (line.text == "Status Code: 200") return true;
        return false;
    }));
}

// With no host configured, the document goes to the installed analytics service under the name
// /wsdata, and the recorder joins the two into one line.
TEST_F(MissionTimeTest, WithoutAnAnalyticsServerTheDocumentStaysWithTheEvents) {
    analytics->PostMissionTime(12, 95);
    Settle();
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{R"(/wsdata {"mission":12,"time":95})"});
}

TEST_F(MissionTimeTest, DevelopmentBuildsTrackNothingButStillPostToThisMachine) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    Config::analyticsServerHost = "";  // development posts go to 127.0.0.1 whatever is configured
    analytics->Track("Mission_3");
    analytics->PostMissionTime(3, 41);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    EXPECT_EQ(server.Requests().front().body, R"({"mission":3,"time":41})");
    // Covers both calls: the event is dropped, and the posted document is not also recorded as an
    // event.
    EXPECT_TRUE(events.empty());

    Config::env = Data::ENVIRONMENT::PRODUCTION;
    analytics->Track("Mission_3");
    // The environment is read at each call, so the same client now records. The list holds one
    // entry, which shows the earlier event was dropped and not kept for later.
    EXPECT_EQ(events, std::vector<std::string>{"Mission_3"});
}

TEST_F(MissionTimeTest, TheKeyDPostsRandomTimesInDevelopmentBuildsOnly) {
    Config::analyticsServerHost = "127.0.0.1";
    host->InjectKeyDown(engine::Key::D);
    host->Frame();
    host->InjectKeyUp(engine::Key::D);
    Settle(200);
    EXPECT_EQ(server.Count(), 0u);

    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    // A fixed seed makes the random missions and times the same on each run, so a failure can be
    // repeated.
    engine::Random::InitState(7);
    constexpr std::size_t kPresses = 12;
    for (std::size_t i = 1; i <= kPresses; ++i) {
        host->InjectKeyDown(engine::Key::D);
        Frame(host->step());
        host->InjectKeyUp(engine::Key::D);
        // Waiting for at least `i` and then checking for exactly `i` lets a press that posts twice
        // fail with a clear count. The key is released before the wait so that the next round is a
        // new press.
        ASSERT_TRUE(RunUntil([&] { return server.Count() >= i; }));
        EXPECT_EQ(server.Count(), i);  // one post per press
    }
    // Twelve posts only sample the ranges: missions 1 to 4 and times 30 to 299, both ends allowed.
    // The bounds must hold for each post, but no particular value has to turn up.
    for (const auto& request : server.Requests()) {
        const JsonValue sent = JsonValue::Parse(request.body);
        const int mission = static_cast<int>(sent.Get("mission").NumericValue());
        const int time = static_cast<int>(sent.Get("time").NumericValue());
        EXPECT_GE(mission, 1);
        EXPECT_LE(mission, 4);
        EXPECT_GE(time, 30);
        EXPECT_LE(time, 299);
    }
}

}  // namespace
