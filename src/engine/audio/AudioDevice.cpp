/*
 * Owns the SDL_mixer output and shares its channels and single music slot among the registered
 * sources and streams. The constructor either finishes with open_ set and one owner entry per
 * mixer channel, or returns early with open_ false and an empty owner table; the loading and
 * channel methods branch on that flag. Sources and streams are held as plain pointers, so they
 * have to unregister before they are destroyed. The destructor detaches them and frees the samples
 * before it closes the mixer.
 */
#include "engine/audio/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/MusicStream.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

// SDL_mixer has one global output: only one device may hold it at a time.
bool mixerInUse = false;

// ALSA's library writes its own lines to standard error when it finds no sound card, on every start;
// the warning below already says the sound is silent and why. Its lines are dropped through its error
// handler, looked up at run time (the library is SDL's; it may not be loaded at all).
extern "C" {
typedef void (*AlsaErrorHandler)(const char* file, int line, const char* function, int err, const char* fmt,
                                 ...);
static void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

void QuietAlsa() {
    // The static makes this run once per process. If the library is not loaded at the first call,
    // later calls do not try again.
    static const bool done = [] {
        // RTLD_NOLOAD yields a handle only when the library is already in the process, so this
        // never loads it. The handle still counts as a reference, which is given back below.
        void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!alsa) return true;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(&QuietAlsaError);
        ::dlclose(alsa);
        return true;
    }();
    (void)done;
}

// %g drops trailing zeros, so 1.0 is written as "1" and 0.25 as "0.25".
std::string ShortNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Counts seconds from the moment this function is called and is unaffected by changes to the
// system time.
std::function<double()> SteadyClock() {
    const auto origin = std::chrono::steady_clock::now();
    return
        [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
}

}  // namespace

