#include "engine/audio/AudioSource.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

AudioSource::AudioSource(AudioDevice& device) : device_(&device), clock_(device.clock_) {
    device.Register(this);
}

AudioSource::~AudioSource() {
    StopOutput();
    if (device_ != nullptr) device_->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume_));
}

void AudioSource::Play() {
    if (!clip_) return;
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    StopOutput();
    state_ = State::Playing;
    playingLoop_ = loop_;
    startedAt_ = clock_();
    pausedAt_ = 0.0;
    StartOutput();
}

void AudioSource::Pause() {
    Refresh();
    if (state_ != State::Playing) return;
    pausedAt_ = Elapsed();
    state_ = State::Paused;
    if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    startedAt_ = clock_() - pausedAt_;
    if (channel_ >= 0) Mix_Resume(channel_);
}

void AudioSource::Stop() {
    StopOutput();
    state_ = State::Stopped;
    pausedAt_ = 0.0;
}

bool AudioSource::isPlaying() const {
    Refresh();
    return state_ == State::Playing;
}

float AudioSource::time() const {
    Refresh();
    const double elapsed = Elapsed();
    const double length = clip_ ? clip_->length() : 0.0;
    if (length <= 0) return 0.0f;
    return static_cast<float>(playingLoop_ ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AudioSource::Refresh() const {
    if (state_ != State::Playing) return;
    if (channel_ >= 0) {
        if (Mix_Playing(channel_) != 0) return;
        device_->ReleaseChannel(channel_, this);
        channel_ = -1;
        state_ = State::Stopped;
        return;
    }
    // No channel (null back end, device gone or pool exhausted): the clip ends on the clock.
    if (!playingLoop_ && Elapsed() >= clip_->length()) state_ = State::Stopped;
}

void AudioSource::StartOutput() {
    if (device_ == nullptr || !clip_->sample_) return;
    const int channel = device_->AcquireChannel(this);
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume_));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip_->sample_.get()), playingLoop_ ? -1 : 0) < 0) {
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
    if (state_ == State::Playing) state_ = State::Stopped;
}

void AudioSource::OnDeviceGone() {
    channel_ = -1;
    device_ = nullptr;
}

double AudioSource::Elapsed() const {
    switch (state_) {
        case State::Playing:
            return clock_() - startedAt_;
        case State::Paused:
            return pausedAt_;
        case State::Stopped:
            break;
    }
    return 0.0;
}

}  // namespace engine
