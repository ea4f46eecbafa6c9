/*
 * Plays sounds through three fixed pools of audio sources, for effects, music and environment,
 * each handed out in rotation. Init must run first: it reads the switches, indexes the clips by
 * name and builds the pools. The play methods find a clip, and PlaySound then takes over the next
 * source of the matching pool. StopAllSounds fades sources out through coroutines, and the list of
 * running fades tells the other methods which sources are on their way out. Reusing a source
 * cancels its fade, so an old fade cannot silence a new sound.
 */
#include "services/SoundController.hpp"

#include <algorithm>

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"
#include "store/LocalStore.hpp"

namespace {

// Applied on top of the caller's volume: an effect asked for at 1.0 plays at 0.65. Environment
// sounds and music are not scaled.
constexpr float kSoundEffectsVolumeScale = 0.65f;
constexpr float kMenuMusicVolume = 0.3f;
constexpr float kBattleMusicVolume = 0.7f;
constexpr float kMusicOnVolume = 0.5f;
// A fade lowers the volume by its starting value x this per second.
constexpr float kFadeRate = 0.5f;

// These must equal the clips' own names, since _soundsMap is keyed by them; a track whose name is
// not found is not started.
constexpr const char* kMenuMusic = "bgm";
constexpr const char* kBattleMusic = "gameplay_bgm";
constexpr const char* kIntenseBattleMusic = "gameplay_bgm_intense";

}  // namespace

engine::Ref<SoundController> SoundController::instance;

SoundController::SoundController() = default;
SoundController::~SoundController() = default;

void SoundController::Awake() {
    instance = this;
}

void SoundController::OnDestroy() {
    // Only the current instance clears the reference, so destroying an older copy leaves a newer
    // one in place.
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

    // Fades end before the pools are rebuilt, because their entries and routines refer to sources
    // that the rebuild destroys.
    StopAllCoroutines();
    _fadingOutAudios.clear();
    _soundsMap.clear();
    // Null clips are skipped, and of several clips with the same name the first is kept.
    for (const auto& clip : sounds)
        if (clip) _soundsMap.try_emplace(clip->name(), clip);

    engine::AudioDevice& device = AppServices::Audio();
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) device.SetLogPlays(true);
    // Each source is held by its own pointer, so its address stays the same while the vector grows
    // and the references handed out are not upset by it.
    auto add = [&device](std::vector<std::unique_ptr<engine::AudioSource>>& pool, int count) {
        pool.clear();
        for (int i = 0; i < count; ++i)
            pool.push_back(std::make_unique<engine::AudioSource>(device));
    };
    add(soundEffectsSourceSlots, kSoundEffectSources);
    add(musicSourceSlots, kMusicSources);
    add(envSoundsSourceSlots, kEnvironmentSources);

    // One before the first slot: NextSource advances before it reads, so the first sound of each
    // pool gets slot 0.
    soundEffectSlotIndex = -1;
    musicSlotIndex = -1;
    envSoundSlotIndex = -1;
}

// ---- Playing ------------------------------------------------------------------------------------------

engine::Ref<engine::AudioSource> SoundController::PlaySoundEffect(std::string_view name, bool loop,
                                                                  float volume) {
    // Callers must expect an empty reference: it is the answer when effects are switched off, the
    // name is empty or unknown, or the pools do not exist yet.
    if (!isSoundEffectsOn || name.empty()) return nullptr;
    return PlaySound(GetSoundByName(name), loop, volume * kSoundEffectsVolumeScale, Type::SOUND_FX);
}

engine::Ref<engine::AudioSource> SoundController::PlayEnvSoundEffect(std::string_view name, float volume) {
    if (!isSoundEffectsOn || name.empty()) return nullptr;
    // Environment sounds follow the effects switch, not the music switch, and are always looped.
    return PlaySound(GetSoundByName(name), true, volume, Type::ENV);
}

engine::Ref<engine::AudioSource> SoundController::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip,
                                                            bool loop, float volume) {
    // The music switch is not consulted here. Callers that respect it pass volume 0, as the
    // background music methods below do.
    return PlaySound(clip, loop, volume, Type::MUSIC);
}

engine::Ref<engine::AudioSource> SoundController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                                            bool loop, float volume, Type type) {
    if (!clip) return nullptr;
    engine::AudioSource* source = nullptr;
    switch (type) {
        case Type::ENV:
            source = NextSource(envSoundsSourceSlots, envSoundSlotIndex);
            break;
        case Type::SOUND_FX:
            source = NextSource(soundEffectsSourceSlots, soundEffectSlotIndex);
            break;
        case Type::MUSIC:
            source = NextSource(musicSourceSlots, musicSlotIndex);
            break;
    }
    if (source == nullptr) return nullptr;
    // Removes the fade's entry so that its routine quits when it next resumes. Otherwise it would
    // go on lowering the volume of the new sound and finally stop it.
    CancelFade(source);
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->Play();
    return source;
}

