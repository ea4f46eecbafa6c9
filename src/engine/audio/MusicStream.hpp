#pragma once
// The music stream: one long clip streamed from its file rather than decoded whole. The mixer has a
// single music slot, so playing one stream stops any other that is playing.
//
// States and calls as AudioSource: isPlaying() is playing and not paused; Play() on a paused stream
// resumes it; a stream that does not loop stops at its end. Another stream's Play() stops this one.
// Without a device the stream keeps its states on the device clock. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/PlaybackState.hpp"

namespace engine {

class AudioDevice;

class MusicStream {
public:
    explicit MusicStream(AudioDevice& device);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Opens the sound named `name` in the sounds folder (as AudioDevice::LoadClip names it); stops
    // the stream first. False, with a warning, when it cannot be opened.
    bool Load(std::string_view name);
    const std::string& name() const { return name_; }
    float length() const { return length_; }

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return playback_.paused(); }

private:
    friend class AudioDevice;
    void Refresh() const;
    void OnMusicTaken();  // another stream took the mixer's music slot
    void OnDeviceGone();

    AudioDevice* device_;
    mutable PlaybackState playback_;  // mutable: a query notices a stream that has ended
    std::string name_;
    std::shared_ptr<void> music_;
    float length_ = 0.0f;
    float volume_ = 1.0f;
    bool loop_ = false;
    mutable bool onMixer_ = false;  // the stream is what the mixer's music slot plays
    std::string soundsFolder_;
};

}  // namespace engine
