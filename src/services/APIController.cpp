/*
 * Builds HTTP requests for Get, Post and PingServer in one function, API, and turns finished
 * replies into Data::IOResponse values. The reply lambda runs later, when Update polls client_; it
 * parses the body, fills cachedTextures and updates connectionLost. Awake has to run first,
 * because it creates client_ and API returns silently without one. Timers and reply lambdas hold
 * an engine::Ref and test it before each use, so they skip a component that is already gone.
 */
#include "services/APIController.hpp"

#include <cstring>

#include "app/Utils.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/render/Texture.hpp"
#include "store/LocalStore.hpp"

engine::Ref<APIController> APIController::instance;

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The host of an http(s) address, without port or brackets; empty when there is none.
std::string HostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = address.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = rest.rfind('@');
    if (at != std::string_view::npos) rest = rest.substr(at + 1);
    if (StartsWith(rest, "[")) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string() : std::string(rest.substr(1, close - 1));
    }
    // Bracketed addresses must have returned by now, since this cut at the first colon would leave
    // only "[" of "[::1]:80". Without a port, find gives npos and the whole text stays.
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace

APIController::APIController() = default;
APIController::~APIController() = default;

bool APIController::LooksLikeImage(std::string_view bytes) {
    static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
    // The explicit lengths below keep the literals' terminating zero out of the comparison.
    static constexpr char kJpeg[] = "\xFF\xD8\xFF";
    return StartsWith(bytes, std::string_view(kPng, 8)) || StartsWith(bytes, std::string_view(kJpeg, 3));
}

bool APIController::MayCarryToken(std::string_view baseAddress) {
    if (StartsWith(baseAddress, "https://")) return true;
    if (!StartsWith(baseAddress, "http://")) return false;
    const std::string host = HostOf(baseAddress);
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

Data::IOResponse APIController::ResponseFrom(const std::string& body,
                                             std::map<std::string, std::vector<std::string>> headers) {
    Data::IOResponse response;
    response.str = body;
    // Text that is no JSON object, such as picture bytes, still gives a response with str and
    // headers; the other fields keep their defaults. Success needs the string "success" in
    // "status", so {"status": true} does not count.
    if (!body.empty()) {
        const JsonValue reply = JsonValue::Parse(body);
        if (reply.IsObject()) {
            const JsonValue status = reply.Get("status");
            response.success = status.IsString() && status.DecodedText() == "success";
            response.errorCode = Utils::TruncateToInt(reply.Get("code").NumericValue());
            response.message = reply.Get("message").DecodedText();
            response.data = reply.Get("data");
        }
    }
    response.headers = std::move(headers);
    return response;
}

void APIController::Awake() {
    // A second copy leaves before it gets a client or a timer, which is why Update and API test
    // client_.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    client_ = std::make_unique<engine::HttpClient>();
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    // The lambda looks up `instance` on each call and captures no pointer; with no instance the
    // request is dropped and its callback does not run.
    Items::backendGet = [](const std::string& path, Items::BackendCallback callback) {
        if (APIController* api = instance.get()) api->Get(path, JsonValue(), std::move(callback));
    };

    // Real time: a paused battle must not stop the pings that keep the lost flag current.
    const engine::Ref<APIController> self(this);
    // A one-shot timer pings and then puts a repeating one in pingTimer_, giving pings at about 5,
    // 9 and 13 s. Sharing the handle lets OnDestroy cancel whichever is current.
    pingTimer_ = engine::Timer::Register(
        serverPingFirstDelay,
        [self] {
            APIController* api = self.get();
            if (api == nullptr) return;
            api->PingServer();
            api->pingTimer_ = engine::Timer::Register(
                serverPingRepeatRate,
                [self] {
                    if (APIController* again = self.get()) again->PingServer();
                },
                nullptr, true, true, &api->gameObject(), engine::OwnerRule::EndOnDestruction);
        },
        nullptr, false, true, &gameObject(), engine::OwnerRule::EndOnDestruction);
}

void APIController::Update() {
    if (client_) client_->Poll();
}

void APIController::OnDestroy() {
    engine::Timer::Cancel(pingTimer_);
    // A destroyed duplicate stops here, so it cannot unhook the surviving instance from Items.
    if (instance.get() != this) return;
    instance.reset();
    Items::backendGet = nullptr;
}

void APIController::Get(const std::string& url, const JsonValue& postData, Callback callback) {
    API(url, postData, std::move(callback), false);
}

void APIController::Post(const std::string& url, const JsonValue& postData, Callback callback) {
    API(url, postData, std::move(callback), true);
}

void APIController::PingServer() {
    // The reply's content is ignored; the ping serves through API's lambda, which updates
    // connectionLost even when the callback does nothing.
    API(
        "/ping", JsonValue(), [](const Data::IOResponse&) {}, false);
}

void APIController::PostLeaderboard() {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr || !store->user) return;
    JsonValue body = JsonValue::NewObject();
    body.Add("uid", JsonValue::NewString(store->user->id));
    body.Add("score", JsonValue::NewNumber(store->xp()));
    // A null callback is allowed, as API's lambda tests it before the call.
    Post("/leaderboard/post_score", body, nullptr);
}

