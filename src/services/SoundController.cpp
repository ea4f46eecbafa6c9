#include "services/SoundController.hpp"

#include "common/AppServices.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "store/LocalStore.hpp"

engine::Ref<SoundController> SoundController::instance;

SoundController::SoundController() = default;
SoundController::~SoundController() = default;

void SoundController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void SoundController::Init() {
    instance = this;
    if (const LocalStore* store = LocalStore::instance) {
        isSoundEffectsOn = store->isSoundEffectsOn();
        isMusicOn = store->isMusicOn();
    } else {
        engine::Debug::LogError("SoundController: no progress store to read the sound switches from");
        isSoundEffectsOn = false;
        isMusicOn = false;
    }

    clipMap.clear();
    for (const auto& clip : clips)
        if (clip) clipMap.try_emplace(clip->name(), clip);

    engine::AudioDevice& device = AppServices::Audio();
    auto add = [&device](std::vector<std::unique_ptr<engine::AudioSource>>& sources, int count) {
        sources.clear();
        for (int i = 0; i < count; ++i)
            sources.push_back(std::make_unique<engine::AudioSource>(device));
    };
    add(soundEffectSources, kSoundEffectSources);
    add(musicSources, kMusicSources);
    add(environmentSources, kEnvironmentSources);

    soundEffectSlotIndex = -1;
    musicSlotIndex = -1;
    environmentSlotIndex = -1;
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundController::LoadClips(engine::AudioDevice& device) {
    std::vector<std::shared_ptr<engine::AudioClip>> loaded;
    for (const std::string& name : device.ClipNames())
        if (auto clip = device.LoadClip(name)) loaded.push_back(std::move(clip));
    return loaded;
}
