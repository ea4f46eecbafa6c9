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
    Counts* counts = nullptr;
    bool late = false;
    std::function<void()> action;

    void Update() override {
        if (!late) Count();
    }
    void LateUpdate() override {
        if (late) Count();
    }
    void Count() {
        ++(*counts)[gameObject().name()];
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// Roots First (F1), Mid (A, B, C) and Last (L1); a Counted on each object.
struct Tree {
    Counts counts;
    std::map<std::string, GameObject*> objects;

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
             GameObject& n = GameObject::Create("New", &t["Mid"]);
             n.AddComponent<Counted>().counts = &t.counts;
             n.SetSiblingIndex(1);
         },
         {}},
    };
    for (const bool late : {false, true}) {
        for (const StructureCase& c : cases) {
            SCOPED_TRACE(std::string(late ? "LateUpdate: " : "Update: ") + c.what);
            TestHost host;
            Tree tree(late);
            host.Frame();  // Start, then a first pass
            tree.counts.clear();
            tree["A"].GetComponent<Counted>()->action = [&tree, &c] { c.change(tree); };
            host.Frame();
            Counts expected;
            for (const char* name : {"First", "F1", "Mid", "A", "B", "C", "Last", "L1"})
                expected[name] = 1;
            for (const auto& [name, calls] : c.notOnce)
                expected[name] = calls;
            for (auto it = expected.begin(); it != expected.end();)
                it = it->second == 0 ? expected.erase(it) : std::next(it);
            EXPECT_EQ(tree.counts, expected);
        }
    }
}

namespace {

struct Thrower {
    bool standard;
    void operator()() const {
        if (standard) throw std::runtime_error("boom");
        throw 42;
    }
};

// Calls `action` in its first Update.
struct Once : Component {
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

struct ThrowsInUpdate : Component {
    Thrower thrower{true};
    void Update() override { thrower(); }
};

struct ThrowsInAction : Component {
    Thrower thrower{true};
    ThrowsInAction() {
        RegisterAction("Explode", [this] { thrower(); });
    }
};

struct Recorder : Component {
    bool* ran = nullptr;
    Recorder() {
        RegisterAction("Record", [this] { *ran = true; });
    }
};

struct FaultCase {
    const char* what;
    // Sets up a callback that throws, then one of the same kind that must still run.
    std::function<void(GameObject& owner, Thrower thrower, bool& neighbourRan)> arm;
    // What the exception line names.
    std::vector<std::string> logged;
};

}  // namespace

TEST(FramePasses, AThrowingCallbackIsLoggedWithItsNameAndEndsThatCallbackOnly) {
    const std::vector<FaultCase> cases = {
        {"one-shot timer completion",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             Timer::Register(0, thrower, nullptr, false, false, &owner);
             Timer::Register(0, [&ran] { ran = true; });
         },
         {"onComplete of timer #", "FramePassTest.cpp", "on 'owner'"}},
        {"one-shot timer update",
         [](GameObject&, Thrower thrower, bool& ran) {
             Timer::Register(10, nullptr, [thrower](float) { thrower(); });
             Timer::Register(0, [&ran] { ran = true; });
         },
         {"onUpdate of timer #", "FramePassTest.cpp"}},
        {"tween update",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             Tween::Value(0, 1, 0, [thrower](float) { thrower(); }).SetOwner(&owner);
             Tween::Value(0, 1, 0, [&ran](float) { ran = true; });
         },
         {"onUpdate of tween #", "FramePassTest.cpp", "on 'owner'"}},
        {"tween completion",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             Tween::Move(owner, {1, 0, 0}, 0).SetOnComplete(thrower);
             Tween::Value(0, 1, 0, nullptr).SetOnComplete([&ran] { ran = true; });
         },
         {"onComplete of tween #", "on 'owner'"}},
        {"named timer",
         [](GameObject& owner, Thrower thrower, bool& ran) {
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
             owner.AddComponent<ThrowsInUpdate>().thrower = thrower;
             owner.AddComponent<Once>().action = [&ran] { ran = true; };
         },
         {"Update of ", "ThrowsInUpdate", "on 'owner'"}},
        {"Awake, inside Update",
         [](GameObject& owner, Thrower thrower, bool& ran) {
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
             good.RegisterAction("Explode", [&ran] { ran = true; });
         },
         {"message 'Explode' to ", "ThrowsInAction", "on 'owner'"}},
        {"wait condition of a routine",
         [](GameObject& owner, Thrower thrower, bool& ran) {
             auto& host = owner.AddComponent<Once>();
             auto waits = [](std::function<bool()> until, bool* done) -> Routine {
                 co_await WaitUntil(std::move(until));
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
            test_support::LogCapture log;
            {
                TestHost host(0.1f);
                host.EnableNullRendering(64, 64);
                GameObject& owner = GameObject::Create("owner");
                auto& witness = GameObject::Create("witness").AddComponent<Witness>();
                bool neighbourRan = false;
                host.Frame();
                const std::size_t uiHooks = Engine::HookCount(FramePhase::UI);
                c.arm(owner, Thrower{standard}, neighbourRan);
                host.Frame();  // every case's callbacks first run in this frame
                EXPECT_FALSE(Engine::inFrame());
                EXPECT_TRUE(neighbourRan) << "a callback of the same kind after the failing one ran";
                EXPECT_EQ(witness.frames, (std::vector<std::uint64_t>{1, 2}))
                    << "every frame reached LateUpdate";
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
