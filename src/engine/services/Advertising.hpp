#pragma once
// An advertising service with three formats: a full-screen interstitial, a full-screen rewarded
// advertisement that pays a reward when watched to the end, and a banner at the bottom of the screen.
//
// Every event is raised from Poll(), on the main thread, never inside the call that caused it:
// - initialized: after Initialize();
// - loaded(format) / loadFailed(format, error): after Load();
// - opened(format), then for a rewarded one rewardEarned(reward), then closed(format): after Show()
//   of a loaded interstitial or rewarded advertisement; showFailed(format, error) when none is loaded
//   or another is on screen. A shown advertisement is used up: load the next one.
// Banners: Show(Banner) makes the banner visible as soon as one is loaded, HideBanner() hides it;
// they raise no opened or closed events.

#include <string>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

const char* AdFormatName(AdFormat format);

struct AdReward {
    std::string type;
    double amount = 0.0;
};

class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual void Initialize() = 0;
    virtual bool isInitialized() const = 0;
    // Devices that receive test advertisements.
    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;

    // Loads an advertisement of `format` for the ad unit `adUnitId`, replacing one already loaded.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;
    // Drops the loaded advertisement of `format` (a banner also disappears).
    virtual void Destroy(AdFormat format) = 0;

    virtual void Poll() = 0;

    Event<> initialized;
    Event<AdFormat> loaded;
    Event<AdFormat, const std::string&> loadFailed;
    Event<AdFormat> opened;
    Event<AdFormat, const std::string&> showFailed;
    Event<const AdReward&> rewardEarned;
    Event<AdFormat> closed;
};

}  // namespace engine
