#pragma once
// The remote-configuration side of the game.
//
// Remote configuration never carries game balance: the catalogue (Items) fetches it once, when it is
// created, and keeps the cross-promotion values and two switches it supplies (Items::_ConfigFetchCompleted).
// This component answers the tuning questions of the advertising, enemy-command and rating code with fixed
// values. The service itself is one of the shared platform services (AppServices::RemoteConfig).
//
// One per process, on an object that survives scene loads: the battle asks GetMissionDifficulty long
// after the loading scene is gone. `instance` is set when the component is created (Awake) and tests
// false once it is destroyed. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class RemoteConfigController : public engine::Component {
public:
    static engine::Ref<RemoteConfigController> instance;

    void Awake() override;
    void OnDestroy() override;

    // Creates the empty mission-difficulty map. Called once by the start-up sequence, just before the
    // main scene activates.
    void Init();

    // The factor of the enemy commander's courage-refill period: 1.0 for every mission.
    float GetMissionDifficulty(int mission) const;
    // Seconds that must pass between two interstitial advertisements: 47.
    int GetInBetweenAdTime() const;
    // First-location wins below which no interstitial advertisement is shown: 8.
    int GetMinimumMissionForAd() const;
    // True: the rate window uses its older template.
    bool IsRateAppOldWindow() const;
    // False.
    bool IsUsingInAppReviewSystem() const;

    // The key as the remote configuration of this build names it: `key` + "_dev" in DEVELOPMENT builds.
    static std::string GetKey(std::string_view key);
    // The coin price of raising a unit to `level` (1 to 19) in the remote defaults; 0 for other levels.
    static int GetUnitLevelUpgradeCost(int level);

    // Mission number to difficulty factor; created by Init, filled by nothing.
    std::optional<std::map<int, float>> _missionDifficultyMap;
};
