/*
 * Holds the game clock, the real clock and the quit flag as plain file-level variables. Advance
 * moves both clocks once per frame, and the getters return what it last stored, so readings stay
 * constant within a frame. The totals are doubles, because small deltas would get lost in a large
 * float sum.
 */
#include "engine/time/Time.hpp"

#include <algorithm>

namespace engine {
namespace {
double gameTime = 0;
double realTime = 0;
float gameDelta = 0;
float realDelta = 0;
float scale = 1;
float maxDelta = 1.0f / 3.0f;
std::uint64_t frames = 0;
bool quit = false;
}  // namespace

float Time::time() {
    return static_cast<float>(gameTime);
}
double Time::timeAsDouble() {
    return gameTime;
}
float Time::deltaTime() {
    return gameDelta;
}
float Time::unscaledDeltaTime() {
    return realDelta;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realTime);
}
double Time::realtimeAsDouble() {
    return realTime;
}
float Time::timeScale() {
    return scale;
}
void Time::SetTimeScale(float s) {
    scale = std::max(0.0f, s);
}
std::uint64_t Time::frameCount() {
    return frames;
}
float Time::maximumDeltaTime() {
    return maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    maxDelta = std::max(0.0f, seconds);
}

void Time::Advance(float delta) {
    // A negative delta counts as 0, so neither clock runs backwards, yet the frame is still
    // counted.
    delta = std::max(0.0f, delta);
    ++frames;
    realDelta = delta;
    realTime += delta;
    // The cap comes before the scale and affects game time only: a 0.5 s frame at scale 2 adds 0.5
    // to real time and about 0.667 (1/3 * 2) to game time.
    gameDelta = std::min(delta, maxDelta) * scale;
    gameTime += gameDelta;
}

void Time::Reset() {
    gameTime = realTime = 0;
    gameDelta = realDelta = 0;
    scale = 1;
    maxDelta = 1.0f / 3.0f;
    frames = 0;
}

int Application::targetFrameRate = -1;
bool Application::runInBackground = true;
bool Application::neverSleep = false;
bool Application::isPlaying() {
    return true;
}
void Application::Quit() {
    quit = true;
}
bool Application::quitRequested() {
    return quit;
}
void Application::ResetQuit() {
    quit = false;
}

}  // namespace engine
