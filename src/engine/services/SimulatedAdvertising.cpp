/*
 * Plays the life of an advertisement against a clock: calls record wishes and deadlines, and Poll
 * turns a passed deadline into a state change and its events. Each format has a slot that goes
 * from loading to loaded, while the interstitial and rewarded formats share a single screen. A
 * banner takes no screen; it is visible while both wanted and loaded. Without further Poll calls
 * nothing finishes loading or closes.
 */
#include "engine/services/SimulatedAdvertising.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "unknown";
}

SimulatedAdvertising::SimulatedAdvertising() : SimulatedAdvertising(Settings{}) {}

SimulatedAdvertising::SimulatedAdvertising(Settings settings)
    : settings_(std::move(settings)),
      clock_(settings_.clock ? settings_.clock : service_support::SteadySeconds()) {}

void SimulatedAdvertising::Initialize() {
    if (initialized_ || initializing_) return;
    initializing_ = true;
    initializedAt_ = clock_() + settings_.initializeSeconds;
}

void SimulatedAdvertising::SetTestDeviceIds(std::vector<std::string> ids) {
    testDeviceIds_ = std::move(ids);
}

// Loading again drops a loaded advertisement and restarts the wait: at clock 10.0 with loadSeconds
// 0.5, readyAt is 10.5 and the first Poll from then on marks it loaded.
void SimulatedAdvertising::Load(AdFormat format, const std::string& adUnitId) {
    Slot& slot = SlotOf(format);
    slot.adUnitId = adUnitId;
    slot.loaded = false;
    slot.loading = true;
    slot.readyAt = clock_() + settings_.loadSeconds;
}

bool SimulatedAdvertising::isLoaded(AdFormat format) const {
    return SlotOf(format).loaded;
}

void SimulatedAdvertising::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        // May come before the load has finished; the banner then appears once it is loaded.
        bannerWanted_ = true;
        return;
    }
    Slot& slot = SlotOf(format);
    if (screen_) {
        // Queued rather than raised, so the caller's listeners do not run inside Show.
        showFailures_.push_back({format, "another advertisement is on screen"});
        return;
    }
    if (!slot.loaded) {
        showFailures_.push_back({format, "no advertisement is loaded"});
        return;
    }
    slot.loaded = false;  // used up
    // The screen keeps its own copy of the unit id, so loading the next advertisement of this
    // format does not change the one showing.
    screen_ = Screen{format, slot.adUnitId, clock_() + settings_.showSeconds, false};
    Debug::Log(std::string("advertising: showing a simulated ") + AdFormatName(format) + " advertisement (" +
               slot.adUnitId + ")");
}

void SimulatedAdvertising::HideBanner() {
    bannerWanted_ = false;
}

void SimulatedAdvertising::Destroy(AdFormat format) {
    Slot& slot = SlotOf(format);
    // A fresh slot also cancels a load in progress, so no loaded event follows for it.
    slot = Slot{};
    if (format == AdFormat::Banner) bannerWanted_ = false;
}

void SimulatedAdvertising::Poll() {
    const double now = clock_();
    // Decide everything first, then raise the events in a fixed order.
    bool raiseInitialized = false;
    if (initializing_ && now >= initializedAt_) {
        initializing_ = false;
        initialized_ = true;
        raiseInitialized = true;
    }
    std::vector<AdFormat> nowLoaded;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        Slot& slot = SlotOf(format);
        if (slot.loading && now >= slot.readyAt) {
            slot.loading = false;
            slot.loaded = true;
            nowLoaded.push_back(format);
        }
    }
    auto failures = std::move(showFailures_);
    showFailures_.clear();
    std::optional<AdFormat> openedNow, closedNow;
    // The first Poll after Show raises opened even when endsAt has already passed; opened and
    // closed then both come from that Poll, in this order.
    if (screen_ && !screen_->openedRaised) {
        screen_->openedRaised = true;
        openedNow = screen_->format;
    }
    if (screen_ && now >= screen_->endsAt) {
        closedNow = screen_->format;
        // Freed before the events are raised, so a listener to closed can show another loaded
        // advertisement at once.
        screen_.reset();
    }

    const char* what = "advertising";
    if (raiseInitialized) service_support::InvokeLogged(what, [&] { initialized.Invoke(); });
    for (AdFormat format : nowLoaded)
        service_support::InvokeLogged(what, [&] { loaded.Invoke(format); });
    for (auto& failure : failures)
        service_support::InvokeLogged(what, [&] { showFailed.Invoke(failure.first, failure.second); });
    if (openedNow) service_support::InvokeLogged(what, [&] { opened.Invoke(*openedNow); });
    if (closedNow) {
        if (*closedNow == AdFormat::Rewarded)
            service_support::InvokeLogged(what, [&] { rewardEarned.Invoke(settings_.reward); });
        service_support::InvokeLogged(what, [&] { closed.Invoke(*closedNow); });
    }
}

std::optional<SimulatedAdvertising::Showing> SimulatedAdvertising::showing() const {
    if (!screen_) return std::nullopt;
    // Between endsAt and the Poll that closes the screen the difference is negative; max reports 0
    // instead.
    return Showing{screen_->format, screen_->adUnitId, std::max(0.0, screen_->endsAt - clock_()),
                   settings_.showSeconds};
}

bool SimulatedAdvertising::bannerVisible() const {
    return bannerWanted_ && SlotOf(AdFormat::Banner).loaded;
}

}  // namespace engine
