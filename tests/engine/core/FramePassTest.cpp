// The frame's passes against what game code does inside them: changes to the tree during Update and
// LateUpdate, and exceptions from every kind of callback the frame makes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Timer.hpp"
#include "engine/time/Tween.hpp"
#include "support/LogCapture.hpp"

using namespace engine;

namespace {

using Counts = std::map<std::string, int>;

// Counts its object's calls of one pass; the first call after `action` is set runs it once.
struct Counted : Component {
    // Borrowed from the Tree, which sets it right after AddComponent. Count() dereferences it
    // without a null check, so it has to be set before the first pass.
    Counts* counts = nullptr;
    // Both hooks are overridden whatever this says; the flag picks the one that counts, so a
    // single component type serves the Update and the LateUpdate rounds.
    bool late = false;
    std::function<void()> action;

    void Update() override {
        if (!late) Count();
    }
    void LateUpdate() override {
        if (late) Count();
    }
    void Count() {
        // The map entry appears with the first call, so an object that was not visited has no key
        // at all rather than a zero. The key is the object's name, so two Counted components on B
        // add up to B = 2.
        ++(*counts)[gameObject().name()];
        if (action) {
            // The callback is taken out of the member before it runs. It may then destroy this
            // component or set a new action without pulling away the function being executed. The
            // explicit null is needed because a moved-from std::function has an unspecified value.
            // As the count was raised first, the acting component's own visit is already recorded
            // when the tree changes.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// Roots First (F1), Mid (A, B, C) and Last (L1); a Counted on each object.
struct Tree {
    // Each Counted points into this map, so no pass may run once the Tree is gone.
    Counts counts;
    // Plain pointers, not cleared when a case destroys an object: after such a case has run, its
    // entry must not be looked up again.
    std::map<std::string, GameObject*> objects;

    // Builds depth first, parents before children, because make() needs the parent's reference.
    // The sibling order that results is the visiting order the cases rely on: First, F1, Mid, A,
    // B, C, Last, L1. A thus has objects both before and after it.
    explicit Tree(bool late) {
        auto make = [&](const char* name, GameObject* parent) -> GameObject& {
            GameObject& o = GameObject::Create(name, parent);
            auto& c = o.AddComponent<Counted>();
            c.counts = &counts;
            c.late = late;
            objects[name] = &o;
            return o;
        };
        GameObject& first = make("First", nullptr);
        make("F1", &first);
        GameObject& mid = make("Mid", nullptr);
        make("A", &mid);
        make("B", &mid);
        make("C", &mid);
        GameObject& last = make("Last", nullptr);
        make("L1", &last);
    }
    // Uses at(), so a misspelt name throws instead of inserting a null pointer that would then be
    // dereferenced.
    GameObject& operator[](const std::string& name) { return *objects.at(name); }
};

struct StructureCase {
    const char* what;
    // Run by A's component during the measured pass.
    std::function<void(Tree&)> change;
    // Calls per object in that pass where they are not 1.
    Counts notOnce;
};

}  // namespace

// Each case is measured in its second frame: the first gets Start out of the way, the counts are
// cleared, and A's component is armed to make the change from inside its own call. The resulting
// map must equal the expected one exactly, so a skipped object, a doubled visit and an unexpected
// visitor each fail the comparison.
TEST(FramePasses, EveryOtherObjectIsUpdatedExactlyOnceWhateverAComponentDoesToTheTree) {
    const std::vector<StructureCase> cases = {
        {"A moves under an earlier parent", [](Tree& t) { t["A"].SetParent(&t["First"]); }, {}},
        {"A moves under a later parent", [](Tree& t) { t["A"].SetParent(&t["Last"]); }, {}},
        {"A moves to the roots", [](Tree& t) { t["A"].SetParent(nullptr); }, {}},
        {"A moves B under an earlier parent", [](Tree& t) { t["B"].SetParent(&t["First"]); }, {}},
        {"A moves C under a later parent", [](Tree& t) { t["C"].SetParent(&t["Last"]); }, {}},
        {"A becomes its parent's last child", [](Tree& t) { t["A"].SetAsLastSibling(); }, {}},
        {"A moves C to the front", [](Tree& t) { t["C"].SetAsFirstSibling(); }, {}},
        {"A moves its parent to the end of the roots", [](Tree& t) { t["Mid"].SetAsLastSibling(); }, {}},
        {"A moves the last root to the front", [](Tree& t) { t["Last"].SetAsFirstSibling(); }, {}},
        {"A deactivates B", [](Tree& t) { t["B"].SetActive(false); }, {{"B", 0}}},
        {"A deactivates and reactivates B",
         [](Tree& t) {
             // B was active when the pass began, so being off for a moment must cost it nothing:
             // it is still expected once. An object that was inactive since an earlier frame is
             // treated differently, see TurnOnCase.
             t["B"].SetActive(false);
             t["B"].SetActive(true);
         },
         {}},
        {"A deactivates its parent", [](Tree& t) { t["Mid"].SetActive(false); }, {{"B", 0}, {"C", 0}}},
        {"A destroys B at once", [](Tree& t) { DestroyImmediate(&t["B"]); }, {{"B", 0}}},
        {"A destroys an object already updated at once", [](Tree& t) { DestroyImmediate(&t["F1"]); }, {}},
        {"A destroys B at the end of the frame", [](Tree& t) { Destroy(&t["B"]); }, {}},
        {"A creates an object before B",
         [](Tree& t) {
             // The new object is appended after C and then moved to index 1, which makes the order
             // A, New, B, C: directly behind the object whose turn it is. The expected map has no
             // key for New, and B must not be skipped or repeated because of the shift.
             GameObject& n = GameObject::Create("New", &t["Mid"]);
             n.AddComponent<Counted>().counts = &t.counts;
             n.SetSiblingIndex(1);
         },
         {}},
    };
    for (const bool late : {false, true}) {
        for (const StructureCase& c : cases) {
            SCOPED_TRACE(std::string(late ? "LateUpdate: " : "Update: ") + c.what);
            // A new host and tree for each case, since the changes move and destroy objects for
            // good.
            TestHost host;
            Tree tree(late);
            host.Frame();  // Start, then a first pass
            // Drops the calls of the first frame, which would otherwise make the counts 2.
            tree.counts.clear();
            // Both captures are references. That holds because the action runs inside the Frame()
            // call just below, while the tree and the case are still alive.
            tree["A"].GetComponent<Counted>()->action = [&tree, &c] { c.change(tree); };
            host.Frame();
            // Starts from one call for each of the eight objects, then applies the exceptions. For
            // "A deactivates its parent" B and C become 0 and are erased, which leaves First, F1,
            // Mid, A, Last and L1 at 1.
            Counts expected;
            for (const char* name : {"First", "F1", "Mid", "A", "B", "C", "Last", "L1"})
                expected[name] = 1;
            for (const auto& [name, calls] : c.notOnce)
                expected[name] = calls;
            // Zeros have to go because std::map compares keys too: {"B", 0} is not equal to a map
            // without B. erase() returns the next iterator, so the loop header needs no increment.
            for (auto it = expected.begin(); it != expected.end();)
                it = it->second == 0 ? expected.erase(it) : std::next(it);
            EXPECT_EQ(tree.counts, expected);
        }
    }
}

namespace {

// Throws either a std::exception with a known text or an int, which a handler for std::exception
// does not catch. The call operator is const so that lambdas holding a copy can call it without
// being mutable.
struct Thrower {
    bool standard;
    void operator()() const {
        if (standard) throw std::runtime_error("boom");
        throw 42;
    }
};

// Calls `action` in its first Update.
struct Once : Component {
    // Cleared before the call, as in Counted, so an action that throws is not tried again in the
    // next Update.
    std::function<void()> action;
    void Update() override {
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// Records the frames whose LateUpdate ran: the frame went on after the failing callback.
struct Witness : Component {
    // The numbers, and not just a count, are kept so that the test can tell which frames got as
    // far as LateUpdate.
    std::vector<std::uint64_t> frames;
    void LateUpdate() override { frames.push_back(Engine::frameCount()); }
};

// Sets its flag when it wakes.
struct Flag : Component {
    explicit Flag(bool& set) : set_(set) {}
    void Awake() override { set_ = true; }

private:
    bool& set_;
};

// The Thrower comes in through the constructor because AddComponent on an active object runs Awake
// before it returns, too early for the caller to assign a field. OnEnable leaves a mark so that
// the case can see whether it still followed.
struct ThrowsInAwake : Component {
    explicit ThrowsInAwake(Thrower t) : thrower(t) {}
    Thrower thrower;
    bool enabledAfterwards = false;
    void Awake() override { thrower(); }
    void OnEnable() override { enabledAfterwards = true; }
};

struct ThrowsInOnEnable : Component {
    explicit ThrowsInOnEnable(Thrower t) : thrower(t) {}
    Thrower thrower;
    void OnEnable() override { thrower(); }
};

// The default is overwritten by the case after AddComponent. That is early enough here, as Update
// does not run before the next frame.
struct ThrowsInUpdate : Component {
    Thrower thrower{true};
    void Update() override { thrower(); }
};

// The action reads the member when it is called, not when it is registered, so a thrower assigned
// after construction is the one that is used.
struct ThrowsInAction : Component {
    Thrower thrower{true};
    ThrowsInAction() {
        RegisterAction("Explode", [this] { thrower(); });
    }
};

// The pointer must be set before "Record" is called; the action writes through it unchecked.
struct Recorder : Component {
    bool* ran = nullptr;
    Recorder() {
        RegisterAction("Record", [this] { *ran = true; });
    }
};

// The order inside arm matters: the failing callback is set up first, so that the neighbour's flag
// shows the work continuing past the failure. Each string in logged must occur somewhere in the
// single exception line.
struct FaultCase {
    const char* what;
    // Sets up a callback that throws, then one of the same kind that must still run.
    std::function<void(GameObject& owner, Thrower thrower, bool& neighbourRan)> arm;
    // What the exception line names.
    std::vector<std::string> logged;
};

}  // namespace

// Each case runs twice, once with a std::exception and once with an int. An idle frame comes
// first, then arm sets up the pair and one more frame lets both callbacks run. The checks are that
// the neighbour ran, that the frame reached LateUpdate, and that exactly one exception was logged
// with the expected names.
TEST(FramePasses, AThrowingCallbackIsLoggedWithItsNameAndEndsThatCallbackOnly) {
    const std::vector<FaultCase> cases = {
        {"one-shot timer completion",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // The failing timer is given an owner so that its log line can be checked for "on
             // 'owner'"; the neighbour needs none.
             Timer::Register(0, thrower, nullptr, false, false, &owner);
             Timer::Register(0, [&ran] { ran = true; });
         },
         {"onComplete of timer #", "FramePassTest.cpp", "on 'owner'"}},
        {"one-shot timer update",
         [](GameObject&, Thrower thrower, bool& ran) {
             // There is no completion callback on this timer, so the exception can come from its
             // update alone. The neighbour is a timer of duration 0, which completes within the
             // measured frame.
             Timer::Register(10, nullptr, [thrower](float) { thrower(); });
             Timer::Register(0, [&ran] { ran = true; });
         },
         {"onUpdate of timer #", "FramePassTest.cpp"}},
        {"tween update",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // A duration of 0 makes the tween deliver its value in the very next frame, so one
             // frame is enough to see both callbacks.
             Tween::Value(0, 1, 0, [thrower](float) { thrower(); }).SetOwner(&owner);
             Tween::Value(0, 1, 0, [&ran](float) { ran = true; });
         },
         {"onUpdate of tween #", "FramePassTest.cpp", "on 'owner'"}},
        {"tween completion",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             Tween::Move(owner, {1, 0, 0}, 0).SetOnComplete(thrower);
             // With a null update callback, the completion is the sole thing that can set the
             // flag.
             Tween::Value(0, 1, 0, nullptr).SetOnComplete([&ran] { ran = true; });
         },
         {"onComplete of tween #", "on 'owner'"}},
        {"named timer",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // The two named timers sit on different components of one object, so the line has to
             // name the component type as well as the object.
             auto& bad = owner.AddComponent<ThrowsInAction>();
             bad.thrower = thrower;
             bad.Invoke("Explode", 0);
             auto& good = owner.AddComponent<Recorder>();
             good.ran = &ran;
             good.Invoke("Record", 0);
         },
         {"named timer 'Explode' of ", "ThrowsInAction", "on 'owner'"}},
        {"Update",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // Components of an object are visited in the order they were added, so the Once has
             // its turn after the failing Update, on the same object and in the same pass.
             owner.AddComponent<ThrowsInUpdate>().thrower = thrower;
             owner.AddComponent<Once>().action = [&ran] { ran = true; };
         },
         {"Update of ", "ThrowsInUpdate", "on 'owner'"}},
        {"Awake, inside Update",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // The failure is nested: Awake throws inside AddComponent, which is itself called
             // from an Update. The exception must stop at Awake, or the lines after AddComponent
             // would not run and the log would name Update instead.
             owner.AddComponent<Once>().action = [&owner, thrower, &ran] {
                 GameObject& made = GameObject::Create("made", &owner);
                 auto& bad = made.AddComponent<ThrowsInAwake>(thrower);
                 EXPECT_TRUE(bad.enabledAfterwards) << "OnEnable still follows the Awake that threw";
                 made.AddComponent<Flag>(ran);
             };
         },
         {"Awake of ", "ThrowsInAwake", "on 'made'"}},
        {"OnEnable, on activation",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // Created inactive so that the callbacks of both components wait for the
             // SetActive(true) made from inside Update.
             GameObject& made = GameObject::Create("made", &owner, false);
             made.AddComponent<ThrowsInOnEnable>(thrower);
             made.AddComponent<Flag>(ran);
             owner.AddComponent<Once>().action = [&made] { made.SetActive(true); };
         },
         {"OnEnable of ", "ThrowsInOnEnable", "on 'made'"}},
        {"message by name",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             owner.AddComponent<ThrowsInAction>().thrower = thrower;
             owner.AddComponent<Once>().action = [&owner] { owner.SendMessage("Explode"); };
             auto& good = owner.AddComponent<Recorder>();
             good.ran = &ran;
             // The neighbour registers under the same name as the failing action, so the one
             // SendMessage has to go on to the second component after the first has thrown.
             good.RegisterAction("Explode", [&ran] { ran = true; });
         },
         {"message 'Explode' to ", "ThrowsInAction", "on 'owner'"}},
        {"wait condition of a routine",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             // This Once has no action; it is there to own the two routines.
             auto& host = owner.AddComponent<Once>();
             // The lambda captures nothing on purpose. A coroutine keeps copies of its parameters,
             // but a lambda's captures live in the lambda object, which is gone before the routine
             // resumes. What the routine needs is therefore passed as arguments.
             auto waits = [](std::function<bool()> until, bool* done) -> Routine {
                 co_await WaitUntil(std::move(until));
                 // The failing routine passes null, as it has nothing to report.
                 if (done) *done = true;
             };
             host.StartCoroutine(waits(
                                     [thrower]() -> bool {
                                         thrower();
                                         return true;
                                     },
                                     nullptr),
                                 "Fragile");
             host.StartCoroutine(waits([] { return true; }, &ran), "Sturdy");
         },
         {"the wait condition of routine 'Fragile'"}},
        {"frame hook",
         [](GameObject&, Thrower thrower, bool& ran) {
             // Both hooks join the same phase, the failing one first. The second holds a reference
             // to a local of the test loop, so it must not survive into the next case.
             Engine::AddHook(FramePhase::UI, thrower);
             Engine::AddHook(FramePhase::UI, [&ran] { ran = true; });
         },
         {"UI frame hook #"}},
        {"render overlay",
         [](GameObject&, Thrower thrower, bool& ran) {
             RenderPipeline::AddOverlay(0, thrower);
             RenderPipeline::AddOverlay(0, [&ran] { ran = true; });
         },
         {"render overlay #"}},
    };
    for (const bool standard : {true, false}) {
        for (const FaultCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (standard ? ", std::exception" : ", another value"));
            // Declared outside the host's block, so the capture is still in place while the host
            // is torn down.
            test_support::LogCapture log;
            {
                TestHost host(0.1f);
                host.EnableNullRendering(64, 64);
                GameObject& owner = GameObject::Create("owner");
                auto& witness = GameObject::Create("witness").AddComponent<Witness>();
                bool neighbourRan = false;
                host.Frame();
                // Taken after the first frame and before arm, so a higher number later on means
                // that the case itself added hooks.
                const std::size_t uiHooks = Engine::HookCount(FramePhase::UI);
                c.arm(owner, Thrower{standard}, neighbourRan);
                host.Frame();  // every case's callbacks first run in this frame
                // The exception must not leave the engine believing that it is still in the middle
                // of a frame.
                EXPECT_FALSE(Engine::inFrame());
                EXPECT_TRUE(neighbourRan) << "a callback of the same kind after the failing one ran";
                EXPECT_EQ(witness.frames, (std::vector<std::uint64_t>{1, 2}))
                    << "every frame reached LateUpdate";
                // An ASSERT, because front() on an empty list below would be undefined behaviour.
                // Requiring exactly one also catches a failure that is reported twice.
                ASSERT_EQ(log.Count(LogType::Exception), 1);
                const std::string line = log.Texts(LogType::Exception).front();
                for (const std::string& part : c.logged)
                    EXPECT_NE(line.find(part), std::string::npos) << line;
                EXPECT_NE(line.find(standard ? "threw: boom" : "threw a value that is not a std::exception"),
                          std::string::npos)
                    << line;
                // Frame hooks outlive the host: drop what the case added (the next host installs its own).
                if (Engine::HookCount(FramePhase::UI) > uiHooks) Engine::ResetAll();
            }
        }
    }
}

