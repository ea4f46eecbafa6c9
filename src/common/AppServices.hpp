#pragma once
// The platform services the game shares: the HTTP client for texture downloads, device facts, the link
// opener, the clipboard, the native message box, the sound output, the engine's analytics and the
// remote configuration.
//
// Each is made on first use (the desktop implementation; the sound output opens SDL audio, or its null
// back end when no device opens; analytics append each event to "analytics.jsonl" in the persistent
// data folder, one JSON object a line, so the events of a run can be checked from outside; the remote
// configuration is the desktop stand-in over "remote_config.json" in the persistent data folder, where
// a missing file serves every default) and lives until the process ends or a test replaces it. Tests
// install their own with the Install* calls (null goes back to the desktop one, made again on next use).
//
// Poll() moves the HTTP client and the message box on; the game's frame hook calls it once a frame, in
// the engine's input phase (GameEntry installs it). Services not made yet are not made by polling. The
// remote configuration in use is polled by an engine input hook of its own, registered when the service
// is first used or installed (Engine::ResetAll forgets it; installing a service registers it again).
// Main thread only.

#include <memory>

namespace engine {
class AudioDevice;
class HttpClient;
class IAnalytics;
class IClipboard;
class IDeviceInfo;
class IMessageBox;
class IRemoteConfig;
class IUrlOpener;
}  // namespace engine

class AppServices {
public:
    static engine::HttpClient& Http();
    static engine::IDeviceInfo& DeviceInfo();
    static engine::IUrlOpener& UrlOpener();
    static engine::IClipboard& Clipboard();
    static engine::IMessageBox& MessageBox();
    static engine::AudioDevice& Audio();
    static engine::IAnalytics& Analytics();
    // Shared: the catalogue keeps a weak reference to the service it fetched from.
    static std::shared_ptr<engine::IRemoteConfig> RemoteConfig();

    static void InstallHttp(std::unique_ptr<engine::HttpClient> client);
    static void InstallDeviceInfo(std::unique_ptr<engine::IDeviceInfo> deviceInfo);
    static void InstallUrlOpener(std::unique_ptr<engine::IUrlOpener> opener);
    static void InstallClipboard(std::unique_ptr<engine::IClipboard> clipboard);
    static void InstallMessageBox(std::unique_ptr<engine::IMessageBox> messageBox);
    static void InstallAudio(std::unique_ptr<engine::AudioDevice> device);
    static void InstallAnalytics(std::unique_ptr<engine::IAnalytics> analytics);
    static void InstallRemoteConfig(std::shared_ptr<engine::IRemoteConfig> service);

    static void Poll();

    // Drops every service (requests still running are aborted); the next use makes new ones.
    static void Reset();
};
