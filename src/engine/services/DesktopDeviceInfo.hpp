#pragma once
// Device facts of a Linux desktop.
// - Language: the locale of LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8"); when that is set
//   and is not "C" or "POSIX", the first entry of LANGUAGE ("fr:en") takes precedence. An unset,
//   "C" or "POSIX" locale counts as English.
// - Screen: the desktop display mode of the first display (through SDL video).
// - Model: the firmware's vendor and product name, "PC" when they are missing or placeholders.
// - OS: PRETTY_NAME of os-release and the kernel's name and release ("Debian GNU/Linux 12
//   (bookworm), Linux 6.1.0").
// - Reachability: a local network when an interface other than loopback is up with an address.
// The environment, the root of the system files and the network probe can be replaced (tests).

#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/DeviceInfo.hpp"

namespace engine {

class DesktopDeviceInfo : public IDeviceInfo {
public:
    struct Settings {
        std::function<const char*(const char*)> getEnv;  // ::getenv when empty
        std::filesystem::path systemRoot = "/";          // where etc/os-release and sys/ are read
        std::function<bool()> networkUp;                 // the interface probe when empty
    };

    DesktopDeviceInfo();
    explicit DesktopDeviceInfo(Settings settings);

    std::string SystemLanguage() const override;
    std::string SystemLanguageCode() const override;
    ScreenSize screenSize() const override;
    std::string deviceModel() const override;
    std::string operatingSystem() const override;
    std::string platform() const override;
    InternetReachability internetReachability() const override;

private:
    // "de", "DE" of the effective locale; ("en", "") for C/POSIX/unset.
    std::pair<std::string, std::string> Locale() const;

    Settings settings_;
};

}  // namespace engine
