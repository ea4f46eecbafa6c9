#pragma once
// A test fixture base for services that answer over loopback: frames of a test host with the shared
// HTTP client polled after each, as the game's frame hook does, and a short real pause so the server
// thread can answer. The derived fixture sets up and tears down everything else.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "common/AppServices.hpp"
#include "engine/testing/TestHost.hpp"

namespace services_test {

class PolledHostTest : public ::testing::Test {
protected:
    // One frame; `realDelta` 0 moves no clock.
    void Frame(float realDelta) {
        host->Frame(realDelta);
        AppServices::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame(host->step());
        }
        return done();
    }
    // Frames that move no clock, for a while of real time (for "nothing happens" checks).
    void Settle(int milliseconds = 300) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
            Frame(0.0f);
    }

    std::unique_ptr<engine::TestHost> host = std::make_unique<engine::TestHost>();
};

}  // namespace services_test