bool APIController::TryGetTexture(const std::string& path, std::shared_ptr<engine::Texture>& texture) const {
    // Keys are Config::apiPath plus the path, so "/a.png" alone does not match a picture fetched
    // with Get("/a.png"). On a miss `texture` is left as it was.
    const auto found = cachedTextures.find(path);
    if (found == cachedTextures.end()) return false;
    texture = found->second;
    return true;
}

void APIController::API(const std::string& url, const JsonValue& postData, Callback callback, bool isPost) {
    if (!Config::inHouseServerEnabled || !client_) return;

    const std::string address = Config::apiPath + url;
    engine::HttpRequestOptions options =
        isPost ? engine::HttpRequestOptions::Post(address, {}) : engine::HttpRequestOptions::Get(address);
    // The token is added only inside this block. A caller that needs "x-auth" but has nothing to
    // send must pass an empty object, which is neither none nor null.
    if (!postData.IsNone() && !postData.IsNull()) {
        options.headers.push_back({"Content-Type", "application/json; charset=UTF-8"});
        LocalStore* store = LocalStore::instance;
        if (store != nullptr && store->user) {
            if (MayCarryToken(Config::apiPath)) {
                options.headers.push_back({"x-auth", store->user->xAuth});
            } else {
                static bool warned = false;
                if (!warned)
                    engine::Debug::LogWarning(
                        "APIController: the backend address is plain http to another machine; requests go "
                        "without the player's token");
                warned = true;
            }
        }
        if (isPost) {
            options.body = postData.ToString();
        } else {
            for (const JsonValue::Member& member : postData.Members())
                options.headers.push_back({member.key, member.value.DecodedText()});
        }
    }
    if (url == "/ping") {
        options.connectTimeout = pingConnectTimeout;
        options.timeout = pingTimeout;
    } else {
        options.connectTimeout = requestConnectTimeout;
    }

    const engine::Ref<APIController> self(this);
    client_->Send(std::move(options), [self, address,
                                       callback = std::move(callback)](engine::HttpRequest& request) {
        // Tested before isFinished, because the return below would otherwise swallow a time-out
        // without marking the connection lost.
        if (request.isTimedOut()) {
            if (APIController* controller = self.get()) controller->connectionLost = true;
            return;
        }
        if (!request.isFinished()) return;
        if (Config::env == Data::ENVIRONMENT::DEVELOPMENT)
            engine::Debug::Log(address + ":  " + request.body());

        std::map<std::string, std::vector<std::string>> headers;
        // A header that occurs several times keeps all its values, in order, under one key.
        for (const engine::HttpHeader& header : request.responseHeaders())
            headers[header.name].push_back(header.value);
        Data::IOResponse response = ResponseFrom(request.body(), std::move(headers));
        if (LooksLikeImage(request.body())) {
            const std::string& body = request.body();
            response.texture = engine::Texture::Decode(std::vector<std::uint8_t>(body.begin(), body.end()));
            // When decoding fails nothing is cached, but the callback still runs, with an empty
            // texture.
            if (response.texture) {
                if (APIController* controller = self.get())
                    controller->cachedTextures[address] = response.texture;
            }
        }
        // The callback runs before the flag is cleared, so during the first reply after a time-out
        // it still sees connectionLost as true. It may also destroy this component, hence the
        // fresh look at self afterwards.
        if (callback) callback(response);
        if (APIController* controller = self.get()) controller->connectionLost = false;
    });
}
