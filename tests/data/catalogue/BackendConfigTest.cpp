// The catalogue built from the game's own backend, against a backend stand-in on 127.0.0.1.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "CatalogueTestSupport.hpp"
#include "engine/core/GameObject.hpp"
#include "services/APIController.hpp"

namespace catalogue_test {
namespace {

using ::testing::HasSubstr;

// Runs an HTTP server on a thread of its own for as long as the object lives. The constructor
// returns only once the server is running, so a test can use ApiPath() at once.
class Backend {
public:
    explicit Backend(std::string configuration) {
        // The configuration is captured by value because the handler outlives the constructor's
        // parameter. It is pasted unparsed into the reply, so it must be valid JSON by itself.
        server_.Get("/api/appconfig", [this, configuration](const httplib::Request&, httplib::Response& res) {
            ++appConfigRequests;
            res.set_content(R"({"status": "success", "data": )" + configuration + "}", "application/json");
        });
        server_.Get("/api/denied", [](const httplib::Request&, httplib::Response& res) {
            res.status = 403;
            res.set_content(R"({"status": "error", "code": 403, "message": "Not allowed"})",
                            "application/json");
        });
        // One request per connection, so stopping the server does not wait for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port. Binding happens before the thread starts, so port_ is
        // already set when ApiPath() reads it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait, a very short test could reach stop() in the destructor before the
        // server had begun to listen.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Backend() {
        // listen_after_bind() blocks until stop(), so the join must come second. Destroying a
        // thread that is still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    std::string ApiPath() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }

    // Counted on the server's threads and read by the test, hence atomic.
    std::atomic<int> appConfigRequests{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

class BackendConfigTest : public CatalogueTest {
protected:
    // The client must exist before Load is called; without one the load only logs an error.
    APIController& CreateClient() {
        return engine::GameObject::Create("APIController").AddComponent<APIController>();
    }
    // Runs frames, with a little real time between them for the loopback transfers, until `done` holds.
    bool FramesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
        // The condition is checked after each frame, so at least one frame normally runs. A
        // condition that never holds turns this into a wait of fixed length.
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            host.Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
};

TEST_F(BackendConfigTest, BuildsFromTheReplyWithoutTheLaterGroupsOrWaveGraphs) {
    // Backend mode needs three things before Load: the address, the switch and a client.
    Backend backend(FixtureText());
    Config::apiPath = backend.ApiPath();
    Config::inHouseServerEnabled = true;
    CreateClient();

    EXPECT_FALSE(Load(FixtureText()));  // the local text is not used, and nothing arrives within the call
    ASSERT_TRUE(FramesUntil([this] { return callbackCount > 0; }));
    EXPECT_EQ(callbackCount, 1);
    EXPECT_EQ(backend.appConfigRequests, 1);
    EXPECT_TRUE(items->isLoaded());

    // Steps 1 to 14 and 17 to 19 ran.
    EXPECT_EQ(items->_resourceItems.size(), 8u);
    EXPECT_EQ(items->_sceneItems.size(), 33u);
    EXPECT_EQ(items->_marketItems.size(), 15u);
    EXPECT_EQ(items->_dailyRewardItems.size(), 7u);
    EXPECT_EQ(items->_bossItems.size(), 2u);
    EXPECT_EQ(items->_locationItems.size(), 6u);
    EXPECT_EQ(items->maxCounts.Count(), 2u);
    // Mission 50 shows that the contents of the records arrived, not just their number.
    EXPECT_EQ(EntriesOf(items->GetMissionItem(50)->gifts), (std::vector<std::pair<int, int>>{{535, 1}}));
    // The others did not, and no wave graph is read.
    EXPECT_TRUE(items->_localNotificationItems.empty());
    EXPECT_TRUE(items->_dialoguesItems.empty());
    EXPECT_TRUE(items->_projectileItems.empty());
    EXPECT_TRUE(items->_shopItems.empty());
    EXPECT_TRUE(items->_crateItems.empty());
    EXPECT_TRUE(items->_otherGamesItems.empty());
    EXPECT_TRUE(items->_slotItems.empty());
    EXPECT_TRUE(items->_questItems.empty());
    EXPECT_EQ(items->GetWaveConfig(1), std::nullopt);
}

TEST_F(BackendConfigTest, AReplyWithoutTheGroupTreeStopsTheLoad) {
    // The reply reports success and has a groups key, but the list is empty.
    Backend backend(R"({"groups": []})");
    Config::apiPath = backend.ApiPath();
    Config::inHouseServerEnabled = true;
    CreateClient();
    LogCapture log;
    Load(std::nullopt);
    // Waits for the error, since the callback must never come in this case.
    ASSERT_TRUE(FramesUntil([&] { return log.Count(engine::LogType::Error) > 0; }));
    EXPECT_THAT(log.Texts(engine::LogType::Error).front(), HasSubstr("group tree"));
    // A few more frames give a late callback the chance to show up.
    host.Frames(3);
    EXPECT_EQ(callbackCount, 0);
    EXPECT_FALSE(items->isLoaded());
}

TEST_F(BackendConfigTest, WithoutAClientNothingIsBuilt) {
    Config::inHouseServerEnabled = true;
    LogCapture log;
    // The local text is passed in, yet it is no substitute: with the switch on, a missing client
    // ends the load.
    EXPECT_FALSE(Load(FixtureText()));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    host.Frames(3);
    EXPECT_EQ(callbackCount, 0);
    EXPECT_TRUE(items->_items.empty());
}

TEST_F(BackendConfigTest, SwitchedOffTheClientSendsNothingAndNeverCallsBack) {
    // The server is up and its address is set, so only the switch, left at its default, can hold
    // the request back.
    Backend backend(FixtureText());
    Config::apiPath = backend.ApiPath();
    APIController& client = CreateClient();
    int replies = 0;
    client.Get("/appconfig", JsonValue(), [&](const Data::IOResponse&) { ++replies; });
    // Nothing signals that a request was not sent, so the test lets 200 ms of frames go by and
    // then looks at the counters.
    FramesUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(backend.appConfigRequests, 0);
    EXPECT_FALSE(client.connectionLost);
}

TEST_F(BackendConfigTest, AFailedReplyStillReachesTheCallback) {
    // The configuration does not matter here, as only the denied path is asked for.
    Backend backend("{}");
    Config::apiPath = backend.ApiPath();
    Config::inHouseServerEnabled = true;
    APIController& client = CreateClient();
    // Stays empty until the callback runs, so it also tells whether a reply has come.
    std::optional<Data::IOResponse> reply;
    client.Get("/denied", JsonValue(), [&](const Data::IOResponse& response) { reply = response; });
    EXPECT_FALSE(reply);  // never inside the call
    ASSERT_TRUE(FramesUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->success);
    EXPECT_EQ(reply->errorCode, 403);
    EXPECT_EQ(reply->message, "Not allowed");
    // The error body has no data field, so the parsed data is none, while str still holds the text
    // of the reply.
    EXPECT_TRUE(reply->data.IsNone());
    EXPECT_THAT(reply->str, HasSubstr("Not allowed"));
    EXPECT_TRUE(reply->headers.contains("Content-Type"));
}

}  // namespace
}  // namespace catalogue_test
