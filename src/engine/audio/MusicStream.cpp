#include "engine/audio/MusicStream.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Log.hpp"

namespace engine {

MusicStream::MusicStream(AudioDevice& device)
    : device_(&device), clock_(device.clock_), soundsFolder_(device.soundsFolder().string()) {
    device.Register(this);
}

MusicStream::~MusicStream() {
    Stop();
    if (device_ != nullptr) device_->Unregister(this);
}

bool MusicStream::Load(std::string_view name) {
    Stop();
    music_.reset();
    name_.clear();
    length_ = 0.0f;
    auto file = sound_file::Find(soundsFolder_, name);
    if (!file) {
        Debug::LogWarning("audio: no sound file for music \"" + std::string(name) + "\" in " + soundsFolder_);
        return false;
    }
    if (device_ != nullptr) {
        music_ = device_->LoadMusicData(*file, &length_);
        if (device_->isOpen() && !music_) return false;
    } else {
        length_ = sound_file::ProbeLength(*file);
    }
    name_ = std::string(name);
    return true;
}

void MusicStream::SetVolume(float volume) {
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (onMixer_) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void MusicStream::Play() {
    if (name_.empty()) return;
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    Stop();
    state_ = State::Playing;
    playingLoop_ = loop_;
    startedAt_ = clock_();
    pausedAt_ = 0.0;
    if (device_ == nullptr || !music_) return;
    device_->TakeMusic(this);
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(static_cast<Mix_Music*>(music_.get()), playingLoop_ ? -1 : 1) != 0) {
        Debug::LogWarning("audio: cannot play music \"" + name_ + "\": " + Mix_GetError());
        device_->ReleaseMusic(this);
        return;
    }
    onMixer_ = true;
}

void MusicStream::Pause() {
    Refresh();
    if (state_ != State::Playing) return;
    pausedAt_ = Elapsed();
    state_ = State::Paused;
    if (onMixer_) Mix_PauseMusic();
}

void MusicStream::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    startedAt_ = clock_() - pausedAt_;
    if (onMixer_) Mix_ResumeMusic();
}

void MusicStream::Stop() {
    if (onMixer_) {
        Mix_HaltMusic();
        onMixer_ = false;
        device_->ReleaseMusic(this);
    }
    state_ = State::Stopped;
    pausedAt_ = 0.0;
}

bool MusicStream::isPlaying() const {
    Refresh();
    return state_ == State::Playing;
}

void MusicStream::Refresh() const {
    if (state_ != State::Playing) return;
    if (onMixer_) {
        if (Mix_PlayingMusic() != 0) return;
        onMixer_ = false;
        device_->ReleaseMusic(this);
        state_ = State::Stopped;
        return;
    }
    if (!playingLoop_ && Elapsed() >= length_) state_ = State::Stopped;
}

void MusicStream::OnMusicTaken() {
    onMixer_ = false;
    state_ = State::Stopped;
    pausedAt_ = 0.0;
}

void MusicStream::OnDeviceGone() {
    onMixer_ = false;
    music_.reset();
    device_ = nullptr;
}

double MusicStream::Elapsed() const {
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
