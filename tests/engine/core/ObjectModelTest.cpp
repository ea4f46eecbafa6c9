/*
 * Exercises the object tree and its events through small scenes built under a TestHost. Many tests
 * attach a Probe that writes its callbacks into a Journal, then compare the whole list, which
 * checks the order of the calls as well as their number. Others read the tree, the transforms or a
 * Ref directly after a change. Where an effect is tied to the frame, host.Frame() has to run
 * before it can be seen; activation and Instantiate show theirs at once.
 */
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Templates.hpp"
#include "engine/testing/TestHost.hpp"

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

// The second activation adds OnEnable but no further Awake, so Awake is tied to the first
// activation and not to each one.
TEST(ObjectModel, AwakeOfInactiveObjectRunsAtFirstActivation) {
    Journal j;
    TestHost host;
    GameObject& o = GameObject::Create("o", nullptr, false);
    o.AddComponent<Probe>(j, "p");
    EXPECT_TRUE(j.empty());
    o.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

// An object's own flag and its effective state are separate: the child keeps activeSelf while its
// parent is off, and "hidden" stays off afterwards because its own flag was never set.
TEST(ObjectModel, InactiveParentHidesChildrenAndReactivationRestoresThem) {
    TestHost host;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    GameObject& hidden = GameObject::Create("hidden", &parent, false);
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_FALSE(hidden.activeInHierarchy());
}

TEST(ObjectModel, DestroyTakesEffectAtEndOfFrame) {
    Journal j;
    TestHost host;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    // Keeps the per-frame calls out of the journal, which leaves the lifecycle entries compared at
    // the end.
    child.AddComponent<Probe>(j, "c").recordUpdates = false;
    Ref<GameObject> ref(&child);

    struct Destroyer : Component {
        Ref<GameObject> target;
        // A child count cannot be -1, so this value would show that the Update never got as far as
        // Destroy.
        int childCountSeen = -1;
        bool aliveSeen = false;
        void Update() override {
            // Once the target is dead the Ref reads as false. Returning here avoids dereferencing
            // it and leaves the recorded values as they were.
            if (!target) return;
            GameObject* parent = target->parent();
            Destroy(target.get());
            childCountSeen = parent->childCount();
            aliveSeen = static_cast<bool>(target);
        }
    };
    auto& d = GameObject::Create("destroyer").AddComponent<Destroyer>();
    d.target = ref;
    host.Frame();  // Start
    host.Frame();  // Update destroys
    EXPECT_EQ(d.childCountSeen, 1) << "a pending child still counts until the end of the frame";
    EXPECT_TRUE(d.aliveSeen);
    EXPECT_FALSE(ref) << "the handle is dead after the frame";
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnDestroy"}));
}

// Art is inactive on purpose: look-ups that start from a known object still find it by name, while
// the search from the roots and the component search without the flag pass it by.
TEST(ObjectModel, LookupsByPathAndComponentSearch) {
    Journal j;
    TestHost host;
    GameObject& root = GameObject::Create("Root");
    GameObject& content = GameObject::Create("Content", &root);
    GameObject& art = GameObject::Create("Art", &content, false);
    art.AddComponent<Probe>(j, "art");

    EXPECT_EQ(root.FindChild("Content/Art"), &art);
    EXPECT_EQ(root.FindChild("Art"), nullptr) << "a direct look-up does not search deeper";
    EXPECT_EQ(root.FindDeepChild("Art"), &art);
    EXPECT_EQ(GameObject::Find("Root/Content"), &content);
    EXPECT_EQ(GameObject::Find("Root/Content/Art"), nullptr)
        << "inactive objects are not found from the roots";
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 1u);
    // The upward search begins at the object itself, so it returns Art's own Probe.
    EXPECT_EQ(art.GetComponentInParent<Probe>(true), art.GetComponent<Probe>());
}

TEST(ObjectModel, SiblingOrderAndReparentKeepingWorldPosition) {
    TestHost host;
    GameObject& a = GameObject::Create("a");
    a.transform().SetLocalPosition({10, 0, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().SetLocalPosition({3, 4, 0});
    GameObject& c1 = GameObject::Create("c1", &a);
    GameObject& c2 = GameObject::Create("c2", &a);
    c2.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c2);
    EXPECT_EQ(c1.GetSiblingIndex(), 1);

    // Keeping the world position means rewriting the local one: 3 - 10 = -7 in x, while y stays 4.
    b.SetParent(&a, true);
    EXPECT_EQ(b.transform().position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(b.transform().localPosition(), (Vector3{-7, 4, 0}));
    EXPECT_EQ(a.GetChild(2), &b) << "re-parenting appends as the last child";
    // With false the local position is kept instead, and for a root that is also the world
    // position.
    b.SetParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), (Vector3{-7, 4, 0}));
}

