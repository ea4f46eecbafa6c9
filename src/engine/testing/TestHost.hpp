#pragma once
// Runs the engine's frame loop at a fixed step for tests: a fresh engine state on construction and
// on destruction, both clocks advanced by the step each frame (game time by step * time scale, with
// no maximum frame delta), a settable time scale.

#include <functional>

namespace engine {

class TestHost {
public:
    // `step` is the real seconds each frame lasts (1/60 by default).
    explicit TestHost(float step = 1.0f / 60.0f);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    float step() const { return step_; }
    void SetStep(float seconds) { step_ = seconds; }
    void SetTimeScale(float scale);

    // Runs one frame (of `realDelta` seconds, or the step).
    void Frame();
    void Frame(float realDelta);
    void Frames(int count);
    // Runs frames until `seconds` of real time have passed (rounded up to whole frames).
    void RunFor(float seconds);
    // Runs frames until the predicate holds, at most `maxFrames`; true when it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10'000);

private:
    float step_;
};

}  // namespace engine
