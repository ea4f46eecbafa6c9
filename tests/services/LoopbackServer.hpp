#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, on a thread of its own, that records every request
// and answers each path with the reply set for it (404 for paths without one). Also a "silent" server:
// a socket that listens on a free loopback port and never accepts, so a connection is made and no
// reply ever comes. Frames are run by the test; the helpers here wait on real time.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string body;

    bool HasHeader(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (::strcasecmp(key.c_str(), name.c_str()) == 0) return true;
        return false;
    }
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (::strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return {};
    }
};

struct CannedReply {
    CannedReply() = default;
    CannedReply(int status, std::string body, std::string contentType = "application/json",
                std::vector<std::pair<std::string, std::string>> headers = {})
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          headers(std::move(headers)) {}

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

class LoopbackServer {
public:
    LoopbackServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            CannedReply reply;
            bool known = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                RecordedRequest recorded{req.method, req.path, {}, req.body};
                for (const auto& [name, value] : req.headers)
                    recorded.headers.emplace(name, value);
                requests_.push_back(std::move(recorded));
                const auto found = replies_.find(req.path);
                if (found != replies_.end()) {
                    reply = found->second;
                    known = true;
                }
            }
            if (!known) {
                res.status = 404;
                return;
            }
            res.status = reply.status;
            for (const auto& [name, value] : reply.headers)
                res.set_header(name, value);
            res.set_content(reply.body, reply.contentType);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    void Reply(const std::string& path, CannedReply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_.size();
    }

    int port = 0;

private:
    httplib::Server server_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, CannedReply> replies_;
};

// Accepts connections in the kernel's backlog and never reads or answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(fd_, 16) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = 0;

private:
    int fd_ = -1;
};

// A loopback port nothing listens on (bound, then closed), so connections are refused.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace services_test
