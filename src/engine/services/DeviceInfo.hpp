#pragma once
// Facts about the device the game runs on.

#include <string>

namespace engine {

enum class InternetReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    // The system language as an English name ("English", "German", "Chinese (Simplified)", ...), or
    // "Unknown"; and as an ISO 639-1 code ("en", "de", "zh"), empty when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string SystemLanguageCode() const = 0;
    // The main display's size in pixels; 0 x 0 when unknown.
    virtual ScreenSize screenSize() const = 0;
    virtual std::string deviceModel() const = 0;
    // The operating system and its version.
    virtual std::string operatingSystem() const = 0;
    // The platform's name ("Linux").
    virtual std::string platform() const = 0;
    virtual InternetReachability internetReachability() const = 0;
};

}  // namespace engine
