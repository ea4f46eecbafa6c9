#pragma once
// The sound mixer of the main scene: the game's clips by name and the sources that play them.
//
// Its clip list is scene data (the clips of the sounds folder). Init, called once by the start-up
// sequence after the progress store has loaded, makes it `instance`, takes the sound switches from the
// progress store, builds the clip map and the sources (10 for sound effects, 4 for music, 4 for the
// environment) and clears the three slot indexes. Until then `instance` tests false.
//
// Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class AudioClip;
class AudioDevice;
class AudioSource;
}  // namespace engine

class SoundController : public engine::Component {
public:
    static constexpr int kSoundEffectSources = 10;
    static constexpr int kMusicSources = 4;
    static constexpr int kEnvironmentSources = 4;

    static engine::Ref<SoundController> instance;

    // The mixer's clips (scene data).
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The clips by name (the first clip of a name counts).
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clipMap;

    bool isSoundEffectsOn = false;
    bool isMusicOn = false;

    std::vector<std::unique_ptr<engine::AudioSource>> soundEffectSources;
    std::vector<std::unique_ptr<engine::AudioSource>> musicSources;
    std::vector<std::unique_ptr<engine::AudioSource>> environmentSources;
    // The source of each kind used last; -1 for none.
    int soundEffectSlotIndex = -1;
    int musicSlotIndex = -1;
    int environmentSlotIndex = -1;

    SoundController();
    ~SoundController() override;

    void OnDestroy() override;

    // See the header comment. Without a progress store both switches stay off (logged). Calling it
    // again builds the map and sources anew.
    virtual void Init();

    // Every clip of the sounds folder of `device`, in name order (the main scene's clip list).
    static std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(engine::AudioDevice& device);
};
