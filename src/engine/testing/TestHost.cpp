#include "engine/testing/TestHost.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/time/Time.hpp"

namespace engine {

TestHost::TestHost(float step) : step_(step) {
    Engine::Reset();
    // Tests choose their step; no stall protection between it and game time.
    Time::SetMaximumDeltaTime(1e6f);
}
TestHost::~TestHost() { Engine::Reset(); }

void TestHost::SetTimeScale(float scale) { Time::SetTimeScale(scale); }
void TestHost::Frame() { Engine::Step(step_); }
void TestHost::Frame(float realDelta) { Engine::Step(realDelta); }
void TestHost::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}
void TestHost::RunFor(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-4f));
    Frames(frames);
}
bool TestHost::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Frame();
    }
    return predicate();
}

}  // namespace engine
