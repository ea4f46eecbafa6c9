/*
 * Plays one clip through a mixer channel while a clock-based state tracks whether it is playing,
 * paused or stopped. Play() starts the clock state first and then tries for a channel; without
 * one, channel_ stays -1 and the source runs silently on the clock. Pause(), Stop(), isPlaying()
 * and time() first call Refresh(), which turns a clip that has ended into the stopped state.
 */
#include "engine/audio/AudioSource.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

AudioSource::AudioSource(AudioDevice& device) : device_(&device), playback_(device.clock_) {
    device.Register(this);
}

AudioSource::~AudioSource() {
    StopOutput();
    if (device_ != nullptr) device_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stops while the old clip is still held: the channel may be playing its samples, and
    // Refresh() reads its length.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const float old = volume_;
    // NaN becomes 0 first, since std::clamp would let it through to the rounding.
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume_));
    if (volume_ != old && device_ != nullptr) device_->Note(*this, AudioRecorder::Action::Volume);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (playback_.paused()) {
        UnPause();
        return;
    }
    // A source that is already playing restarts: its channel is given back first, and the recorder
    // gets a Play but no Stop.
    StopOutput();
    playback_.Start(loop_);
    StartOutput();
    if (device_ != nullptr) device_->Note(*this, AudioRecorder::Action::Play);
}

void AudioSource::Pause() {
    Refresh();
    if (!playback_.Pause()) return;
    if (channel_ >= 0) Mix_Pause(channel_);
    if (device_ != nullptr) device_->Note(*this, AudioRecorder::Action::Pause);
}

void AudioSource::UnPause() {
    if (!playback_.Resume()) return;
    if (channel_ >= 0) Mix_Resume(channel_);
    if (device_ != nullptr) device_->Note(*this, AudioRecorder::Action::Resume);
}

void AudioSource::Stop() {
    // Refresh() comes first so that a clip that has already ended counts as stopped and records no
    // Stop.
    Refresh();
    const bool wasOn = playback_.playing() || playback_.paused();
    StopOutput();
    playback_.Stop();
    if (wasOn && device_ != nullptr) device_->Note(*this, AudioRecorder::Action::Stop);
}

bool AudioSource::isPlaying() const {
    Refresh();
    return playback_.playing();
}

float AudioSource::time() const {
    Refresh();
    const double elapsed = playback_.Position();
    const double length = clip_ ? clip_->length() : 0.0;
    if (length <= 0) return 0.0f;
    // Position() is not wrapped: 5 s into a looping 2 s clip gives 1, while a clip that plays once
    // is held at 2.
    return static_cast<float>(playback_.looping() ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AudioSource::Refresh() const {
    if (!playback_.playing()) return;
    if (channel_ >= 0) {
        // With a channel the mixer decides when the clip has ended, not the clock.
        if (Mix_Playing(channel_) != 0) return;
        device_->ReleaseChannel(channel_, this);
        channel_ = -1;
        playback_.Stop();
        return;
    }
    // No channel (null back end, device gone or pool exhausted): the clip ends on the clock.
    playback_.StopAtEnd(clip_->length());
}

void AudioSource::StartOutput() {
    if (device_ == nullptr || !clip_->sample_) return;
    const int channel = device_->AcquireChannel(this);
    if (channel < 0) return;
    // Set before playing, because a mixer channel keeps the volume of its previous use.
    Mix_Volume(channel, MixerVolume(volume_));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip_->sample_.get()),
                        playback_.looping() ? -1 : 0) < 0) {
        Debug::LogWarning("audio: cannot play clip \"" + clip_->name() + "\": " + Mix_GetError());
        device_->ReleaseChannel(channel, this);
        return;
    }
    channel_ = channel;
}

void AudioSource::StopOutput() {
    if (channel_ < 0) return;
    Mix_HaltChannel(channel_);
    device_->ReleaseChannel(channel_, this);
    channel_ = -1;
}

void AudioSource::OnChannelLost() {
    channel_ = -1;
    if (playback_.playing()) playback_.Stop();
}

void AudioSource::OnDeviceGone() {
    channel_ = -1;
    device_ = nullptr;
}

}  // namespace engine
