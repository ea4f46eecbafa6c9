// The HTTP client against a cpp-httplib server on 127.0.0.1 (a free port, its own thread), and file
// reads from a temporary folder. Every result is awaited by polling the client, as the frame loop does.

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/net/HttpClient.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpHeaders;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpRequestOptions;
using net_test::LogCapture;

namespace {

// The length is passed because the data holds zero bytes, at which a string built from the bare
// literal would end.
const std::string kImageBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Runs a web server on its own thread for as long as the object lives. Each route answers with
// something the client must pass on unchanged or react to, and the handlers run outside the test's
// thread.
class TestServer {
public:
    TestServer() {
        // Runs before any route is looked up, so requests for unknown paths count too. Returning
        // Unhandled lets the normal routing go on.
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // The status comes from the path, so /status/404 answers with code 404 and the body
        // "status 404".
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            // What the server received is sent back as reply headers, which lets a test check the
            // request without sharing state with this thread.
            res.set_header("X-Echo", req.get_header_value("X-Test"));
            res.set_header("X-Authorization-Seen", req.get_header_value("Authorization"));
            res.set_header("Set-Cookie", "a=1");
            // set_header adds a further line and does not replace the first, so the reply carries
            // two cookies.
            res.set_header("Set-Cookie", "b=2");
            res.set_content("ok", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The "(none)" marker tells a request without the header from one that sends it empty.
            res.set_header("X-Request-Content-Type",
                           req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "(none)");
            res.set_content(req.body, "application/json");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // The delay has to stay above the 1000 ms bound of the time-out test; otherwise a
            // client that ignored its time-out could still pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            res.set_content("late", "text/plain");
        });
        server_.Get("/image", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kImageBytes, "image/png");
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/204"); });
        // Points a web request at a local file, which the client must not follow.
        server_.Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Binding happens before the thread starts, so the port is known without waiting for it.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the server is running, so a test can send its first
        // request at once. stop() in the destructor also relies on a running server.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        // stop() makes the listening call return, and only then can join() finish. Leaving the
        // thread unjoined would end the program when the member is destroyed.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    int port = 0;
    // Atomic because server threads raise it while the test thread reads it.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    std::thread thread_;
};

// A loopback TCP port that refuses connections: bound (so no other test can take it) but not
// listening.
class ClosedPort {
public:
    ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays 0 in the zeroed address, so the system picks a free one at bind, and
        // getsockname reads back which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // The socket stays open until here, since closing it earlier would give the port up to others.
    ~ClosedPort() { ::close(fd_); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_;
    int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Polls the client until the request is done and returns false when the bound runs out first.
    // Callbacks run inside these polls, on the test's thread, so the variables they change need no
    // lock.
    bool Await(const std::shared_ptr<HttpRequest>& request,
               std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
        return net_test::PollUntil([this] { client.Poll(); }, [&] { return request->isDone(); }, bound);
    }

    // The order of these two matters: members are destroyed in reverse, so the client ends its
    // requests while the server is still up.
    TestServer server;
    HttpClient client;
};

}  // namespace

TEST_F(HttpClientTest, GetDeliversStatusAndBodyForEveryStatus) {
    for (int status : {200, 201, 404, 500}) {
        int calls = 0;
        auto request = client.Send(HttpRequestOptions::Get(server.Url("/status/" + std::to_string(status))),
                                   [&](HttpRequest&) { ++calls; });
        ASSERT_TRUE(Await(request)) << status;
        // Finished means that a reply arrived, whatever its status. A 404 or 500 is therefore no
        // Error, and callers have to look at responseCode as well.
        EXPECT_EQ(request->outcome(), HttpOutcome::Finished) << status;
        EXPECT_EQ(request->responseCode(), status);
        EXPECT_EQ(request->body(), "status " + std::to_string(status));
        EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
        EXPECT_TRUE(request->error().empty());
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(HttpClientTest, SendsRequestHeadersAndReadsReplyHeaders) {
    auto options = HttpRequestOptions::Get(server.Url("/headers"));
    options.headers = {{"X-Test", "hello world"}, {"Authorization", "Bearer token-123"}};
    auto request = client.Send(options);
    ASSERT_TRUE(Await(request));
    ASSERT_TRUE(request->isFinished());
    EXPECT_EQ(request->GetResponseHeader("X-Echo"), "hello world");
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "hello world") << "names match in any case";
    EXPECT_EQ(request->GetResponseHeader("X-Authorization-Seen"), "Bearer token-123");
    // A header sent more than once keeps all its values, in the order of the reply.
    EXPECT_EQ(request->GetResponseHeaders("set-cookie"), (std::vector<std::string>{"a=1", "b=2"}));
    // An absent header reads as an empty string, the same as one sent without a value.
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
}

TEST_F(HttpClientTest, PostsJsonAndRawBodies) {
    const std::string document = R"({"level":12,"seconds":95,"text":"\"quoted\" \u00e9"})";
    auto json = client.Send(HttpRequestOptions::PostJson(server.Url("/echo"), document));
    auto custom = HttpRequestOptions::PostJson(server.Url("/echo"), "{}");
    // A content type given by the caller takes the place of the JSON default.
    custom.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    auto withCharset = client.Send(custom);
    // The zero byte checks that the body is sent by length. No content type is set, and the
    // "(none)" expected below also shows that libcurl's default form type for posts is held back.
    auto raw = client.Send(HttpRequestOptions::Post(server.Url("/echo"), std::string("a\0b", 3)));
    auto big = client.Send(HttpRequestOptions::PostJson(server.Url("/echo"), std::string(100000, 'x')));

