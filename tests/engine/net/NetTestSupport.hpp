#pragma once
// Small helpers of the network tests: bounded polling and log capture.

#include <chrono>
#include <thread>

#include "support/LogCapture.hpp"

namespace net_test {

// Calls poll() every 2 ms until done() holds or the bound passes; returns done().
template <class Poll, class Done>
bool PollUntil(Poll poll, Done done, std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    poll();
    return done();
}

using test_support::LogCapture;

}  // namespace net_test
