/*
 * Steps a host with a fixed frame time and checks when named timers, one-shot timers and tweens
 * fire, and what ends them early. Named timers belong to a component, while the others are
 * free-standing unless an owner or target object is given. Callbacks run in the passes of a frame,
 * not at registration, so each test registers, steps some frames and then compares counters or
 * logs. The later tests fix the order of those passes and the rules by which an owner's state ends
 * its timers and tweens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Easing.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/Timer.hpp"
#include "engine/time/Tween.hpp"

using namespace engine;

namespace {
struct Counter : Component {
    int fired = 0;
    std::vector<std::uint64_t> frames;
    Counter() {
        // The action is registered under a string, and Invoke, InvokeRepeating and CancelInvoke
        // refer to it by that same string. The lambda captures this, so it is tied to the
        // component's lifetime.
        RegisterAction("_RefillMoney", [this] {
            ++fired;
            frames.push_back(Time::frameCount());
        });
    }
};
}  // namespace

TEST(NamedTimers, CancelAffectsOnlyThatComponent) {
    TestHost host(0.1f);
    auto& a = GameObject::Create("a").AddComponent<Counter>();
    auto& b = GameObject::Create("b").AddComponent<Counter>();
    a.InvokeRepeating("_RefillMoney", 0.1f, 0.1f);
    b.InvokeRepeating("_RefillMoney", 0.1f, 0.1f);
    host.Frames(2);
    // Both components use the same timer name, so this shows that names are looked up per
    // component and not globally.
    a.CancelInvoke("_RefillMoney");
    EXPECT_FALSE(a.IsInvoking("_RefillMoney"));
    EXPECT_TRUE(b.IsInvoking("_RefillMoney"));
    const int aBefore = a.fired;
    host.Frames(3);
    EXPECT_EQ(a.fired, aBefore);
    // Delay and period equal the frame time, so b fires in each of the five frames.
    EXPECT_EQ(b.fired, 5);
}

TEST(NamedTimers, ZeroDelayFiresInTheNextFramesTimerPass) {
    TestHost host;
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    host.Frame();
    c.Invoke("_RefillMoney", 0);
    // Even with no delay the action does not run inside Invoke; it waits for the timer pass of
    // frame 2.
    EXPECT_EQ(c.fired, 0);
    host.Frame();
    EXPECT_EQ(c.frames, (std::vector<std::uint64_t>{2}));
}

TEST(NamedTimers, RepeatedRegistrationAccumulates) {
    TestHost host(0.5f);
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    c.InvokeRepeating("_RefillMoney", 1, 1);
    c.InvokeRepeating("_RefillMoney", 1, 1);
    host.Frames(4);  // t = 2.0: each registration fired at 1.0 and 2.0
    EXPECT_EQ(c.fired, 4);
}

TEST(NamedTimers, StandStillWhilePausedAndDieWithDeactivation) {
    TestHost host(0.5f);
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    c.Invoke("_RefillMoney", 1);
    host.SetTimeScale(0);
    // Five seconds of real time, far beyond the delay of 1, but no game time at all.
    host.Frames(10);
    EXPECT_EQ(c.fired, 0);
    host.SetTimeScale(1);
    // Deactivation drops the pending call at once. The two seconds stepped after reactivation
    // would be enough for it to fire if it had merely been suspended.
    c.gameObject().SetActive(false);
    EXPECT_FALSE(c.IsInvoking());
    c.gameObject().SetActive(true);
    host.Frames(4);
    EXPECT_EQ(c.fired, 0);
}

TEST(OneShotTimer, CompletesOnceInGameTimeAndCancels) {
    TestHost host(0.25f);
    int done = 0;
    std::vector<float> updates;
    // The second callback receives the elapsed time, not the step. It also runs in the tick that
    // completes the timer, which is why 1.0 is the last entry.
    TimerHandle t = Timer::Register(
        1.0f, [&] { ++done; }, [&](float e) { updates.push_back(e); });
    host.Frames(3);
    EXPECT_EQ(done, 0);
    host.Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(Timer::IsPending(t));

    TimerHandle c = Timer::Register(0.5f, [&] { ++done; });
    Timer::Cancel(c);
    // One second, twice the cancelled timer's duration, so a surviving timer would have raised the
    // count to 2.
    host.Frames(4);
    EXPECT_EQ(done, 1);
}

TEST(OneShotTimer, RealTimeRunsWhilePausedAndOwnerBindingCancels) {
    TestHost host(0.25f);
    host.SetTimeScale(0);
    int real = 0, game = 0, owned = 0;
    // The fourth argument makes a timer loop and the fifth makes it run on real time, which goes
    // on at time scale 0.
    Timer::Register(
        0.5f, [&] { ++real; }, nullptr, false, true);
    Timer::Register(0.5f, [&] { ++game; });
    GameObject& owner = GameObject::Create("owner");
    Timer::Register(
        0.5f, [&] { ++owned; }, nullptr, false, true, &owner);
    // The owner is gone at the end of the first frame, at 0.25 s, before the timer bound to it is
    // due at 0.5 s. That timer runs on real time, so the pause is not what keeps it from firing.
    Destroy(&owner);
    host.Frames(3);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(owned, 0);
}

TEST(OneShotTimer, LoopingTimerCancelledFromItsOwnCallback) {
    TestHost host(0.5f);
    int fired = 0;
    // Declared ahead of the registration because the callback refers to it. The callback first
    // runs in a later frame, when the handle has been assigned.
    TimerHandle handle;
    handle = Timer::Register(
        0.5f,
        [&] {
            // Cancels the timer while its own callback is running; without that it would fire in
            // each of the ten frames.
            if (++fired == 3) Timer::Cancel(handle);
        },
        nullptr, true);
    host.Frames(10);
    EXPECT_EQ(fired, 3);
}

TEST(Easing, QuarticInOutCurve) {
    // The first half follows 8t^4: at 0.25 that is 8 * 0.00390625 = 0.03125. The second half
    // mirrors it as 1 - 8(1-t)^4, giving 0.96875 at 0.75.
    const std::pair<float, float> table[] = {
        {0, 0}, {0.25f, 0.03125f}, {0.5f, 0.5f}, {0.75f, 0.96875f}, {1, 1}};
    for (auto [t, v] : table)
        EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuart, t), v) << "t=" << t;
}

TEST(Tweens, ValueAndMoveReachTheirEndsAndDieWithOwner) {
    TestHost host(0.25f);
    std::vector<float> values;
    bool complete = false;
    Tween::Value(0, 10, 1, [&](float v) { values.push_back(v); }).SetOnComplete([&] { complete = true; });
    GameObject& o = GameObject::Create("o");
    Tween::Move(o, {4, 0, 0}, 1).SetEase(Ease::InOutQuart);
    host.Frames(2);
    // After two frames t is 0.5, where the eased value is also 0.5, so the object is halfway to 4.
    EXPECT_FLOAT_EQ(o.transform().position().x, 2.0f);
    host.Frames(2);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_TRUE(complete);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.0f);

    GameObject& moving = GameObject::Create("moving");
    Tween::Move(moving, {10, 0, 0}, 1);
    host.Frame();
    // Deactivation ends the tween where it stands. The four frames that follow would otherwise
    // have carried the object to 10.
    moving.SetActive(false);
    host.Frames(4);
    EXPECT_FALSE(Tween::IsTweening(moving));
    EXPECT_LT(moving.transform().position().x, 10);
}

TEST(FrameLoop, PassesRunInTheDocumentedOrder) {
    // Declared before the host so that it outlives the component and the hooks that write to it.
    std::vector<std::string> log;
    TestHost host;
    struct Recorder : Component {
        std::vector<std::string>* log;
        Recorder() {
            RegisterAction("Named", [this] { log->push_back("named timer"); });
        }
        Routine Body() {
            // Holds the entry back until the frame after Start, which is the frame being compared.
            co_await NextFrame();
            log->push_back("routine");
            co_await WaitForEndOfFrame();
            log->push_back("end of frame routine");
        }
        void Start() override {
            log->push_back("start");
            StartCoroutine(Body(), "body");
            // Start runs in the first frame, yet this call, the timer and the tween below all fire
            // in the second, although their delay or duration is 0.
            Invoke("Named", 0);
            Timer::Register(0, [this] { log->push_back("one-shot timer"); });
            Tween::Value(0, 1, 0, [this](float) { log->push_back("tween"); });
        }
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late update"); }
        void OnDestroy() override { log->push_back("destroy"); }
    };
    auto& r = GameObject::Create("r").AddComponent<Recorder>();
    r.log = &log;
    auto ui = Engine::AddHook(FramePhase::UI, [&] { log.push_back("ui"); });
    auto render = Engine::AddHook(FramePhase::Render, [&] { log.push_back("render"); });
    host.Frame();
    // Drops what the first frame logged, including "start", so the comparison covers exactly one
    // full frame.
    log.clear();
    // The object still goes through every pass of the coming frame; its OnDestroy comes after the
    // end-of-frame routines.
    Destroy(&r.gameObject());
    host.Frame();
    Engine::RemoveHook(ui);
    Engine::RemoveHook(render);
    EXPECT_EQ(log,
              (std::vector<std::string>{"update", "routine", "named timer", "one-shot timer", "tween",
                                        "late update", "ui", "render", "end of frame routine", "destroy"}));
}

TEST(OneShotTimer, ClearingEveryTimerOrTweenFromACallbackEndsTheTickSafely) {
    TestHost host(0.5f);
    int timersFired = 0, tweensUpdated = 0;
    // Both timers are due in the same tick. The first clears the list while it is being processed,
    // so the second must not fire although its time has come.
    Timer::Register(0.5f, [&] {
        ++timersFired;
        Timer::CancelAll();
    });
    Timer::Register(0.5f, [&] { ++timersFired; });
    // The same situation for tweens: the first update removes both, so the second tween never gets
    // an update.
    Tween::Value(0, 1, 1, [&](float) {
        ++tweensUpdated;
        Tween::CancelAll();
    });
    Tween::Value(0, 1, 1, [&](float) { ++tweensUpdated; });
    host.Frames(3);
    EXPECT_EQ(timersFired, 1);
    EXPECT_EQ(tweensUpdated, 1);
    EXPECT_EQ(Timer::PendingCount(), 0u);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

namespace {

// What the case ties to the owner: a timer with the default rule, a timer that ends only with the
// owner's destruction, or a tween.
enum class Bound { Timer, TimerUntilDestroyed, Tween };

struct OwnerCase {
    const char* what;
    Bound bound;
    bool ownerActiveAtStart;
    // Done to the owner (under its parent) one frame after the registration.
    std::function<void(GameObject& parent, GameObject& owner)> change;
    // Checked straight after the change, without a frame in between, whereas completes is judged
    // after six more frames. A destroyed owner therefore gives true here and false there.
    bool pendingAfterChange;  // a deferred destroy waits for the end of the frame
    bool completes;
};

}  // namespace

TEST(OwnerBinding, TimersAndTweensEndByTheirOwnersRule) {
    auto deactivate = [](GameObject&, GameObject& o) { o.SetActive(false); };
    // The end has to happen at the moment of deactivation. A check of the owner's state in the
    // next timer pass would find it active again and let the timer run on for the next user of the
    // object.
    auto pooledAndReused = [](GameObject&, GameObject& o) {
        o.SetActive(false);  // back to its pool ...
        o.SetActive(true);   // ... and handed out again before the next timer pass
    };
    // The owner's own flag is untouched here; it becomes inactive through its parent, which has to
    // count as deactivation too.
    auto parentOff = [](GameObject& p, GameObject&) { p.SetActive(false); };
    auto destroy = [](GameObject&, GameObject& o) { Destroy(&o); };
    auto nothing = [](GameObject&, GameObject&) {};
    const std::vector<OwnerCase> cases = {
        {"timer, owner left alone", Bound::Timer, true, nothing, true, true},
        {"timer, owner deactivated", Bound::Timer, true, deactivate, false, false},
        {"timer, owner pooled and reused in one frame", Bound::Timer, true, pooledAndReused, false, false},
        {"timer, owner's parent deactivated", Bound::Timer, true, parentOff, false, false},
        {"timer, owner destroyed", Bound::Timer, true, destroy, true, false},
        {"timer, owner inactive when registered", Bound::Timer, false, nothing, false, false},
        {"destruction-only timer, owner deactivated", Bound::TimerUntilDestroyed, true, deactivate, true,
         true},
        {"destruction-only timer, owner inactive when registered", Bound::TimerUntilDestroyed, false, nothing,
         true, true},
        {"destruction-only timer, owner destroyed", Bound::TimerUntilDestroyed, true, destroy, true, false},
        {"tween, owner left alone", Bound::Tween, true, nothing, true, true},
        {"tween, owner pooled and reused in one frame", Bound::Tween, true, pooledAndReused, false, false},
        {"tween, owner's parent deactivated", Bound::Tween, true, parentOff, false, false},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case, so that objects, timers and tweens do not carry over.
        TestHost host(0.25f);
        GameObject& parent = GameObject::Create("parent");
        GameObject& owner = GameObject::Create("owner", &parent, c.ownerActiveAtStart);
        int completed = 0;
        TimerHandle timer;
        TweenHandle tween;
        switch (c.bound) {
            case Bound::Timer:
                // The default rule for an owner: end on deactivation.
                timer = Timer::Register(
                    1.0f, [&] { ++completed; }, nullptr, false, false, &owner);
                break;
            case Bound::TimerUntilDestroyed:
                timer = Timer::Register(
                    1.0f, [&] { ++completed; }, nullptr, false, false, &owner, OwnerRule::EndOnDestruction);
                break;
            case Bound::Tween:
                tween =
                    Tween::Value(0, 1, 1.0f, nullptr).SetOwner(&owner).SetOnComplete([&] { ++completed; });
                break;
        }
        // Puts the timer or tween at 0.25 of its 1.0 s, so the change meets it in mid-run.
        host.Frame();
        c.change(parent, owner);
        const bool pending = c.bound == Bound::Tween ? tween.IsActive() : Timer::IsPending(timer);
        EXPECT_EQ(pending, c.pendingAfterChange);
        // Brings the total to 1.75 s, well past the duration, so a count of 0 means ended and not
        // merely late; a count above 1 would mean a repeated completion.
        host.Frames(6);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
    }
}
