/*
 * Streams music through the mixer's single slot and keeps its state on the device clock. onMixer_
 * tells whether this stream holds the slot; SetVolume(), Pause(), UnPause() and Stop() touch the
 * mixer only then, so they cannot disturb another stream's music. A stream without mixer output
 * still plays, silently, and if it does not loop it ends when the clock reaches length_.
 */
#include "engine/audio/MusicStream.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Log.hpp"

namespace engine {

MusicStream::MusicStream(AudioDevice& device)
    : device_(&device), playback_(device.clock_), soundsFolder_(device.soundsFolder().string()) {
    device.Register(this);
}

MusicStream::~MusicStream() {
    Stop();
    if (device_ != nullptr) device_->Unregister(this);
}

bool MusicStream::Load(std::string_view name) {
    // Halts the music before its data is dropped below.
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
        // Missing music data is a failure only on an open device; otherwise the stream runs on the
        // clock.
        if (device_->isOpen() && !music_) return false;
    } else {
        length_ = sound_file::ProbeLength(*file);
    }
    // Set last: Play() does nothing while the name is empty, so a failed load leaves nothing to
    // play.
    name_ = std::string(name);
    return true;
}

void MusicStream::SetVolume(float volume) {
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (onMixer_) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void MusicStream::Play() {
    if (name_.empty()) return;
    if (playback_.paused()) {
        UnPause();
        return;
    }
    Stop();
    playback_.Start(loop_);
    if (device_ == nullptr || !music_) return;
    device_->TakeMusic(this);
    // The mixer has one music volume for all streams, so it is set again at each start.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    // Here 1 plays the music once, whereas Mix_PlayChannel() takes 0 for that.
    if (Mix_PlayMusic(static_cast<Mix_Music*>(music_.get()), playback_.looping() ? -1 : 1) != 0) {
        Debug::LogWarning("audio: cannot play music \"" + name_ + "\": " + Mix_GetError());
        device_->ReleaseMusic(this);
        return;
    }
    onMixer_ = true;
}

void MusicStream::Pause() {
    Refresh();
    if (!playback_.Pause()) return;
    if (onMixer_) Mix_PauseMusic();
}

void MusicStream::UnPause() {
    if (!playback_.Resume()) return;
    if (onMixer_) Mix_ResumeMusic();
}

void MusicStream::Stop() {
    if (onMixer_) {
        Mix_HaltMusic();
        onMixer_ = false;
        device_->ReleaseMusic(this);
    }
    playback_.Stop();
}

bool MusicStream::isPlaying() const {
    Refresh();
    return playback_.playing();
}

void MusicStream::Refresh() const {
    if (!playback_.playing()) return;
    if (onMixer_) {
        if (Mix_PlayingMusic() != 0) return;
        onMixer_ = false;
        device_->ReleaseMusic(this);
        playback_.Stop();
        return;
    }
    playback_.StopAtEnd(length_);
}

// Unlike Stop(), this leaves the mixer alone, as the slot now belongs to the other stream; a
// paused stream ends too.
void MusicStream::OnMusicTaken() {
    onMixer_ = false;
    playback_.Stop();
}

void MusicStream::OnDeviceGone() {
    onMixer_ = false;
    music_.reset();
    device_ = nullptr;
}

}  // namespace engine
