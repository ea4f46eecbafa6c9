/*
 * Keeps one slot for each shared platform service and fills it on demand. A getter makes the
 * desktop implementation when its slot is empty, an Install call replaces the slot's content, and
 * Reset empties them all. The remote configuration is the special case: its slot goes together
 * with an engine hook that polls it, so the two are changed together. The slots are tested and
 * filled without a lock, which is why one thread has to make all the calls.
 */
#include "common/AppServices.hpp"

#include <string>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/services/DesktopDeviceInfo.hpp"
#include "engine/services/DesktopRemoteConfig.hpp"
#include "engine/services/DesktopUrlOpener.hpp"
#include "engine/services/JsonLinesAnalytics.hpp"
#include "engine/services/SdlClipboard.hpp"
#include "engine/services/SdlMessageBox.hpp"
#include "engine/storage/Files.hpp"

namespace {

struct Slots {
    std::unique_ptr<engine::HttpClient> http;
    std::unique_ptr<engine::IDeviceInfo> deviceInfo;
    std::unique_ptr<engine::IUrlOpener> urlOpener;
    std::unique_ptr<engine::IClipboard> clipboard;
    std::unique_ptr<engine::IMessageBox> messageBox;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<engine::IAnalytics> analytics;
    std::shared_ptr<engine::IRemoteConfig> remoteConfig;
    // 0 means that no hook is registered.
    engine::Engine::HookId remoteConfigPoll = 0;
};

Slots& S() {
    // A local static is built on the first call, so the slots exist even when another static
    // initialiser asks for a service.
    static Slots slots;
    return slots;
}

void RegisterRemoteConfigPoll() {
    // Dropping the earlier hook first keeps a second registration from polling the service twice a
    // frame.
    if (S().remoteConfigPoll != 0) engine::Engine::RemoveHook(S().remoteConfigPoll);
    S().remoteConfigPoll = engine::Engine::AddHook(engine::FramePhase::Input, [] {
        // Looks the slot up on each run instead of capturing the service, so the hook follows a
        // replacement and does not keep an old service alive.
        if (S().remoteConfig) S().remoteConfig->Poll();
    });
}

}  // namespace

engine::HttpClient& AppServices::Http() {
    if (!S().http) S().http = std::make_unique<engine::HttpClient>();
    return *S().http;
}

engine::IDeviceInfo& AppServices::DeviceInfo() {
    if (!S().deviceInfo) S().deviceInfo = std::make_unique<engine::DesktopDeviceInfo>();
    return *S().deviceInfo;
}

engine::IUrlOpener& AppServices::UrlOpener() {
    if (!S().urlOpener) S().urlOpener = std::make_unique<engine::DesktopUrlOpener>();
    return *S().urlOpener;
}

engine::IClipboard& AppServices::Clipboard() {
    if (!S().clipboard) S().clipboard = std::make_unique<engine::SdlClipboard>();
    return *S().clipboard;
}

engine::IMessageBox& AppServices::MessageBox() {
    if (!S().messageBox) S().messageBox = std::make_unique<engine::SdlMessageBox>();
    return *S().messageBox;
}

engine::AudioDevice& AppServices::Audio() {
    if (!S().audio) {
        engine::AudioDevice::Settings settings;
        settings.streamingAssetsPath = engine::Files::StreamingAssetsPath();
        S().audio = std::make_unique<engine::AudioDevice>(std::move(settings));
    }
    return *S().audio;
}

engine::IAnalytics& AppServices::Analytics() {
    // The file path is worked out only when the service is made; a later change of the data folder
    // does not reach a service already in its slot.
    if (!S().analytics)
        S().analytics = std::make_unique<engine::JsonLinesAnalytics>(
            engine::Files::Combine(engine::Files::PersistentDataPath(), "analytics.jsonl"));
    return *S().analytics;
}

std::shared_ptr<engine::IRemoteConfig> AppServices::RemoteConfig() {
    if (!S().remoteConfig) {
        const std::string file =
            engine::Files::Combine(engine::Files::PersistentDataPath(), "remote_config.json");
        S().remoteConfig = std::make_shared<engine::DesktopRemoteConfig>(file);
        RegisterRemoteConfigPoll();
    }
    // Returns a shared owner, so a caller's copy stays valid after Reset or a replacement, unlike
    // the references from the other getters.
    return S().remoteConfig;
}

void AppServices::InstallHttp(std::unique_ptr<engine::HttpClient> client) {
    // Assigning destroys the client held before, so a reference obtained earlier from Http()
    // dangles from here on. The same goes for the other Install calls that take a unique_ptr.
    S().http = std::move(client);
}
void AppServices::InstallDeviceInfo(std::unique_ptr<engine::IDeviceInfo> deviceInfo) {
    S().deviceInfo = std::move(deviceInfo);
}
void AppServices::InstallUrlOpener(std::unique_ptr<engine::IUrlOpener> opener) {
    S().urlOpener = std::move(opener);
}
void AppServices::InstallClipboard(std::unique_ptr<engine::IClipboard> clipboard) {
    S().clipboard = std::move(clipboard);
}
void AppServices::InstallMessageBox(std::unique_ptr<engine::IMessageBox> messageBox) {
    S().messageBox = std::move(messageBox);
}
void AppServices::InstallAudio(std::unique_ptr<engine::AudioDevice> device) {
    S().audio = std::move(device);
}
void AppServices::InstallAnalytics(std::unique_ptr<engine::IAnalytics> analytics) {
    S().analytics = std::move(analytics);
}

void AppServices::InstallRemoteConfig(std::shared_ptr<engine::IRemoteConfig> service) {
    S().remoteConfig = std::move(service);
    // The slot is already set here, so the test sees the new service: a present one gets a fresh
    // hook, null takes the hook away.
    if (S().remoteConfig) {
        RegisterRemoteConfigPoll();
    } else if (S().remoteConfigPoll != 0) {
        engine::Engine::RemoveHook(S().remoteConfigPoll);
        S().remoteConfigPoll = 0;
    }
}

void AppServices::Poll() {
    if (S().http) S().http->Poll();
    if (S().messageBox) S().messageBox->Poll();
}

void AppServices::Reset() {
    S().http.reset();
    S().messageBox.reset();
    S().urlOpener.reset();
    S().clipboard.reset();
    S().deviceInfo.reset();
    S().audio.reset();
    S().analytics.reset();
    // Goes through the Install call rather than a plain reset, because the polling hook has to go
    // with the service.
    InstallRemoteConfig(nullptr);
}