AudioDevice::AudioDevice(Settings settings) : settings_(std::move(settings)) {
    clock_ = settings_.clock ? settings_.clock : SteadyClock();
    // At least 1, because AcquireChannel also grows the pool by this amount; with 0 the pool would
    // not grow and its write to the first new entry would fall outside the table.
    settings_.mixerChannels = std::clamp(settings_.mixerChannels, 1, kMaxChannels);
    if (settings_.nullBackend) return;
    if (mixerInUse) {
        Debug::LogWarning("audio: another audio device is open; this one is silent");
        return;
    }
    // Has to come before SDL opens the audio subsystem, as that is when the library would write
    // its lines.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("audio: no audio device (") + SDL_GetError() + "); sound is silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; a missing OGG decoder shows at load
    if (Mix_OpenAudio(settings_.frequency, MIX_DEFAULT_FORMAT, settings_.outputChannels,
                      settings_.bufferSamples) != 0) {
        // The error text is read before the shutdown calls, which then undo the initialisation
        // steps already made.
        Debug::LogWarning(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                          "); sound is silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    mixerInUse = true;
    Mix_AllocateChannels(settings_.mixerChannels);
    // The index in this table is the mixer's channel number, so both must be resized together.
    channelOwners_.assign(static_cast<std::size_t>(settings_.mixerChannels), nullptr);
}

AudioDevice::~AudioDevice() {
    if (open_) {
        // Playback is halted before any chunk is freed; -1 means every channel.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (AudioSource* source : sources_)
        source->OnDeviceGone();
    for (MusicStream* stream : streams_)
        stream->OnDeviceGone();
    // Clearing the map alone is not enough: a clip still held elsewhere would keep its chunk past
    // Mix_CloseAudio. Resetting the sample inside the shared clip leaves its name and length
    // usable.
    for (auto& entry : clips_)
        entry.second->sample_.reset();  // frees the chunks while the mixer is open
    clips_.clear();
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerInUse = false;
}

std::filesystem::path AudioDevice::soundsFolder() const {
    return settings_.streamingAssetsPath / "sounds";
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(std::string_view name) {
    if (!sound_file::IsValidName(name)) {
        Debug::LogWarning("audio: not a clip name: \"" + std::string(name) + "\"");
        return nullptr;
    }
    std::string key(name);
    // Only successful loads enter the cache, so a name that failed is looked up on disk again at
    // the next call.
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;

    auto file = sound_file::Find(soundsFolder(), name);
    if (!file) {
        Debug::LogWarning("audio: no sound file for clip \"" + key + "\" in " + soundsFolder().string());
        return nullptr;
    }
    float length = 0.0f;
    std::shared_ptr<void> sample;
    if (open_) {
        Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
        if (chunk == nullptr) {
            Debug::LogWarning("audio: cannot decode " + file->string() + ": " + Mix_GetError());
            return nullptr;
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // Mix_LoadWAV converts to the output format, so the byte rate comes from the open device
        // and not from the file. At 44100 Hz, 2 channels and 16 bits it is 176400 bytes per
        // second, and a chunk of 88200 bytes lasts 0.5 seconds.
        const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        length = bytesPerSecond > 0 ? float(chunk->alen / bytesPerSecond) : 0.0f;
        sample = std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
    } else {
        length = sound_file::ProbeLength(*file);
    }
    auto clip = std::make_shared<AudioClip>(AudioClip::Key{}, key, length, std::move(sample));
    clips_.emplace(std::move(key), clip);
    return clip;
}

std::vector<std::string> AudioDevice::ClipNames() const {
    return sound_file::ListNames(soundsFolder());
}

int AudioDevice::busyChannelCount() const {
    return static_cast<int>(std::count_if(channelOwners_.begin(), channelOwners_.end(),
                                          [](const AudioSource* owner) { return owner != nullptr; }));
}

void AudioDevice::StopAll() {
    // Loops over copies, so a Stop that changes the registered lists cannot invalidate the
    // iteration.
    for (AudioSource* source : std::vector<AudioSource*>(sources_))
        source->Stop();
    for (MusicStream* stream : std::vector<MusicStream*>(streams_))
        stream->Stop();
}

void AudioDevice::Register(AudioSource* source) {
    sources_.push_back(source);
    // Numbers start at 1 and are not reused after a source goes away.
    source->number_ = ++sourcesMade_;
}

// The recorder and the log are independent: the recorder gets each action passed in, the log only
// Play.
void AudioDevice::Note(const AudioSource& source, AudioRecorder::Action kind) {
    const std::string clip = source.clip() ? source.clip()->name() : std::string();
    if (settings_.recorder) {
        AudioRecorder::Entry entry;
        entry.frame = Time::frameCount();
        entry.time = Now();
        entry.action = kind;
        entry.source = source.number();
        entry.clip = clip;
        entry.volume = source.volume();
        entry.loop = source.playback_.looping();
        settings_.recorder->Add(std::move(entry));
    }
    if (settings_.logPlays && kind == AudioRecorder::Action::Play)
        Debug::Log("audio: play \"" + clip + "\" on source " + std::to_string(source.number()) +
                   " at volume " + ShortNumber(source.volume()) +
                   (source.playback_.looping() ? ", looping" : ""));
}

void AudioDevice::Unregister(AudioSource* source) {
    std::erase(sources_, source);
    // Clears the entries that point at this source, which would otherwise dangle and be called in
    // AcquireChannel.
    for (auto& owner : channelOwners_)
        if (owner == source) owner = nullptr;
}

void AudioDevice::Register(MusicStream* stream) {
    streams_.push_back(stream);
}

void AudioDevice::Unregister(MusicStream* stream) {
    std::erase(streams_, stream);
    if (musicOwner_ == stream) musicOwner_ = nullptr;
}

// Scans from channel 0 and takes the first usable one, reclaiming ended channels on the way; the
// pool grows only when the scan finds none.
int AudioDevice::AcquireChannel(AudioSource* owner) {
    if (!open_) return -1;
    for (std::size_t i = 0; i < channelOwners_.size(); ++i) {
        AudioSource*& holder = channelOwners_[i];
        const int channel = static_cast<int>(i);
        // A held channel whose clip has ended is free again (a paused channel still counts as playing).
        if (holder != nullptr && holder != owner && Mix_Playing(channel) == 0) {
            // The old holder is told before its entry is cleared, so it does not go on treating
            // the channel as its own.
            holder->OnChannelLost();
            holder = nullptr;
        }
        if (holder == nullptr || holder == owner) {
            holder = owner;
            return channel;
        }
    }
    const int count = channelCount();
    if (count >= kMaxChannels) {
        Debug::LogWarning("audio: all mixer channels are in use; a sound plays silently");
        return -1;
    }
    // With a step of 32 the pool goes from 32 to 64 and so on up to the limit. The old count is
    // the index of the first new channel, which goes to the caller.
    const int grown = std::min(kMaxChannels, count + settings_.mixerChannels);
    Mix_AllocateChannels(grown);
    channelOwners_.resize(static_cast<std::size_t>(grown), nullptr);
    channelOwners_[static_cast<std::size_t>(count)] = owner;
    return count;
}

void AudioDevice::ReleaseChannel(int channel, const AudioSource* owner) {
    // A channel of -1, as returned when none was available, is accepted and ignored.
    if (channel < 0 || channel >= channelCount()) return;
    auto& holder = channelOwners_[static_cast<std::size_t>(channel)];
    // The owner check keeps a late release by a former holder from freeing a channel that has
    // since gone to another source.
    if (holder == owner) holder = nullptr;
}

void AudioDevice::TakeMusic(MusicStream* owner) {
    // The new owner is stored only after this call, so a ReleaseMusic made by the old owner during
    // it cannot clear the new one.
    if (musicOwner_ != nullptr && musicOwner_ != owner) musicOwner_->OnMusicTaken();
    musicOwner_ = owner;
}

void AudioDevice::ReleaseMusic(const MusicStream* owner) {
    if (musicOwner_ == owner) musicOwner_ = nullptr;
}

std::shared_ptr<void> AudioDevice::LoadMusicData(const std::filesystem::path& file, float* lengthSeconds) {
    *lengthSeconds = 0.0f;
    // A null result does not always mean failure: without a device the length is still filled in,
    // so time can be kept. When decoding fails the length stays 0.
    if (!open_) {
        *lengthSeconds = sound_file::ProbeLength(file);
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (music == nullptr) {
        Debug::LogWarning("audio: cannot open music " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    // The mixer reports a negative duration when it cannot tell, and the file is then probed
    // instead.
    const double duration = Mix_MusicDuration(music);
    *lengthSeconds = duration > 0 ? float(duration) : sound_file::ProbeLength(file);
    return std::shared_ptr<void>(music, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
}

}  // namespace engine
