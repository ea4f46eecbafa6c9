#pragma once
// The client of the game's own backend.
//
// Requests go to Config::apiPath followed by a path ("/appconfig"). While the backend is switched off
// (Config::inHouseServerEnabled, off as shipped) nothing is sent and no callback ever runs; the ping
// timer still fires and returns at once. A reply is handed to the callback as a Data::IOResponse in a
// later frame, from this component's Update; a request that times out (connecting or in total) marks the
// connection lost and does not call back; one that fails or is aborted does not call back either and
// leaves the flag as it was. Any finished reply (whatever its HTTP status) clears the flag.
//
// The player's token ("x-auth", from LocalStore's user record) is attached only when the base address
// is https or names this machine (127.0.0.1, ::1, localhost): over plain http to another host it would
// travel in the clear, so the header is left out (one warning per process, without the token). Header
// values taken from a GET's postData that hold control characters make the HTTP client refuse the whole
// request (an error: nothing is sent, no callback).
//
// A reply is decoded as a picture only when its bytes start like a PNG or JPEG file; such pictures are
// kept in `cachedTextures` under the full address.
//
// The server is pinged ("/ping") first 5 s after the client is created, then every 4 s, in real time,
// so a paused battle (time scale 0) keeps pinging and the lost flag stays current.
//
// One per process, on an object that survives scene loads; a second copy destroys its own object.
// `instance` tests false once the client is destroyed. While it is `instance` it is the catalogue's way
// to the backend (Items::backendGet). The window host shows its connection-lost indicator from
// `connectionLost`. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/JsonValue.hpp"
#include "data/IOResponse.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"

namespace engine {
class HttpClient;
class Texture;
}  // namespace engine

class APIController : public engine::Component {
public:
    using Callback = std::function<void(const Data::IOResponse&)>;

    static engine::Ref<APIController> instance;

    static constexpr float connectionTimeoutTime = 60.0f;
    static constexpr float serverPingRepeatRate = 4.0f;
    static constexpr float serverPingFirstDelay = 5.0f;

    // Time-outs in seconds. Tests shorten them; the game keeps these.
    double pingConnectTimeout = 10.0;
    double pingTimeout = 12.0;
    double requestConnectTimeout = connectionTimeoutTime;

    APIController();
    ~APIController() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // GET or POST of the path. When `postData` is neither none nor a JSON null: the header "Content-Type" is
    // "application/json; charset=UTF-8" and "x-auth" carries the user's token (see above); a POST sends
    // `postData` as its JSON text, a GET turns each member into a request header of the same name with the
    // member's string value, in order. Time-outs: for "/ping", 10 s to connect and 12 s in all; otherwise
    // 60 s to connect and no total limit.
    void Get(const std::string& url, const JsonValue& postData, Callback callback);
    void Post(const std::string& url, const JsonValue& postData, Callback callback);
    void API(const std::string& url, const JsonValue& postData, Callback callback, bool isPost);

    // "/ping" with a callback that does nothing.
    void PingServer();
    // Posts {"uid", "score"} (the user's id and the player's experience) to "/leaderboard/post_score";
    // nothing without a user record.
    void PostLeaderboard();

    // The picture a reply to `path` (a full address) decoded to, if any.
    bool TryGetTexture(const std::string& path, std::shared_ptr<engine::Texture>& texture) const;

    // The response built from a finished reply's text and headers (the picture is decoded separately).
    static Data::IOResponse ResponseFrom(const std::string& body,
                                         std::map<std::string, std::vector<std::string>> headers);
    // Whether bytes start like a PNG or JPEG file.
    static bool LooksLikeImage(std::string_view bytes);
    // Whether the token may go to this base address: https, or http to this machine.
    static bool MayCarryToken(std::string_view baseAddress);

    // The last request timed out and none has finished since.
    bool connectionLost = false;
    std::map<std::string, std::shared_ptr<engine::Texture>> cachedTextures;

private:
    std::unique_ptr<engine::HttpClient> client_;
    engine::TimerHandle pingTimer_;
};
