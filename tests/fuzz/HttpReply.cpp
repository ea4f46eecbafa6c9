// An HTTP reply, as the game's HTTP client receives it: the input is sent as the whole reply, bytes as
// they are, by a server on 127.0.0.1 to a GET of the client, which then closes the connection.
//
// Every request completes exactly once, as finished or as an error, within its time-out; an error
// leaves no status, headers or body behind; a finished reply has a status and a body no larger than the
// client's limit.
//
// The client follows redirects. A fuzzed reply must not send it anywhere but this server, so every
// "location" in the input, in any case, is changed to "xocation" before it is sent: no reply can name
// another address to go to.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzSupport.hpp"
#include "engine/net/HttpClient.hpp"

namespace {

// Accepts connections on 127.0.0.1 for the life of the process; to each it sends the current reply
// once the request's head has arrived, then closes it.
class ReplyServer {
public:
    ReplyServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        fuzz::Require(listener_ >= 0, "no socket for the reply server");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        fuzz::Require(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                          listen(listener_, 16) == 0,
                      "the reply server cannot listen on 127.0.0.1");
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int port() const { return port_; }

    void SetReply(std::string reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            ReadRequestHead(connection);
            std::string reply;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                reply = reply_;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }

    static void ReadRequestHead(int connection) {
        timeval wait{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            head.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string reply_;
};

ReplyServer* server = nullptr;

// The client's limit on a reply's body, after decoding.
constexpr std::size_t kBodyLimit = std::size_t(64) << 20;

std::string WithoutLocations(std::string_view input) {
    std::string reply(input);
    static constexpr std::string_view kWord = "location";
    for (std::size_t i = 0; i + kWord.size() <= reply.size(); ++i) {
        std::size_t k = 0;
        while (k < kWord.size() && std::tolower(static_cast<unsigned char>(reply[i + k])) == kWord[k])
            ++k;
        if (k == kWord.size()) reply[i] = 'x';
    }
    return reply;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    // The request goes straight to the server, whatever the environment says.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    setenv("no_proxy", "*", 1);
    server = new ReplyServer();  // serves until the process ends
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server->SetReply(WithoutLocations(fuzz::AsText(data, size)));

    int completions = 0;
    std::shared_ptr<engine::HttpRequest> request;
    {
        engine::HttpClient client;
        engine::HttpRequestOptions options =
            engine::HttpRequestOptions::Get("http://127.0.0.1:" + std::to_string(server->port()) + "/fuzz");
        options.connectTimeout = 2;
        options.timeout = 5;
        request = client.Send(std::move(options), [&](engine::HttpRequest&) { ++completions; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->isDone() && std::chrono::steady_clock::now() < end) {
            client.Poll();
            if (!request->isDone()) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        fuzz::Require(request->isDone(), "the request did not end within its time-out");
    }
    fuzz::Require(completions == 1, "the request completed " + std::to_string(completions) + " times");

    const engine::HttpOutcome outcome = request->outcome();
    fuzz::Require(
        outcome == engine::HttpOutcome::Finished || outcome == engine::HttpOutcome::Error,
        std::string("the request ended as ") + engine::HttpOutcomeName(outcome) + ": " + request->error());
    if (outcome == engine::HttpOutcome::Error) {
        fuzz::Require(!request->error().empty(), "an error without a reason");
        fuzz::Require(
            request->responseCode() == 0 && request->responseHeaders().empty() && request->body().empty(),
            "an error kept part of the reply");
    } else {
        fuzz::Require(request->responseCode() > 0, "a finished reply without a status");
        fuzz::Require(request->body().size() <= kBodyLimit, "a body larger than the client's limit");
        for (const engine::HttpHeader& header : request->responseHeaders())
            fuzz::Require(!header.name.empty(), "a header without a name");
    }
    return 0;
}
