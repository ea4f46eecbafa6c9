#pragma once
// The sound output: opens SDL audio with a mixer, loads clips by name from the sounds folder of the
// streaming-assets folder, and hands mixer channels to sources.
//
// When no output device can be opened (no sound hardware, a test run), or when Settings::nullBackend
// is set, the device runs the null back end: clips load without samples (only their length), nothing
// is heard, and sources keep their playing, paused and finished states on the device clock exactly as
// they would with sound, so game logic behaves the same.
//
// Channels: the mixer starts with Settings::mixerChannels channels. A source holds one channel from
// Play until it stops or its clip ends; when every channel is held the pool grows by
// Settings::mixerChannels more (up to kMaxChannels; past that a source plays silently on the clock).
//
// Lifetime: sources, music streams and clips may outlive the device; when the device is destroyed they
// lose their samples and channels and go on keeping time on the clock alone. Main thread only.
//
// Watching: a recorder (AudioRecorder) receives every state change of the device's sources; with
// logPlays each clip a source starts is also written to the log as one line
// `audio: play "<clip>" on source <n> at volume <v>[, looping]`.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioRecorder.hpp"

namespace engine {

class AudioClip;
class AudioSource;
class MusicStream;

class AudioDevice {
public:
    static constexpr int kMaxChannels = 256;

    struct Settings {
        // The streaming-assets folder; clips are read from its "sounds" folder.
        std::filesystem::path streamingAssetsPath;
        int frequency = 44100;
        int outputChannels = 2;  // stereo
        int bufferSamples = 1024;
        int mixerChannels = 32;
        bool nullBackend = false;  // do not try to open an output device
        // Seconds of real time used to keep time without a device; a steady clock when empty.
        std::function<double()> clock;
        // Receives what the sources do (none when empty).
        std::shared_ptr<AudioRecorder> recorder;
        // Writes a log line for every clip a source starts.
        bool logPlays = false;
    };

    explicit AudioDevice(Settings settings);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when a real output device is open; false for the null back end.
    bool isOpen() const { return open_; }
    std::filesystem::path soundsFolder() const;

    // The clip named `name` (a path below the sounds folder without extension; ".wav" is tried before
    // ".ogg"). Loaded once and cached; a later call returns the same clip. Null, with a warning in the
    // log, when the name is not valid, no such file exists or it cannot be decoded.
    std::shared_ptr<AudioClip> LoadClip(std::string_view name);
    // Names of every clip file in the sounds folder, sorted.
    std::vector<std::string> ClipNames() const;

    // Mixer channels allocated now, and how many of them a source holds.
    int channelCount() const { return static_cast<int>(channelOwners_.size()); }
    int busyChannelCount() const;

    // Stops every source and the music.
    void StopAll();

    // The device clock in seconds.
    double Now() const { return clock_(); }

    // The recorder of the sources' state changes; null for none.
    const std::shared_ptr<AudioRecorder>& recorder() const { return settings_.recorder; }
    void SetRecorder(std::shared_ptr<AudioRecorder> recorder) { settings_.recorder = std::move(recorder); }
    bool logPlays() const { return settings_.logPlays; }
    void SetLogPlays(bool on) { settings_.logPlays = on; }

private:
    friend class AudioSource;
    friend class MusicStream;

    void Register(AudioSource* source);
    // A source's state changed (see AudioRecorder): tells the recorder and writes the play log.
    void Note(const AudioSource& source, AudioRecorder::Action action);
    void Unregister(AudioSource* source);
    void Register(MusicStream* stream);
    void Unregister(MusicStream* stream);
    // A free mixer channel for `owner`, growing the pool when all are held; -1 without a device or
    // when the pool is at its limit.
    int AcquireChannel(AudioSource* owner);
    void ReleaseChannel(int channel, const AudioSource* owner);
    // The stream now owning the mixer's single music slot; taking it stops the previous owner.
    void TakeMusic(MusicStream* owner);
    void ReleaseMusic(const MusicStream* owner);
    bool OwnsMusic(const MusicStream* owner) const { return open_ && musicOwner_ == owner; }
    std::shared_ptr<void> LoadMusicData(const std::filesystem::path& file, float* lengthSeconds);

    Settings settings_;
    std::function<double()> clock_;
    bool open_ = false;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> channelOwners_;  // per mixer channel; null when free
    std::vector<AudioSource*> sources_;
    std::vector<MusicStream*> streams_;
    MusicStream* musicOwner_ = nullptr;
    int sourcesMade_ = 0;  // numbers the sources in the order they are made
};

}  // namespace engine