namespace {

// Cases where something is off before the measured frame, or does not exist yet, and A turns it on
// or adds it during the pass.
struct TurnOnCase {
    const char* what;
    // Run before the frame before the measured one (every component has started by then).
    std::function<void(Tree&)> prepare;
    // Run by A's component during the measured pass.
    std::function<void(Tree&)> change;
    // Calls per object, where they are not 1, in the measured pass and in the next frame's.
    Counts inPass, nextFrame;
};

}  // namespace

// Four frames for each case: one for Start, one with the prepared state in force, the measured
// one, and one more to see what was turned on being visited normally.
TEST(FramePasses, WhatAComponentTurnsOnDuringAPassIsVisitedFromTheNextFrame) {
    // Gives the first Counted on the named object, which is enough while there is still one on
    // each.
    auto counted = [](Tree& t, const char* name) { return t[name].GetComponent<Counted>(); };
    const std::vector<TurnOnCase> cases = {
        {"A activates B, inactive since an earlier frame",
         [](Tree& t) { t["B"].SetActive(false); },
         [](Tree& t) { t["B"].SetActive(true); },
         {{"B", 0}},
         {}},
        {"A activates a later root and its child",
         [](Tree& t) { t["Last"].SetActive(false); },
         [](Tree& t) { t["Last"].SetActive(true); },
         {{"Last", 0}, {"L1", 0}},
         {}},
        {"A activates C, whose parent it also deactivates and reactivates",
         [](Tree& t) { t["C"].SetActive(false); },
         [](Tree& t) {
             // Mid goes off and on again within the pass, which A and B must not notice: both stay
             // at one call. C was off before the pass began, so switching its parent does not win
             // it a visit in this frame.
             t["Mid"].SetActive(false);
             t["C"].SetActive(true);
             t["Mid"].SetActive(true);
         },
         {{"C", 0}},
         {}},
        // Enabling is looked at when the component's turn comes, not when the pass starts.
        {"A enables B's component, disabled since an earlier frame",
         [&](Tree& t) { counted(t, "B")->SetEnabled(false); },
         [&](Tree& t) { counted(t, "B")->SetEnabled(true); },
         {},
         {}},
        {"A adds a second component to B",
         nullptr,
         [](Tree& t) { t["B"].AddComponent<Counted>().counts = &t.counts; },
         {},
         {{"B", 2}}},
    };
    for (const bool late : {false, true}) {
        for (const TurnOnCase& c : cases) {
            SCOPED_TRACE(std::string(late ? "LateUpdate: " : "Update: ") + c.what);
            TestHost host;
            Tree tree(late);
            host.Frame();
            // A case may have nothing to prepare; calling an empty std::function would throw.
            if (c.prepare) c.prepare(tree);
            // Lets a whole frame pass with the prepared state, so that the object counts as
            // inactive since an earlier frame and not since this one.
            host.Frame();
            tree.counts.clear();
            tree["A"].GetComponent<Counted>()->action = [&tree, &c] { c.change(tree); };
            host.Frame();
            // Same construction as in the test above. For the later root, Last and L1 become 0 and
            // are erased, leaving six objects at 1.
            const auto expected = [](const Counts& notOnce) {
                Counts out;
                for (const char* name : {"First", "F1", "Mid", "A", "B", "C", "Last", "L1"})
                    out[name] = 1;
                for (const auto& [name, calls] : notOnce)
                    out[name] = calls;
                std::erase_if(out, [](const auto& entry) { return entry.second == 0; });
                return out;
            };
            EXPECT_EQ(tree.counts, expected(c.inPass)) << "in the pass";
            tree.counts.clear();
            // A component A added counts the same pass as the others.
            for (auto& [name, object] : tree.objects)
                for (Counted* k : object->GetComponents<Counted>())
                    k->late = late;
            // A's action was used up in the measured pass, so nothing changes the tree in this
            // frame.
            host.Frame();
            EXPECT_EQ(tree.counts, expected(c.nextFrame)) << "in the next frame";
        }
    }
}

