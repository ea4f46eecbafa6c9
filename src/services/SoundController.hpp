#pragma once
// The sound mixer of the main scene: the game's clips by name, and fixed pools of audio sources for
// sound effects (10), music (4) and ambient loops (4). Every other part of the game plays sound only
// through it.
//
// Life: `instance` is set when the component is created and again by Init. The start-up sequence
// calls Init once, after the progress store has loaded, at the end of the frame in which the main
// scene has loaded: it takes the two sound switches from the progress store, builds the clip map from
// `sounds` (the first clip of a name counts) and makes the sources. Before Init every play operation
// returns null (the mixer logs one warning the first time, not one per call).
//
// Slots: each pool hands out its sources in turn (index + 1, wrapping to 0; the three indexes are -1
// after Init, so slot 0 comes first). A source that is fading out is passed over once: when the next
// one is fading too, it is used anyway. A new sound on a busy source cuts the old one off; a fade
// still running on that source is cancelled, so the new sound plays on at its own volume.
//
// Fades: StopAllSounds fades every playing source out over about 2 seconds of real time (the volume
// falls by its starting value x frame time x 0.5 each frame, unscaled so that a paused battle does not
// hold a fade), then stops it and gives it back its starting volume. The fades are routines of the
// mixer's object: while it is inactive StopAllSounds stops the sounds at once, and deactivating it
// ends the running fades the same way.
//
// Switches: with sound effects off, effects and ambient loops are not started at all (those already
// playing go on); with music off, music starts at volume 0, and MusicOn(true) brings every music
// source to 0.5. Both switches are saved at once in the progress store ("is_sound_effects_on",
// "is_music_on") and read back by the next start.
//
// Missing clips: a name the bank lacks, an empty name or a null clip plays nothing and returns null,
// silently; the game's content checks make sure every name the game uses has a clip. Without an
// output device the sources keep their states on the device clock (the audio device's null back end),
// so nothing here behaves differently.
//
// The battle: RefreshGamePlayBGMIntensity reads the orchestrator's war flags (SceneController's
// warEnded and isGameplayIntense); without an orchestrator it changes nothing.
//
// The development build writes each clip it starts to the log (the audio device's play log).
//
// Main thread only. Sources returned by the play operations belong to the mixer: keep them as
// Ref<AudioSource> (they test false once the mixer is gone) and hand them back to StopSound.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class AudioClip;
class AudioDevice;
}  // namespace engine

class SoundController : public engine::Component {
public:
    // The pool a sound plays on.
    enum class Type { MUSIC = 0, SOUND_FX = 1, ENV = 2 };

    static constexpr int kSoundEffectSources = 10;
    static constexpr int kMusicSources = 4;
    static constexpr int kEnvironmentSources = 4;

    static engine::Ref<SoundController> instance;

    // The sound bank (scene data: every clip of the sounds folder).
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;

    bool isSoundEffectsOn = false;
    bool isMusicOn = false;

    std::vector<std::unique_ptr<engine::AudioSource>> soundEffectsSourceSlots;
    std::vector<std::unique_ptr<engine::AudioSource>> musicSourceSlots;
    std::vector<std::unique_ptr<engine::AudioSource>> envSoundsSourceSlots;
    // The last slot handed out in each pool; -1 after Init.
    int soundEffectSlotIndex = -1;
    int musicSlotIndex = -1;
    int envSoundSlotIndex = -1;

    // The menu music has been started and not stopped since.
    bool isBGMPlaying = false;

    // The clips of `sounds` by name.
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _soundsMap;

    // The sources playing the two battle tracks, set by PlayGamePlayBGM.
    engine::Ref<engine::AudioSource> _gamePlayBGMSource;
    engine::Ref<engine::AudioSource> _gamePlayIntenseBGMSource;
    // Ambient loops the stop operations end when set; nothing in the game starts them yet.
    engine::Ref<engine::AudioSource> _footstepSource;
    engine::Ref<engine::AudioSource> _distantWarSource;

