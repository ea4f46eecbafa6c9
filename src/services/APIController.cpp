#include "services/APIController.hpp"

#include "app/Utils.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/HttpClient.hpp"

engine::Ref<APIController> APIController::instance;

namespace {

Data::IOResponse ResponseFrom(const engine::HttpRequest& request) {
    Data::IOResponse response;
    response.str = request.body();
    if (!response.str.empty()) {
        const JsonValue reply = JsonValue::Parse(response.str);
        if (reply.IsObject()) {
            const JsonValue status = reply.Get("status");
            response.success = status.IsString() && status.Text() == "success";
            response.errorCode = Utils::TruncateToInt(reply.Get("code").NumericValue());
            response.message = reply.Get("message").Text();
            response.data = reply.Get("data");
        }
    }
    for (const engine::HttpHeader& header : request.responseHeaders())
        response.headers[header.name].push_back(header.value);
    return response;
}

}  // namespace

APIController::APIController() = default;
APIController::~APIController() = default;

void APIController::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    client_ = std::make_unique<engine::HttpClient>();
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    Items::backendGet = [](const std::string& path, Items::BackendCallback callback) {
        if (APIController* api = instance.get()) api->Get(path, JsonValue(), std::move(callback));
    };
}

void APIController::Update() {
    if (client_) client_->Poll();
}

void APIController::OnDestroy() {
    if (instance.get() != this) return;
    instance.reset();
    Items::backendGet = nullptr;
}

void APIController::Get(const std::string& url, const JsonValue& postData, Callback callback) {
    if (!Config::inHouseServerEnabled || !client_) return;

    engine::HttpRequestOptions options = engine::HttpRequestOptions::Get(Config::apiPath + url);
    if (postData.IsObject()) {
        options.headers.push_back({"Content-Type", "application/json; charset=UTF-8"});
        for (const JsonValue::Member& member : postData.Members())
            if (member.value.IsString()) options.headers.push_back({member.key, member.value.Text()});
    }
    if (url == "/ping") {
        options.connectTimeout = 10.0;
        options.timeout = 12.0;
    } else {
        options.connectTimeout = connectionTimeoutTime;
    }

    const engine::Ref<APIController> self(this);
    client_->Send(std::move(options), [self, callback = std::move(callback)](engine::HttpRequest& request) {
        APIController* controller = self.get();
        if (request.isTimedOut()) {
            if (controller) controller->connectionLost = true;
            return;
        }
        if (!request.isFinished()) return;
        if (Config::env == Data::ENVIRONMENT::DEVELOPMENT)
            engine::Debug::Log(request.url() + ":  " + request.body());
        const Data::IOResponse response = ResponseFrom(request);
        if (callback) callback(response);
        if (controller) controller->connectionLost = false;
    });
}
