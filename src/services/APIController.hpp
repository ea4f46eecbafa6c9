#pragma once
// The client of the game's own backend.
//
// Requests go to Config::apiPath followed by a path ("/appconfig"). While the backend is switched off
// (Config::inHouseServerEnabled, off as shipped) nothing is sent and no callback ever runs. A reply is
// handed to the callback as a Data::IOResponse in a later frame, from this component's Update; a request
// that times out marks the connection lost and does not call back; one that fails or is aborted does not
// call back either.
//
// One per process, on an object that survives scene loads; a second copy destroys its own object.
// `instance` tests false once the client is destroyed. While it is `instance` it is the catalogue's way
// to the backend (Items::backendGet). Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "common/JsonValue.hpp"
#include "data/IOResponse.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class HttpClient;
}

class APIController : public engine::Component {
public:
    using Callback = std::function<void(const Data::IOResponse&)>;

    static engine::Ref<APIController> instance;

    static constexpr float connectionTimeoutTime = 60.0f;

    APIController();
    ~APIController() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A GET of the path. When `postData` is an object, the header "Content-Type" is set to
    // "application/json; charset=UTF-8" and each of its string members becomes a request header of the
    // same name, in order. Connection time-out: 10 s for "/ping" (12 s in all), 60 s otherwise.
    void Get(const std::string& url, const JsonValue& postData, Callback callback);

    // The last request timed out and none has finished since.
    bool connectionLost = false;

private:
    std::unique_ptr<engine::HttpClient> client_;
};
