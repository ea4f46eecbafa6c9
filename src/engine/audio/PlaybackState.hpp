#pragma once
// The clock side of a player (AudioSource, MusicStream): stopped, playing or paused, and the position
// measured on the device clock. It knows nothing of the mixer; the player starts and stops its output
// around these calls. Internal to the audio module.
//
// Position while playing is clock() - start; pausing freezes it; resuming moves the start so the
// position goes on from where it was frozen.

#include <functional>
#include <utility>

namespace engine {

class PlaybackState {
public:
    explicit PlaybackState(std::function<double()> clock) : clock_(std::move(clock)) {}

    bool playing() const { return state_ == State::Playing; }
    bool paused() const { return state_ == State::Paused; }
    // The loop flag given to the running Start().
    bool looping() const { return looping_; }

    // Playing from position 0.
    void Start(bool loop) {
        state_ = State::Playing;
        looping_ = loop;
        startedAt_ = clock_();
        pausedAt_ = 0.0;
    }
    // Playing -> paused at the current position; true when it paused.
    bool Pause() {
        if (state_ != State::Playing) return false;
        pausedAt_ = Position();
        state_ = State::Paused;
        return true;
    }
    // Paused -> playing from the paused position; true when it resumed.
    bool Resume() {
        if (state_ != State::Paused) return false;
        state_ = State::Playing;
        startedAt_ = clock_() - pausedAt_;
        return true;
    }
    // Any state -> stopped.
    void Stop() {
        state_ = State::Stopped;
        pausedAt_ = 0.0;
    }
    // A playing clip that does not loop has reached `length` seconds on the clock: it stops.
    void StopAtEnd(double length) {
        if (state_ == State::Playing && !looping_ && Position() >= length) Stop();
    }

    // Seconds since position 0 (not wrapped for a loop); the frozen position while paused; 0 when
    // stopped.
    double Position() const {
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

private:
    enum class State { Stopped, Playing, Paused };

    std::function<double()> clock_;
    State state_ = State::Stopped;
    bool looping_ = false;
    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
};

}  // namespace engine
