#pragma once
// The desktop's advertising service: no network, no real advertisements. Loads succeed after
// Settings::loadSeconds; a shown interstitial or rewarded advertisement is "on screen" for
// Settings::showSeconds of real time, then closes by itself (a rewarded one pays Settings::reward
// first). The UI draws the placeholder from showing() and bannerVisible(); this class draws nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Advertising.hpp"

namespace engine {

class SimulatedAdvertising : public IAdvertising {
public:
    struct Settings {
        double initializeSeconds = 0.0;  // 0: initialized in the next Poll
        double loadSeconds = 0.5;
        double showSeconds = 3.0;
        AdReward reward{"reward", 1.0};
        std::function<double()> clock;  // seconds of real time; a steady clock when empty
    };

    // What is on screen now.
    struct Showing {
        AdFormat format;
        std::string adUnitId;
        double secondsLeft;
        double duration;
    };

    SimulatedAdvertising();
    explicit SimulatedAdvertising(Settings settings);

    void Initialize() override;
    bool isInitialized() const override { return initialized_; }
    void SetTestDeviceIds(std::vector<std::string> ids) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool isLoaded(AdFormat format) const override;
    void Show(AdFormat format) override;
    void HideBanner() override;
    void Destroy(AdFormat format) override;
    void Poll() override;

    std::optional<Showing> showing() const;
    bool bannerVisible() const;
    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }

private:
    struct Slot {
        std::string adUnitId;
        bool loading = false;
        bool loaded = false;
        double readyAt = 0.0;
    };
    struct Screen {
        AdFormat format;
        std::string adUnitId;
        double endsAt;
        bool openedRaised;
    };
    Slot& SlotOf(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }

    Settings settings_;
    std::function<double()> clock_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initializedAt_ = 0.0;
    std::vector<std::string> testDeviceIds_;
    Slot slots_[3];
    std::optional<Screen> screen_;
    bool bannerWanted_ = false;
    std::vector<std::pair<AdFormat, std::string>> showFailures_;  // raised by the next Poll
};

}  // namespace engine