    // All four requests were sent before the first wait, so they are in flight together and each
    // must get its own reply.
    for (auto* request : {&json, &withCharset, &raw, &big})
        ASSERT_TRUE(Await(*request));
    EXPECT_EQ(json->responseCode(), 200);
    EXPECT_EQ(json->body(), document);
    EXPECT_EQ(json->GetResponseHeader("X-Request-Content-Type"), "application/json");
    EXPECT_EQ(withCharset->GetResponseHeader("X-Request-Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(raw->body(), std::string("a\0b", 3));
    EXPECT_EQ(raw->GetResponseHeader("X-Request-Content-Type"), "(none)");
    EXPECT_EQ(big->body().size(), 100000u);
}

TEST_F(HttpClientTest, ResultsArriveOnlyInALaterPoll) {
    auto badHeader = HttpRequestOptions::Get(server.Url("/status/200"));
    badHeader.headers = {{"X-Bad", "a\r\nb"}};
    LogCapture log;
    ClosedPort closed;
    // Covers a normal reply, a request refused for its header and a connection that is turned
    // down. Even the refusal, which needs no network, must not call back from inside Send, so a
    // caller can store the returned request before its callback runs.
    for (const auto& options : {HttpRequestOptions::Get(server.Url("/status/200")), badHeader,
                                HttpRequestOptions::Get(closed.Url("/"))}) {
        bool called = false;
        auto request = client.Send(options, [&](HttpRequest&) { called = true; });
        EXPECT_FALSE(called) << options.url;
        EXPECT_FALSE(request->isDone());
        EXPECT_EQ(request->outcome(), engine::HttpOutcome::InProgress) << "no result before a Poll";
        ASSERT_TRUE(Await(request));
        EXPECT_TRUE(called);
    }
}

TEST_F(HttpClientTest, TimeOutEndsASlowRequest) {
    auto options = HttpRequestOptions::Get(server.Url("/slow"));
    options.timeout = 0.2;
    const auto start = std::chrono::steady_clock::now();
    auto request = client.Send(options);
    // The limit of 0.2 s must end the request well before the server answers at 1.2 s. With the
    // wait bound at 1 s, a late reply cannot be mistaken for success.
    ASSERT_TRUE(Await(request, std::chrono::milliseconds(1000)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(request->outcome(), HttpOutcome::TimedOut);
    EXPECT_TRUE(request->isTimedOut());
    EXPECT_FALSE(request->error().empty());
    // A request without a reply has code 0 and an empty body, so the code alone does not tell what
    // went wrong.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->body().empty());
}

TEST_F(HttpClientTest, ClosedPortIsAnErrorNotAHang) {
    ClosedPort closed;
    auto options = HttpRequestOptions::Get(closed.Url("/ping"));
    // Ten seconds is far above the 2 s wait, so finishing in time shows that the refused
    // connection itself was noticed and not the time-out.
    options.connectTimeout = 10;
    auto request = client.Send(options);
    ASSERT_TRUE(Await(request, std::chrono::milliseconds(2000)));
    EXPECT_EQ(request->outcome(), HttpOutcome::Error);
    EXPECT_FALSE(request->isTimedOut());
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(HttpClientTest, RefusesHeadersWithLineBreaksAndBadAddresses) {
    struct Case {
        std::string url;
        HttpHeaders headers;
    };
    const std::string ok = server.Url("/headers");
    // The rows cover line breaks in a header's value and in its name, a space or colon in a name,
    // an empty name, and a zero byte in a value that follows a good header. The rest have a scheme
    // other than the web's, a space or line break in the address, or no address at all.
    const Case cases[] = {
        {ok, {{"X-Test", "1\r\nX-Injected: 1"}}},
        {ok, {{"X-Test", "1\nX-Injected: 1"}}},
        {ok, {{"X-Test", "1\r"}}},
        {ok, {{"X-Test\r\nX-Injected", "1"}}},
        {ok, {{"X Test", "1"}}},
        {ok, {{"X-Test:", "1"}}},
        {ok, {{"", "1"}}},
        {ok, {{"X-Fine", "1"}, {"X-Test", std::string("a\0b", 3)}}},
        {"ftp://127.0.0.1/file", {}},
        {"gopher://127.0.0.1/", {}},
        {ok + "?a=1 b", {}},
        {ok + "\r\nX-Injected: 1", {}},
        {"", {}},
    };
    // Capturing starts before the first Send, so an error is counted whether it is logged there or
    // in Poll.
    LogCapture log;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const Case& c : cases) {
        auto options = HttpRequestOptions::Get(c.url);
        options.headers = c.headers;
        requests.push_back(client.Send(options));
    }
    // One poll is enough, because a refused request waits for nothing on the network.
    client.Poll();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        ASSERT_TRUE(requests[i]->isDone()) << i;
        EXPECT_EQ(requests[i]->outcome(), HttpOutcome::Error) << i;
        EXPECT_NE(requests[i]->error().find("refused"), std::string::npos) << requests[i]->error();
    }
    // Exactly one error per refused request. The loop below also checks that a line break taken
    // from the input does not reach the log.
    EXPECT_EQ(log.Count(engine::LogType::Error), static_cast<int>(std::size(cases)));
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << "log lines stay single";
    // This has to be read before the accepted request below, which does reach the server.
    EXPECT_EQ(server.hits.load(), 0) << "nothing refused reaches the server";

    // A header with an empty value and a tab inside a value are fine.
    auto options = HttpRequestOptions::Get(ok);
    options.headers = {{"X-Test", "a\tb"}, {"X-Empty", ""}};
    auto fine = client.Send(options);
    ASSERT_TRUE(Await(fine));
    EXPECT_EQ(fine->GetResponseHeader("X-Echo"), "a\tb");
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyToTheWeb) {
    auto web = client.Send(HttpRequestOptions::Get(server.Url("/redirect")));
    auto file = client.Send(HttpRequestOptions::Get(server.Url("/redirect-to-file")));
    ASSERT_TRUE(Await(web));
    ASSERT_TRUE(Await(file));
    // The code 204 is the answer of the redirect's target, so the first redirect was followed. The
    // second ends as an Error, and no file content gets into the body.
    EXPECT_EQ(web->responseCode(), 204);
    EXPECT_EQ(file->outcome(), HttpOutcome::Error);
    EXPECT_TRUE(file->body().empty());
}

TEST_F(HttpClientTest, TextureDownloadDeliversTheBytes) {
    auto request = client.Send(HttpRequestOptions::Texture(server.Url("/image")));
    ASSERT_TRUE(Await(request));
    EXPECT_TRUE(request->isTextureRequest());
    // Comparing the whole string also covers the bytes after the first zero.
    EXPECT_EQ(request->body(), kImageBytes);
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "image/png");
}

TEST_F(HttpClientTest, AbortAndClosingTheClientCompleteAsAborted) {
    auto request = client.Send(HttpRequestOptions::Get(server.Url("/slow")));
    client.Poll();
    client.Abort(request);
    // Abort does not complete the request on the spot. Like other results, the outcome arrives in
    // the next Poll.
    EXPECT_FALSE(request->isDone());
    client.Poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->outcome(), HttpOutcome::Aborted);

    auto other = std::make_unique<HttpClient>();
    int calls = 0;
    auto pending = other->Send(HttpRequestOptions::Get(server.Url("/slow")), [&](HttpRequest&) { ++calls; });
    other->Poll();
    // Destroying the client completes what is still pending and runs the callback exactly once, so
    // the variables it captures must still exist at this point. The request stays readable because
    // the test shares its ownership.
    other.reset();
    EXPECT_TRUE(pending->isDone());
    EXPECT_EQ(pending->outcome(), HttpOutcome::Aborted);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, AListenerMayStartRequestsAndAThrowingOneIsLogged) {
    // Declared outside the callback because the request started there must outlive it. The
    // assignment happens before the throw, so the pointer is set even though the listener fails.
    std::shared_ptr<HttpRequest> second;
    auto first = client.Send(HttpRequestOptions::Get(server.Url("/status/200")), [&](HttpRequest&) {
        second = client.Send(HttpRequestOptions::Get(server.Url("/status/201")));
        throw std::runtime_error("listener failure");
    });
    LogCapture log;
    ASSERT_TRUE(Await(first));
    ASSERT_TRUE(second);
    // A request started from a listener is not completed by the same Poll that ran the listener.
    // The exception stays inside Poll as well: it is logged once and the second request still runs
    // to its end.
    EXPECT_FALSE(second->isDone());
    ASSERT_TRUE(Await(second));
    EXPECT_EQ(second->responseCode(), 201);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
}

TEST(HttpConnect, ConnectTimeOutWhenTheServerNeverAccepts) {
    // A listening socket with a full backlog that never accepts: further connections hang in the
    // handshake, as with a silent server.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // With a backlog of 0 the queue is full after very few connections. Nobody calls accept, so it
    // never empties.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect that finds the queue full would otherwise hold up the
        // test itself.
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Gives the system time to settle the filler connections before the client tries its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    HttpClient client;
    auto options =
        HttpRequestOptions::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ping");
    // The connect limit is far below the total limit of 5 s, so the outcome shows which of the two
    // ended the request. isTimedOut is true for a connect time-out too.
    options.connectTimeout = 0.3;
    options.timeout = 5;
    auto request = client.Send(options);
    ASSERT_TRUE(net_test::PollUntil([&] { client.Poll(); }, [&] { return request->isDone(); },
                                    std::chrono::milliseconds(2000)));
    EXPECT_EQ(request->outcome(), HttpOutcome::ConnectTimedOut) << request->error();
    EXPECT_TRUE(request->isTimedOut());
    for (int fd : fillers)
        ::close(fd);
    ::close(listener);
}

// A server on 127.0.0.1 that answers its connections, one at a time, with the given raw replies in
// order, each sent once the request's head has arrived and followed by closing the connection.
class RawReplyServer {
public:
    // The socket is bound and listening before the thread starts, so Url() is valid and a client
    // can connect as soon as the constructor returns.
    explicit RawReplyServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, since Serve reads the replies and the listener that are set above.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawReplyServer() {
        ::shutdown(listener_, SHUT_RDWR);  // ends a wait in accept
        // The listener is closed only after the thread has ended. Closing it earlier could let its
        // number be reused while Serve still waits on it.
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Serve() {
        // One connection is used per reply, so a client must ask as often as there are replies.
        // The thread ends after the last one, or when accept fails.
        for (const std::string& reply : replies_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            char buffer[4096];
            std::string head;
            // The head may arrive in several pieces, so the blank line is searched for in the
            // collected text. Reading it first also matters at the close: closing with unread data
            // can reset the connection and lose the reply. A client that hangs up ends the loop
            // through n <= 0.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, static_cast<std::size_t>(n));
            }
            ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    std::vector<std::string> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Sends one GET and waits for it. It returns a value, so it can only use EXPECT: after a failed
// wait the caller still gets the request, which is then not done.
std::shared_ptr<HttpRequest> GetOnce(HttpClient& client, const std::string& url) {
    auto options = HttpRequestOptions::Get(url);
    options.timeout = 5;
    auto request = client.Send(options);
    EXPECT_TRUE(net_test::PollUntil([&] { client.Poll(); }, [&] { return request->isDone(); }));
    return request;
}

TEST(HttpReply, AReplyWithoutAValidStatusLineIsAnError) {
    // Each text has a complete head with its closing blank line, so only the status line can make
    // the reply invalid.
    const std::vector<std::string> replies = {
        "HTTP/2-0v40  o4N F0\r\n\r\n",  // libcurl takes this for a reply with no status
        "HTTP/1.1 abc\r\n\r\nbody",
        "garbage\r\n\r\n",
    };
    RawReplyServer server(replies);
    HttpClient client;
    // The server answers in the order of this list, and each request is awaited before the next is
    // sent, so every request meets the reply named in its messages.
    for (const std::string& reply : replies) {
        auto request = GetOnce(client, server.Url());
        EXPECT_EQ(request->outcome(), HttpOutcome::Error) << reply;
        EXPECT_EQ(request->responseCode(), 0) << reply;
        EXPECT_TRUE(request->body().empty()) << reply;
    }
}

TEST(HttpReply, AHeaderLineWithoutANameIsLeftOut) {
    // libcurl takes a line that starts with a carriage return for the end of the head, and hands it on
    // as a header line: here ": 8".
    RawReplyServer server({"HTTP/1.1 200 OK\r\nX-Kept: 1\r\n\r: 8\r\nok"});
    HttpClient client;
    auto request = GetOnce(client, server.Url());
    ASSERT_EQ(request->outcome(), HttpOutcome::Finished) << request->error();
    // Only the named header is kept. The odd line neither shows up with an empty name nor spoils
    // the body, which still reads "ok".
    ASSERT_EQ(request->responseHeaders().size(), 1u);
    EXPECT_EQ(request->responseHeaders()[0].name, "X-Kept");
    EXPECT_EQ(request->body(), "ok");
}

TEST(HttpFileRead, ReadsLocalPathsAndFileUrls) {
    const test_support::TempFolder temp;
    const fs::path& folder = temp.path();
    const fs::path file = folder / "level data" / "12.txt";
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before any read starts.
    std::ofstream(file, std::ios::binary) << R"({"items":[]})";

    HttpClient client;
    auto byPath = client.Send(HttpRequestOptions::ReadFile(file.string()));
    auto byUrl =
        client.Send(HttpRequestOptions::ReadFile("file://" + (folder / "level%20data" / "12.txt").string()));
    auto missing = client.Send(HttpRequestOptions::ReadFile((folder / "13.txt").string()));
    LogCapture log;
    // A post to a file URL is refused even though the file exists and could be read.
    auto post =
        client.Send(HttpRequestOptions::Post("file://" + (folder / "level%20data" / "12.txt").string(), "x"));
    for (auto* request : {&byPath, &byUrl, &missing, &post})
        ASSERT_TRUE(net_test::PollUntil([&] { client.Poll(); }, [&] { return (*request)->isDone(); }));
    EXPECT_EQ(byPath->outcome(), HttpOutcome::Finished);
    EXPECT_EQ(byPath->body(), R"({"items":[]})");
    // A file read has no status, so the code stays 0 on success. Callers that accept both files
    // and web addresses have to go by the outcome.
    EXPECT_EQ(byPath->responseCode(), 0);
    EXPECT_EQ(byUrl->body(), R"({"items":[]})");
    EXPECT_EQ(missing->outcome(), HttpOutcome::Error);
    EXPECT_FALSE(missing->error().empty());
    EXPECT_EQ(post->outcome(), HttpOutcome::Error);
    EXPECT_EQ(post->error(), "refused: a file can only be read");
}
