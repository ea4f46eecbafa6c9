#pragma once
// A player of one clip at a time, with a volume and a loop flag.
//
// States: stopped, playing, paused. isPlaying() is true only while playing and not paused; a clip that
// does not loop stops by itself at its end. Play() restarts the clip from its start, except on a
// paused source, where it resumes from the paused position like UnPause(). Pause() and UnPause() do
// nothing on a source in another state.
//
// volume: 0..1 (clamped), applied at once, also while playing. loop: read by Play(); changing it
// while playing takes effect at the next Play(). Setting another clip stops the source.
//
// A source borrows its device; the device must exist when the source is made, may be destroyed
// first (the source then keeps its states on the clock alone). A source is an Object, so holders
// across frames keep a Ref<AudioSource>, which tests false once the source is gone. Main thread only.
//
// Each state change (play, resume, pause, stop, a new volume) is reported to the device's recorder,
// when it has one (AudioRecorder).

#include <memory>

#include "engine/audio/PlaybackState.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AudioClip;
class AudioDevice;

class AudioSource : public Object {
public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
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
    // Seconds into the clip (on the device clock); 0 when stopped.
    float time() const;
    // 1 for the device's first source, 2 for the next one made, and so on.
    int number() const { return number_; }

private:
    friend class AudioDevice;
    void Refresh() const;  // notices a clip that has ended
    void StartOutput();
    void StopOutput();
    void OnChannelLost();  // the device took the channel back (the clip had ended)
    void OnDeviceGone();

    AudioDevice* device_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    mutable PlaybackState playback_;  // mutable: a query notices a clip that has ended
    mutable int channel_ = -1;
    int number_ = 0;
};

}  // namespace engine