    SoundController();
    ~SoundController() override;

    void Awake() override;
    // Fades still running end at once: their sources stop and get their volume back.
    void OnDisable() override;
    void OnDestroy() override;

    // See the header comment. Without a progress store both switches stay off (logged). Calling it
    // again builds the map and the sources anew.
    virtual void Init();

    // The named clip on the effect pool at volume x 0.65; null when effects are off, the name is
    // empty or the bank has no such clip.
    engine::Ref<engine::AudioSource> PlaySoundEffect(std::string_view name, bool loop, float volume);
    // The named clip looping on the ambient pool at `volume`; null when effects are off, the name is
    // empty or the bank has no such clip.
    engine::Ref<engine::AudioSource> PlayEnvSoundEffect(std::string_view name, float volume);
    // The clip on the music pool, whatever the music switch says.
    engine::Ref<engine::AudioSource> PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                               float volume);
    // The next source of the pool of `type`: stopped, given the clip, loop flag and volume, then
    // started. Null for a null clip, a type outside the three, or before Init.
    engine::Ref<engine::AudioSource> PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                                               float volume, Type type);
    // Null for an empty name or one the bank lacks.
    std::shared_ptr<engine::AudioClip> GetSoundByName(std::string_view name) const;

    // Stops the source at once (no fade); an unset source is skipped.
    void StopSound(const engine::Ref<engine::AudioSource>& source);
    // Fades out every source that has a clip and is playing (a source already fading keeps its fade),
    // then clears isBGMPlaying.
    void StopAllSounds();

    // Starts "bgm" looping on the music pool at 0.3 (0 with music off), unless isBGMPlaying; without
    // the clip nothing changes.
    void PlayBGMIfNotExists();
    // Starts "gameplay_bgm" looping at 0.7 (0 with music off), and "gameplay_bgm_intense" the same way,
    // paused at once. A missing clip leaves its source field as it was.
    void PlayGamePlayBGM();
    // Nothing once the war has ended. Otherwise, in the intense phase: pause the normal track and
    // resume (or start) the intense one; outside it: resume the normal track and pause the intense
    // one. Each keeps its position. Unset sources are skipped.
    void RefreshGamePlayBGMIntensity();
    // Stops the two battle tracks and the two ambient loops, each when set.
    void StopGamePlayBGM();
    // Stops the two ambient loops, each when set.
    void StopEnvSounds();
    // Does nothing: the battle's ambient loops are started by the stage backdrop.
    void PlayEnvSounds();

    // Sets the effects switch and saves it; sounds already playing go on.
    void SoundEffectsOn(bool isOn);
    // Sets the music switch, brings every music source to 0.5 (on) or 0 (off), and saves it.
    void MusicOn(bool isOn);
    // Both switches off (true) or on (false).
    void Mute(bool isTrue);

    // The first source (effects, then music, then ambient) that is not fading and holds the named clip.
    engine::Ref<engine::AudioSource> GetAudioSource(std::string_view name) const;

    // Whether the source is fading out now.
    bool IsFading(const engine::AudioSource* source) const;

    // Every clip of the sounds folder of `device`, in name order (the main scene's sound bank).
    static std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(engine::AudioDevice& device);

private:
    // A running fade: its source and the token its routine checks to know it still owns the fade.
    struct Fade {
        engine::Ref<engine::AudioSource> source;
        std::uint64_t token = 0;
        float startVolume = 0.0f;
    };

    engine::AudioSource* NextSource(std::vector<std::unique_ptr<engine::AudioSource>>& pool, int& index);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, std::uint64_t token, float startVolume);
    void CancelFade(const engine::AudioSource* source);
    bool OwnsFade(std::uint64_t token) const;

    // Sources whose fade-out is running.
    std::vector<Fade> _fadingOutAudios;
    std::uint64_t nextFadeToken_ = 0;
    // Set once a sound has been asked for before Init (warned once).
    bool warnedBeforeInit_ = false;
};