// Hands out sources in rotation without asking whether they are still playing, so a full pool
// loses its oldest sound first. Before Init the pool is empty: the result is null, and the warning
// is logged once, not for each sound.
engine::AudioSource* SoundController::NextSource(std::vector<std::unique_ptr<engine::AudioSource>>& pool,
                                                 int& index) {
    if (pool.empty()) {
        if (!warnedBeforeInit_) {
            warnedBeforeInit_ = true;
            engine::Debug::LogWarning("SoundController: a sound was asked for before Init; it is not played");
        }
        return nullptr;
    }
    const int size = static_cast<int>(pool.size());
    // Wraps at the end: in a pool of 4, index 2 leads to 3 and index 3 to 0.
    auto advance = [&index, size] { index = (index + 1 >= size || index + 1 < 0) ? 0 : index + 1; };
    advance();
    // At most one fading source is passed over. If the next one is fading too, it is used anyway
    // and PlaySound cancels its fade.
    if (IsFading(pool[static_cast<std::size_t>(index)].get())) advance();
    return pool[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<engine::AudioClip> SoundController::GetSoundByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = _soundsMap.find(std::string(name));
    // An unknown name gives null, which PlaySound accepts and answers by playing nothing.
    return found == _soundsMap.end() ? nullptr : found->second;
}

// ---- Stopping and fading ------------------------------------------------------------------------------

void SoundController::StopSound(const engine::Ref<engine::AudioSource>& source) {
    // The reference names a source, not a sound: once the pool has come round to it again, this
    // stops whatever plays there now.
    if (engine::AudioSource* playing = source.get()) playing->Stop();
}

void SoundController::StopAllSounds() {
    // Fades are routines of this object: without an active object the sounds stop at once.
    const bool canFade = gameObject().activeInHierarchy();
    for (auto* pool : {&soundEffectsSourceSlots, &musicSourceSlots, &envSoundsSourceSlots})
        for (const auto& source : *pool) {
            // A source already fading is skipped, so a second call does not start another fade
            // from the lowered volume.
            if (!source->clip() || !source->isPlaying() || IsFading(source.get())) continue;
            if (!canFade) {
                source->Stop();
                continue;
            }
            // Each fade gets a new number, so if a source is reused and faded again, the routine
            // of the earlier fade does not mistake the later entry for its own.
            const std::uint64_t token = ++nextFadeToken_;
            // The entry must exist before the routine first checks OwnsFade, or the fade would end
            // without stopping the sound.
            _fadingOutAudios.push_back({source.get(), token, source->volume()});
            StartCoroutine(FadeOut(source.get(), token, source->volume()), "SoundController.FadeOut");
        }
    // Lets PlayBGMIfNotExists start the menu music again, even while the old track is still
    // fading.
    isBGMPlaying = false;
}

// Lowers the volume in a straight line and reaches silence after about 2 seconds whatever the
// starting volume, since each step is a share of that volume. A source that starts at 0, such as
// muted music, skips the loop and is stopped at once.
engine::Routine SoundController::FadeOut(engine::Ref<engine::AudioSource> source, std::uint64_t token,
                                         float startVolume) {
    while (source && OwnsFade(token) && source->volume() > 0.0f) {
        // From 0.7, a frame of 0.02 s takes off 0.7 x 0.02 x 0.5 = 0.007. Unscaled time keeps the
        // fade running while game time is slowed or paused.
        source->SetVolume(source->volume() - startVolume * engine::Time::unscaledDeltaTime() * kFadeRate);
        co_await engine::NextFrame();
    }
    // A fade cancelled because its source was handed out again leaves the new sound alone.
    if (!OwnsFade(token)) co_return;
    std::erase_if(_fadingOutAudios, [token](const Fade& fade) { return fade.token == token; });
    if (engine::AudioSource* faded = source.get()) {
        faded->Stop();
        // Puts back the volume from before the fade, so the source is not left silent.
        faded->SetVolume(startVolume);
    }
}

void SoundController::OnDisable() {
    // The fade routines end with the object: finish their sounds as the fades would have.
    for (const Fade& fade : std::vector<Fade>(std::move(_fadingOutAudios))) {
        if (engine::AudioSource* faded = fade.source.get()) {
            faded->Stop();
            faded->SetVolume(fade.startVolume);
        }
    }
    // With no entries left, NextSource and GetAudioSource treat these sources as ordinary ones
    // again.
    _fadingOutAudios.clear();
}

bool SoundController::OwnsFade(std::uint64_t token) const {
    return std::any_of(_fadingOutAudios.begin(), _fadingOutAudios.end(),
                       [token](const Fade& fade) { return fade.token == token; });
}

void SoundController::CancelFade(const engine::AudioSource* source) {
    // Only the entry goes; the routine itself ends later, when it finds its token missing.
    std::erase_if(_fadingOutAudios, [source](const Fade& fade) { return fade.source.get() == source; });
}

bool SoundController::IsFading(const engine::AudioSource* source) const {
    return source != nullptr &&
           std::any_of(_fadingOutAudios.begin(), _fadingOutAudios.end(),
                       [source](const Fade& fade) { return fade.source.get() == source; });
}

// ---- Music --------------------------------------------------------------------------------------------

void SoundController::PlayBGMIfNotExists() {
    if (isBGMPlaying) return;
    const auto clip = GetSoundByName(kMenuMusic);
    if (!clip) return;
    // Set only once the clip is found, so a call made before the clips are indexed does not block
    // a later one.
    isBGMPlaying = true;
    // With music off the track still runs, at volume 0, so that MusicOn can make it audible just
    // by raising the volume.
    PlaySound(clip, true, isMusicOn ? kMenuMusicVolume : 0.0f, Type::MUSIC);
}

// Gives each battle track its own source and leaves the intense one paused at once.
// RefreshGamePlayBGMIntensity can then switch between them by pausing one and playing the other.
void SoundController::PlayGamePlayBGM() {
    const float volume = isMusicOn ? kBattleMusicVolume : 0.0f;
    if (const auto normal = GetSoundByName(kBattleMusic))
        _gamePlayBGMSource = PlaySound(normal, true, volume, Type::MUSIC);
    if (const auto intense = GetSoundByName(kIntenseBattleMusic)) {
        _gamePlayIntenseBGMSource = PlaySound(intense, true, volume, Type::MUSIC);
        if (engine::AudioSource* source = _gamePlayIntenseBGMSource.get()) source->Pause();
    }
}

void SoundController::RefreshGamePlayBGMIntensity() {
    const SceneController* scene = SceneController::Current();
    // Without a battle, or once the war has ended, both tracks stay as they are, so a late refresh
    // does not bring back music that was stopped.
    if (scene == nullptr || scene->warEnded) return;
    engine::AudioSource* normal = _gamePlayBGMSource.get();
    engine::AudioSource* intense = _gamePlayIntenseBGMSource.get();
    if (scene->isGameplayIntense) {
        if (normal) normal->Pause();
        // The isPlaying test makes repeated calls harmless to a track that is already running.
        if (intense && !intense->isPlaying()) intense->Play();
    } else {
        if (normal && !normal->isPlaying()) normal->Play();
        if (intense) intense->Pause();
    }
}

void SoundController::StopGamePlayBGM() {
    // These stops are immediate, unlike the fades of StopAllSounds.
    StopSound(_gamePlayBGMSource);
    StopSound(_gamePlayIntenseBGMSource);
    StopEnvSounds();
}

void SoundController::StopEnvSounds() {
    StopSound(_footstepSource);
    StopSound(_distantWarSource);
}

void SoundController::PlayEnvSounds() {}

// ---- Switches -----------------------------------------------------------------------------------------

void SoundController::SoundEffectsOn(bool isOn) {
    // Takes effect for sounds asked for from now on; those already playing are not stopped.
    isSoundEffectsOn = isOn;
    if (LocalStore* store = LocalStore::instance) {
        store->SetData("is_sound_effects_on", isOn);
        store->SetIsSoundEffectsOn(isOn);
    }
}

void SoundController::MusicOn(bool isOn) {
    isMusicOn = isOn;
    // Covers the whole music pool, idle sources included, and changes only the volume: the tracks
    // keep running while silent. Switching on sets 0.5 whatever volume a track was started with.
    for (const auto& source : musicSourceSlots)
        source->SetVolume(isOn ? kMusicOnVolume : 0.0f);
    if (LocalStore* store = LocalStore::instance) {
        store->SetData("is_music_on", isOn);
        store->SetIsMusicOn(isOn);
    }
}

void SoundController::Mute(bool isTrue) {
    // Overwrites both switches, in the store as well: Mute(false) turns effects and music on even
    // if one of them was off before Mute(true).
    SoundEffectsOn(!isTrue);
    MusicOn(!isTrue);
}

engine::Ref<engine::AudioSource> SoundController::GetAudioSource(std::string_view name) const {
    // Effects are searched first, then music, then environment, and the first match wins. Playing
    // is not tested, so a stopped source that still holds the clip is found too; a fading one is
    // not.
    for (const auto* pool : {&soundEffectsSourceSlots, &musicSourceSlots, &envSoundsSourceSlots})
        for (const auto& source : *pool)
            if (source->clip() && source->clip()->name() == name && !IsFading(source.get()))
                return source.get();
    return nullptr;
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundController::LoadClips(engine::AudioDevice& device) {
    std::vector<std::shared_ptr<engine::AudioClip>> loaded;
    for (const std::string& name : device.ClipNames())
        if (auto clip = device.LoadClip(name)) loaded.push_back(std::move(clip));
    return loaded;
}
