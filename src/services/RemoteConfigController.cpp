/*
 * Answers tuning questions with constants and looks up unit upgrade prices in a fixed table, so
 * only the key naming depends on the build's environment.
 */
#include "services/RemoteConfigController.hpp"

#include <array>

#include "common/Config.hpp"

engine::Ref<RemoteConfigController> RemoteConfigController::instance;

namespace {

// Coin prices of unit levels 1 to 19 in the remote defaults.
constexpr std::array<int, 19> kUnitLevelUpgradeCosts = {
    19,   53,    92,    112,   225,   415,   780,    1465,   2637,   4745,
    7829, 12985, 21684, 36865, 57139, 93137, 144363, 226651, 378507,
};

}  // namespace

void RemoteConfigController::Awake() {
    instance = this;
}

void RemoteConfigController::OnDestroy() {
    // Awake lets the newest component take over `instance`, so an older one being destroyed must
    // leave it alone.
    if (instance.get() == this) instance.reset();
}

void RemoteConfigController::Init() {
    // A repeated call replaces the map with a fresh empty one.
    _missionDifficultyMap.emplace();
}

float RemoteConfigController::GetMissionDifficulty(int) const {
    return 1.0f;
}

int RemoteConfigController::GetInBetweenAdTime() const {
    return 47;
}

int RemoteConfigController::GetMinimumMissionForAd() const {
    return 8;
}

bool RemoteConfigController::IsRateAppOldWindow() const {
    return true;
}

bool RemoteConfigController::IsUsingInAppReviewSystem() const {
    return false;
}

std::string RemoteConfigController::GetKey(std::string_view key) {
    std::string name(key);
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) name += "_dev";
    return name;
}

int RemoteConfigController::GetUnitLevelUpgradeCost(int level) {
    // Levels start at 1 and the table at 0: level 2 reads index 1 and costs 53, level 19 reads
    // index 18, and level 20 gives 0.
    if (level < 1 || level > static_cast<int>(kUnitLevelUpgradeCosts.size())) return 0;
    return kUnitLevelUpgradeCosts[static_cast<std::size_t>(level - 1)];
}
