/*
 * Hands out fixed tuning answers and one shared remote config service. The service sits in a
 * process-wide slot beside the id of the input-phase hook that polls it. Service() fills an empty
 * slot with a desktop service on first use, while InstallService() puts a given one there or
 * empties it. Both register polling through the same helper, which keeps a single hook for
 * whichever service the slot holds.
 */
#include "common/RemoteConfigController.hpp"

#include <array>

#include "common/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/DesktopRemoteConfig.hpp"
#include "engine/storage/Files.hpp"

engine::Ref<RemoteConfigController> RemoteConfigController::instance;

namespace {

struct ServiceSlot {
    std::shared_ptr<engine::IRemoteConfig> service;
    // 0 stands for no hook registered.
    engine::Engine::HookId pollHook = 0;
};

ServiceSlot& Slot() {
    static ServiceSlot slot;
    return slot;
}

void RegisterPollHook() {
    ServiceSlot& slot = Slot();
    // Dropped before the new one is added, so replacing a service never leaves two hooks polling
    // in a frame.
    if (slot.pollHook != 0) engine::Engine::RemoveHook(slot.pollHook);
    slot.pollHook = engine::Engine::AddHook(engine::FramePhase::Input, [] {
        // Reads the slot at each call instead of capturing the service, so an emptied slot is
        // skipped.
        if (Slot().service) Slot().service->Poll();
    });
}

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
    // If another controller has since run Awake, its registration is left alone.
    if (instance.get() == this) instance.reset();
}

void RemoteConfigController::Init() {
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
    // Level 1 reads index 0 (19) and level 19 reads index 18 (378507); levels 0 and 20 cost 0.
    if (level < 1 || level > static_cast<int>(kUnitLevelUpgradeCosts.size())) return 0;
    return kUnitLevelUpgradeCosts[static_cast<std::size_t>(level - 1)];
}

std::shared_ptr<engine::IRemoteConfig> RemoteConfigController::Service() {
    ServiceSlot& slot = Slot();
    if (!slot.service) {
        const std::string file =
            engine::Files::Combine(engine::Files::PersistentDataPath(), "remote_config.json");
        slot.service = std::make_shared<engine::DesktopRemoteConfig>(file);
        RegisterPollHook();
    }
    return slot.service;
}

void RemoteConfigController::InstallService(std::shared_ptr<engine::IRemoteConfig> service) {
    // After a null service, the next Service() call builds the desktop one again.
    Slot().service = std::move(service);
    if (Slot().service) {
        RegisterPollHook();
    } else if (Slot().pollHook != 0) {
        engine::Engine::RemoveHook(Slot().pollHook);
        Slot().pollHook = 0;
    }
}
