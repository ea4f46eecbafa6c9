/*
 * Drives coroutines frame by frame and checks in which frame each one resumes and what ends it. A
 * test builds a TestHost, starts a routine on a bare component and then steps the host, comparing
 * recorded frame numbers or log lines with the expected ones. StartCoroutine runs the body up to
 * its first co_await before it returns, so entries exist before a frame has been stepped. The
 * routines write to locals of the test through references, which must stay alive as long as the
 * routine can be resumed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"

using namespace engine;

namespace {

// Adds nothing to Component; it is there because routines are started and stopped through a
// component and end with its object.
struct Host : Component {};

Host& MakeHost(const char* name = "host") {
    return GameObject::Create(name).AddComponent<Host>();
}

// Records the frame at each step.
Routine Steps(std::vector<std::uint64_t>& frames, int count) {
    // The last entry is followed by one more co_await, so a count of 3 needs a third resume just
    // to leave the loop. A count of 0 ends without reaching a co_await.
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
    }
}

}  // namespace

TEST(Routine, FirstStepRunsInCallersFrameThenOnceAFrame) {
    TestHost host;
    Host& h = MakeHost();
    host.Frames(3);
    std::vector<std::uint64_t> frames;
    RoutineHandle r = h.StartCoroutine(Steps(frames, 3), "Steps");
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{3}));
    EXPECT_TRUE(r.running());
    // Frames 4 and 5 add entries and frame 6 resumes the routine once more to finish it, hence
    // three entries but no running routine.
    host.Frames(3);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{3, 4, 5}));
    EXPECT_FALSE(r.running());
}

TEST(Routine, ResumesAtMostOncePerFrameEvenWhenStartedInsideThePass) {
    TestHost host;
    Host& h = MakeHost();
    std::vector<std::uint64_t> inner;
    // Kept in a named variable because a coroutine lambda reads its captures from the closure
    // object, not from the coroutine frame; a temporary closure would be gone at the first resume.
    auto starter = [&]() -> Routine {
        co_await NextFrame();
        // Started during the routine pass: its first step runs now, its next one next frame.
        h.StartCoroutine(Steps(inner, 2), "inner");
    };
    h.StartCoroutine(starter(), "starter");
    host.Frame();
    EXPECT_EQ(inner, (std::vector<std::uint64_t>{1}));
    // In frame 1 the inner routine has recorded its first step but was not resumed again by the
    // pass that was already under way; its second step belongs to frame 2.
    host.Frame();
    EXPECT_EQ(inner, (std::vector<std::uint64_t>{1, 2}));
}

struct WaitCase {
    const char* name;
    float seconds;
    bool realTime;
    float timeScale;
    // Half a second takes 5 frames at scale 1, but 3 at scale 2, where 0.2 s pass per frame: 0.2,
    // 0.4, 0.6. Zero and negative waits still cost one frame.
    int framesUntilResume;  // at 0.1 s per frame; -1: never within 50 frames
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeFrame) {
    const WaitCase& c = GetParam();
    TestHost host(0.1f);
    Host& h = MakeHost();
    host.SetTimeScale(c.timeScale);
    // Stays -1 if the wait never ends, which is also the value the table expects for that case.
    int resumedAt = -1;
    auto waiter = [&]() -> Routine {
        // Read inside the routine, whose first step runs in the caller's frame, so the difference
        // counts the frames stepped after the start.
        const auto start = Time::frameCount();
        if (c.realTime) {
            co_await WaitForSecondsRealtime(c.seconds);
        } else {
            co_await WaitForSeconds(c.seconds);
        }
        resumedAt = static_cast<int>(Time::frameCount() - start);
    };
    h.StartCoroutine(waiter(), c.name);
    for (int i = 0; i < 50 && resumedAt < 0; ++i)
        host.Frame();
    EXPECT_EQ(resumedAt, c.framesUntilResume);
}

// The last argument turns each case name into the test's name suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{"zero", 0.0f, false, 1, 1},
                                           WaitCase{"negative", -1.0f, false, 1, 1},
                                           WaitCase{"zeroReal", 0.0f, true, 1, 1},
                                           WaitCase{"half", 0.5f, false, 1, 5},
                                           WaitCase{"halfAtDoubleSpeed", 0.5f, false, 2, 3},
                                           WaitCase{"pausedGameTime", 0.5f, false, 0, -1},
                                           WaitCase{"pausedRealTime", 0.5f, true, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, WaitUntilIsTestedFromTheNextFrame) {
    TestHost host;
    Host& h = MakeHost();
    int tests = 0;
    // True from the start, so a predicate evaluated at the co_await itself would show up as a
    // count of 1 before the first frame.
    bool flag = true;
    bool done = false;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++tests;
            return flag;
        });
        done = true;
    };
    h.StartCoroutine(r(), "until");
    EXPECT_EQ(tests, 0) << "not tested at the yield";
    EXPECT_FALSE(done);
    host.Frame();
    EXPECT_EQ(tests, 1);
    EXPECT_TRUE(done);
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        TestHost host;
        Host& h = MakeHost();
        int steps = 0;
        auto r = [&]() -> Routine {
            for (;;) {
                ++steps;
                co_await NextFrame();
            }
        };
        RoutineHandle handle = h.StartCoroutine(r(), "loop");
        host.Frames(2);
        // One step at the start and one in each of the two frames.
        EXPECT_EQ(steps, 3);
        if (destroy) {
            // Takes effect at the end of the next frame, after that frame's routine pass, so one
            // further step can still happen. The bound of 4 below allows for it.
            Destroy(&h.gameObject());
        } else {
            h.gameObject().SetActive(false);
        }
        host.Frames(3);
        EXPECT_LE(steps, 4);
        EXPECT_FALSE(handle.running());
        if (!destroy) {
            h.gameObject().SetActive(true);
            host.Frames(2);
            EXPECT_LE(steps, 4) << "reactivation does not resume a stopped routine";
        }
    }
}

TEST(Routine, CanStopItselfAndStartItsReplacement) {
    TestHost host;
    Host& h = MakeHost();
    RoutineHandle current;
    std::vector<std::string> log;
    // A std::function, because the body has to call its own factory to start the next generation.
    // It is captured by reference and so must outlive the routines it makes.
    std::function<Routine(int)> make = [&](int generation) -> Routine {
        log.push_back("start " + std::to_string(generation));
        // Yields before using the handle: StartCoroutine runs this first step before it returns,
        // when current has not yet been assigned the new routine.
        co_await NextFrame();
        if (generation < 2) {
            // Stopping the running routine does not cut it off at this statement. The body goes on
            // to its next co_await and is not resumed from there, so "after stop" is logged and
            // "never" is not.
            h.StopCoroutine(current);
            // The replacement's first step runs inside this call, which puts "start 1" before
            // "after stop 0" in the log.
            current = h.StartCoroutine(make(generation + 1), "gen");
            log.push_back("after stop " + std::to_string(generation));
            co_await NextFrame();
            log.push_back("never " + std::to_string(generation));
        }
    };
    current = h.StartCoroutine(make(0), "gen");
    // Frames 1 and 2 each replace a generation, and frame 3 lets generation 2 run to its end.
    host.Frames(4);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start 0", "start 1", "after stop 0", "start 2", "after stop 1"}));
    EXPECT_FALSE(current.running());
}

TEST(Routine, ExceptionIsLoggedWithNameAndEndsOnlyThatRoutine) {
    TestHost host;
    Host& h = MakeHost();
    std::vector<std::string> errors;
    Debug::SetConsoleEnabled(false);
    auto id = Debug::Listeners().Add([&](LogType type, const std::string& m) {
        if (type == LogType::Exception) errors.push_back(m);
    });
    int healthy = 0;
    auto bad = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto good = [&]() -> Routine {
        for (;;) {
            ++healthy;
            co_await NextFrame();
        }
    };
    RoutineHandle b = h.StartCoroutine(bad(), "Exploder");
    h.StartCoroutine(good(), "Healthy");
    host.Frames(3);
    // Removed before the assertions, because a failing ASSERT returns from the test while the
    // listener still refers to the local vector.
    Debug::Listeners().Remove(id);
    Debug::SetConsoleEnabled(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Exploder"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_FALSE(b.running());
    // One step at the start plus one in each of three frames, including the frame in which the
    // other routine threw.
    EXPECT_EQ(healthy, 4);
}

TEST(Routine, NestedRoutineAndAsyncOperation) {
    TestHost host;
    Host& h = MakeHost();
    auto op = std::make_shared<AsyncOperation>();
    std::vector<std::string> log;
    auto child = [&]() -> Routine {
        log.push_back("child");
        co_await op;
        log.push_back("child resumed");
    };
    auto parent = [&]() -> Routine {
        // The parent stays suspended until the child has finished, so the operation awaited by the
        // child holds up both.
        co_await child();
        log.push_back("parent resumed");
    };
    h.StartCoroutine(parent(), "parent");
    host.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    op->Complete();
    // The log fixes the order of the two resumptions, child first, but not the frame in which each
    // happens.
    host.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child resumed", "parent resumed"}));
}

TEST(Routine, EndOfFrameResumesAtTheEndOfTheSameFrame) {
    // Declared before the host, so that it is destroyed after it; the component writes through a
    // pointer to this vector.
    std::vector<std::string> log;
    TestHost host;
    struct Starter : Component {
        std::vector<std::string>* log;
        Routine Body() {
            co_await WaitForEndOfFrame();
            log->push_back("eof " + std::to_string(Time::frameCount()));
            // Awaited from within the end-of-frame pass, this waits for the end of the next frame
            // instead of resuming in the same pass.
            co_await WaitForEndOfFrame();
            log->push_back("eof " + std::to_string(Time::frameCount()));
        }
        void Start() override { StartCoroutine(Body(), "eof"); }
        void LateUpdate() override { log->push_back("late " + std::to_string(Time::frameCount())); }
    };
    // The pointer can be set after AddComponent because Start and LateUpdate first run in the next
    // frame.
    GameObject::Create("s").AddComponent<Starter>().log = &log;
    host.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late 1", "eof 1", "late 2", "eof 2"}));
}

TEST(Routine, StopOnNullOrFinishedHandleIsNoOp) {
    TestHost host;
    Host& h = MakeHost();
    RoutineHandle empty;
    h.StopCoroutine(empty);
    std::vector<std::uint64_t> frames;
    // With a count of 0 the body is finished before StartCoroutine returns, so the handle refers
    // to an already ended routine.
    RoutineHandle done = h.StartCoroutine(Steps(frames, 0), "none");
    EXPECT_FALSE(done.running());
    h.StopCoroutine(done);
    EXPECT_FALSE(done.running());
}