namespace {

using Journal = std::vector<std::string>;

// Component types that have some of the per-frame hooks and not others, each journalling what it got.
struct Journalling : Component {
    // Set by the test after AddComponent, which is early enough because Awake is not overridden
    // and so nothing is noted before Start. OnDestroy writes here too, so the journal has to
    // outlive the host.
    Journal* journal = nullptr;
    std::string tag;
    void Note(const char* hook) { journal->push_back(tag + "." + hook); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
struct StartsOnly : Journalling {};
struct UpdatesOnly : Journalling {
    void Update() override { Note("Update"); }
};
struct LateOnly : Journalling {
    void LateUpdate() override { Note("LateUpdate"); }
};
// Its Update is its base's.
struct InheritsUpdate : UpdatesOnly {};
// Its Update cannot be named from outside.
class HidesUpdate : public Journalling {
    // A private override still overrides: a virtual call through the base reaches it, although
    // code outside cannot write its name.
    void Update() override { Note("Update"); }
};

}  // namespace

// Puts five component types on one object and compares the full journal, so a hook that is
// missing, repeated or out of order is caught.
TEST(FramePasses, EachComponentGetsTheHooksItsTypeHasWhicheverItLacks) {
    Journal journal;
    {
        TestHost host;
        GameObject& o = GameObject::Create("o");
        // Works through the common base, which gives access to the journal and the tag whatever
        // the concrete type.
        auto add = [&](Journalling& c, const char* tag) {
            c.journal = &journal;
            c.tag = tag;
        };
        add(o.AddComponent<StartsOnly>(), "starts");
        add(o.AddComponent<UpdatesOnly>(), "updates");
        add(o.AddComponent<LateOnly>(), "late");
        add(o.AddComponent<InheritsUpdate>(), "inherits");
        add(o.AddComponent<HidesUpdate>(), "hides");
        host.Frame();
        host.Frame();
        // One frame's entries: the Update calls in the order the components were added, then the
        // LateUpdate. StartsOnly has neither hook and leaves no trace.
        const Journal frame = {"updates.Update", "inherits.Update", "hides.Update", "late.LateUpdate"};
        // The five Starts come before the first Update, and they appear once although two frames
        // ran.
        Journal expected = {"starts.Start", "updates.Start", "late.Start", "inherits.Start", "hides.Start"};
        expected.insert(expected.end(), frame.begin(), frame.end());
        expected.insert(expected.end(), frame.begin(), frame.end());
        EXPECT_EQ(journal, expected);
        journal.clear();
        // The one without an Update is still destroyed as the others are.
        Destroy(o.GetComponent<StartsOnly>());
        host.Frame();
        // Destruction waits for the end of the frame, so the usual four entries come first and
        // OnDestroy last.
        expected = frame;
        expected.push_back("starts.OnDestroy");
        EXPECT_EQ(journal, expected);
        journal.clear();
    }
    // Checked after the host's block, whose end destroys the remaining components. "starts" is
    // absent because it was destroyed earlier and must not be told twice.
    EXPECT_EQ(journal,
              (Journal{"updates.OnDestroy", "late.OnDestroy", "inherits.OnDestroy", "hides.OnDestroy"}));
}