TEST(ObjectModel, MirroredParentScalesChildPositions) {
    TestHost host;
    GameObject& p = GameObject::Create("p");
    p.transform().SetLocalPosition({1, 0, 0});
    p.transform().SetLocalScale({-1, 1, 1});
    GameObject& c = GameObject::Create("c", &p);
    c.transform().SetLocalPosition({2, 1, 0});
    // The child's x is mirrored before the parent's offset is added: 1 + (-1 * 2) = -1.
    const Vector3 w = c.transform().position();
    EXPECT_FLOAT_EQ(w.x, -1);
    EXPECT_FLOAT_EQ(w.y, 1);
    // Setting the world position goes the other way: (5 - 1) / -1 = -4.
    c.transform().SetPosition({5, 5, 0});
    EXPECT_FLOAT_EQ(c.transform().localPosition().x, -4);
}

namespace {
// Nothing resets the static handle when the component is destroyed; the test relies on the Ref
// itself reading as empty.
struct Singleton : Component {
    static inline Ref<Singleton> instance;
    void Awake() override { instance = this; }
};
}  // namespace

TEST(ObjectModel, InstantiateRunsCreationHooksBeforeReturning) {
    TestHost host;
    Templates::Register("Thing", [](GameObject& root) {
        root.transform().SetLocalPosition({1, 2, 0});
        GameObject::Create("Child", &root).AddComponent<Singleton>();
    });
    GameObject* parent = &GameObject::Create("parent");
    GameObject* thing = Instantiate("Thing", parent);
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->name(), "Thing");
    EXPECT_TRUE(Singleton::instance) << "Awake ran inside Instantiate";
    EXPECT_EQ(thing->transform().localPosition(), (Vector3{1, 2, 0}));
    // Created inactive, so the Awake of its child does not run and the handle still refers to the
    // first copy.
    GameObject* inactive = Instantiate("Thing", parent, false);
    EXPECT_FALSE(inactive->activeSelf());
    DestroyImmediate(thing);
    DestroyImmediate(inactive);
    EXPECT_FALSE(Singleton::instance) << "a destroyed singleton reads as absent";
    EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
    // The templates are registered through static functions, not on the host, so they are removed
    // by hand.
    Templates::Clear();
}

TEST(ObjectModel, UpdateRunsInHierarchyOrderAfterStart) {
    Journal j;
    TestHost host;
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Probe>(j, "a");
    GameObject& a1 = GameObject::Create("a1", &a);
    a1.AddComponent<Probe>(j, "a1");
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Probe>(j, "b");
    // Drops the Awake and OnEnable entries written while the components were being added.
    j.clear();
    host.Frame();
    EXPECT_EQ(j, (Journal{"a.Start", "a1.Start", "b.Start", "a.Update", "a1.Update", "b.Update",
                          "a.LateUpdate", "a1.LateUpdate", "b.LateUpdate"}));
}

TEST(ObjectModel, SendMessageCallsRegisteredActions) {
    TestHost host;
    struct Receiver : Component {
        int calls = 0;
        Receiver() {
            RegisterAction("CloseEvent", [this] { ++calls; });
        }
    };
    GameObject& o = GameObject::Create("o");
    auto& r = o.AddComponent<Receiver>();
    // The result tells whether a receiver was found: "Missing" is registered nowhere and gives
    // false.
    EXPECT_TRUE(o.SendMessage("CloseEvent"));
    EXPECT_FALSE(o.SendMessage("Missing"));
    EXPECT_EQ(r.calls, 1);
}

TEST(Event, ListenersMayRemoveThemselvesAndOthersDuringInvocation) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. The real id is
    // assigned before Invoke, so the removal sees it.
    ListenerId second = 0;
    ListenerId first = e.Add([&](int) {
        calls.push_back("first");
        e.Remove(first);
        e.Remove(second);
    });
    second = e.Add([&](int) { calls.push_back("second"); });
    e.Add([&](int) {
        calls.push_back("third");
        e.Add([&](int) { calls.push_back("added"); });
    });
    // The first listener removes itself and the second, which must then be skipped although its
    // turn had not come. The listener added by the third waits for the next Invoke.
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    e.Invoke(2);
    // The third listener adds another one here as well, which again is not called in the same
    // round: "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));

    Event<> empty;
    EXPECT_FALSE(empty.HasListeners());
    empty.Invoke();
    // Only the address matters, as a key that ties both listeners to one owner; the value is not
    // read.
    int owner = 0;
    empty.Add([] {}, &owner);
    empty.Add([] {}, &owner);
    empty.RemoveOwner(&owner);
    EXPECT_FALSE(empty.HasListeners());
}
