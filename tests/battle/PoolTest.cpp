// The two pool types: growth and reuse, the factory pool, re-initialisation without leaks, give-backs
// that end what the clone was running, and templates that do not exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameObjectPooler.hpp"
#include "battle/SceneItemPooler.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Timer.hpp"
#include "support/LogCapture.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

using engine::GameObject;

// A battlefield item that notes what was asked of it.
struct NotingUnit : SceneItemBaseCtrl {
    std::vector<std::string> calls;
    void Kill() override {
        // The call is noted before the base method runs, so the list keeps the order in which the
        // pool asked for things, and the real behaviour still follows.
        calls.push_back("Kill");
        SceneItemBaseCtrl::Kill();
    }
    void Unload() override {
        calls.push_back("Unload");
        SceneItemBaseCtrl::Unload();
    }
};

// A clone that keeps a routine, a repeating named timer and a looping timer bound to its object running
// while it is in use.
struct Busy : engine::Component {
    int ticks = 0;
    int timerTicks = 0;
    // Runs on each activation, so a clone handed out a second time starts all three kinds of work
    // again. Giving it back therefore has to end all three, or the old ones would run on beside
    // the new ones.
    void OnEnable() override {
        RegisterAction("Tick", [this] { ++ticks; });
        InvokeRepeating("Tick", 0.1f, 0.1f);
        StartCoroutine(Loop(), "Loop");
        engine::Timer::Register(
            0.1f, [this] { ++timerTicks; }, nullptr, true, false, &gameObject());
    }
    engine::Routine Loop() {
        for (;;)
            co_await engine::WaitForSeconds(0.1f);
    }
};

class PoolTest : public ::testing::Test {
protected:
    // Unit carries the component a unit pool looks for. Bare carries none and stands for a
    // template that exists but cannot serve such a pool.
    void SetUp() override {
        engine::Templates::Register("Unit", [](GameObject& root) { root.AddComponent<NotingUnit>(); });
        engine::Templates::Register("Widget", [](GameObject& root) { root.AddComponent<Busy>(); });
        engine::Templates::Register("Bare", [](GameObject&) {});
        container = &GameObject::Create("Container");
    }
    // The template registry is shared by the whole process, so it is emptied to keep these names
    // out of the next test.
    void TearDown() override { engine::Templates::Clear(); }

    // The container is set before Init, because Init makes the clones and puts them under it.
    SceneItemPooler UnitPool(int amount) {
        SceneItemPooler pool("Unit", amount);
        pool.container = container;
        pool.Init();
        return pool;
    }
    GameObjectPooler WidgetPool(int amount) {
        GameObjectPooler pool("Widget", amount);
        pool.container = container;
        pool.Init();
        return pool;
    }

    // As a fixture member the host exists before SetUp creates objects, and it outlives the pools
    // that are local to a test body.
    engine::TestHost host;
    GameObject* container = nullptr;
};

// Growth adds the pool's own amount: with five clones all in use, the sixth request makes five
// more, 5 + 5 = 10. Clones already handed out must keep slots 0 to 4, so the new ones go behind
// them and the sixth item is slot 5.
TEST_F(PoolTest, AFullUnitPoolGrowsBehindItsClonesAndHandsOutTheFirstNewOne) {
    SceneItemPooler pool = UnitPool(5);
    ASSERT_EQ(pool.pooledCount, 5);
    std::vector<SceneItemBaseCtrl*> first;
    for (int i = 0; i < 5; ++i) {
        SceneItemBaseCtrl* item = pool.GetPooledItem();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->gameObject().activeSelf()) << "the caller activates the item";
        EXPECT_EQ(item->gameObject().name(), "Unit");
        // Activation is what marks the item as taken. Without it the next request could return the
        // same item, and the pool would never fill up.
        item->gameObject().SetActive(true);
        first.push_back(item);
    }

    SceneItemBaseCtrl* sixth = pool.GetPooledItem();
    EXPECT_EQ(pool.pooledCount, 10);
    ASSERT_EQ(pool.pooledItems.size(), 10u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.pooledItems[i].get(), first[i]) << "slot " << i;
    EXPECT_EQ(sixth, pool.pooledItems[5].get());
    EXPECT_EQ(sixth->gameObject().parent(), container);
}

// Free means more than not alive. With slots 0 and 2 in use and slot 1 dead but not unloaded, the
// request has to grow the pool from 3 to 6. Once slot 1 is unloaded, it comes before the new
// clones and is handed out first.
TEST_F(PoolTest, ADeadUnitIsHandedOutAgainOnlyOnceUnloaded) {
    SceneItemPooler pool = UnitPool(3);
    std::vector<SceneItemBaseCtrl*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(pool.GetPooledItem());
        items.back()->gameObject().SetActive(true);
    }
    items[1]->Kill();
    EXPECT_TRUE(items[1]->waitingToUnload);
    SceneItemBaseCtrl* next = pool.GetPooledItem();
    EXPECT_NE(next, items[1]) << "a dead item waiting to be unloaded is still on the pool's books";
    EXPECT_EQ(pool.pooledCount, 6);

    items[1]->Unload();
    EXPECT_EQ(pool.GetPooledItem(), items[1]) << "the first free item in array order";
}

TEST_F(PoolTest, ResetKillsUnloadsAndDeactivatesEveryActiveUnitOnly) {
    SceneItemPooler pool = UnitPool(4);
    auto* a = static_cast<NotingUnit*>(pool.GetPooledItem());
    a->gameObject().SetActive(true);
    auto* b = static_cast<NotingUnit*>(pool.GetPooledItem());
    b->gameObject().SetActive(true);
    // Slot 3 was never requested, so its empty call list shows that Reset passes over inactive
    // items.
    auto* idle = static_cast<NotingUnit*>(pool.pooledItems[3].get());

    pool.Reset();

    for (NotingUnit* unit : {a, b}) {
        // Comparing the whole list checks the order and the count: Unload before Kill, or either
        // of them twice, would fail.
        EXPECT_EQ(unit->calls, (std::vector<std::string>{"Kill", "Unload"}));
        EXPECT_FALSE(unit->gameObject().activeSelf());
    }
    EXPECT_TRUE(idle->calls.empty());
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(PoolTest, ObjectsAreReusedAndGoBackDeactivatedWithTheirRoutinesAndTimersEnded) {
    GameObjectPooler pool = WidgetPool(2);
    GameObject* widget = pool.GetPooledItem();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->activeSelf()) << "an object pool activates what it hands out";
    // Counted after the hand-out, so the clone's own loop is included and the number must drop
    // when the clone goes back.
    const std::size_t routinesBefore = engine::Scheduler::RunningCount();
    host.Frames(30);
    auto* busy = widget->GetComponent<Busy>();
    const int ticks = busy->ticks;
    const int timerTicks = busy->timerTicks;
    EXPECT_GT(ticks, 0);
    EXPECT_GT(timerTicks, 0);

    // Given back from somewhere else in the scene: it returns under the container, in place.
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    elsewhere.transform().SetPosition({5, 0, 0});
    widget->SetParent(&elsewhere, false);
    widget->transform().SetLocalPosition({1, 2, 0});
    pool.ReturnPooledItem(widget);
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_EQ(widget->parent(), container);
    // Elsewhere stands at x = 5 and the widget at local x = 1, so its world x is 6. The move back
    // under the container has to keep that world position, not the local one.
    EXPECT_FLOAT_EQ(widget->transform().position().x, 6.0f);
    EXPECT_FALSE(busy->IsInvoking("Tick"));
    EXPECT_LT(engine::Scheduler::RunningCount(), routinesBefore);
    // The counters are compared after as many frames as had moved them before, so work that was
    // still running would show.
    host.Frames(30);
    EXPECT_EQ(busy->ticks, ticks);
    EXPECT_EQ(busy->timerTicks, timerTicks) << "a timer bound to the clone ends when it goes back";

    EXPECT_EQ(pool.GetPooledItem(), widget) << "the same clone again, no growth";
    EXPECT_EQ(pool.pooledCount, 2);
}

// An amount of 0 turns an object pool into a factory. It keeps no list, so pooledCount stays 0,
// and a returned object is destroyed because there is no slot to hold it.
TEST_F(PoolTest, AFactoryPoolMakesAFreshObjectEachTimeAndDestroysWhatComesBack) {
    GameObjectPooler pool = WidgetPool(0);
    GameObject* one = pool.GetPooledItem();
    GameObject* two = pool.GetPooledItem();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->activeSelf());
    EXPECT_EQ(one->name(), "Widget");
    EXPECT_EQ(one->parent(), container);
    EXPECT_EQ(pool.pooledCount, 0);
    EXPECT_TRUE(pool.pooledItems.empty());

    // The Ref turns false once its object is destroyed, which a raw pointer cannot show. The frame
    // after the give-back lets the destruction take effect.
    engine::Ref<GameObject> gone = one;
    pool.ReturnPooledItem(one);
    host.Frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(container->childCount(), 1);
}

// Each Init drops the free clones of the previous set but leaves one that is in use to its holder.
// After five rounds the container has 3 + 1 = 4 children, where a leak would add more every round.
TEST_F(PoolTest, ReinitialisingReplacesTheSetWithoutLeakingTheOldClones) {
    GameObjectPooler pool = WidgetPool(3);
    GameObject* inUse = pool.GetPooledItem();
    engine::Ref<GameObject> inUseRef = inUse;

    for (int round = 0; round < 5; ++round)
        pool.Init();
    host.Frame();
    // Three free clones of the new set, and the one still in use from the first set.
    EXPECT_EQ(container->childCount(), 4);
    EXPECT_EQ(pool.pooledCount, 3);
    for (const auto& clone : pool.pooledItems)
        EXPECT_NE(clone.get(), inUse);
    // These three requests use up the new set, which shows that the old clone is not mixed into
    // it.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(pool.GetPooledItem(), inUse);

    pool.ReturnPooledItem(inUse);
    // The raw pointer can still be read here because the object lasts until the next frame; after
    // that only the Ref may be asked.
    EXPECT_FALSE(inUse->activeSelf()) << "giving it back still deactivates it";
    host.Frame();
    EXPECT_FALSE(inUseRef) << "a clone of a replaced set goes once it is given back";
    EXPECT_EQ(container->childCount(), 3);
}

// The unit counterpart of the case above. The test gives nothing back to the pool itself: the
// unit's own Unload has to end in its destruction, taking the children from 2 + 1 to 2.
TEST_F(PoolTest, AUnitLeavingTheFieldAfterItsPoolWasRebuiltIsDestroyed) {
    SceneItemPooler pool = UnitPool(2);
    SceneItemBaseCtrl* onField = pool.GetPooledItem();
    onField->gameObject().SetActive(true);
    engine::Ref<SceneItemBaseCtrl> ref = onField;
    pool.Init();
    host.Frame();
    EXPECT_EQ(container->childCount(), 3);
    onField->Unload();
    host.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(container->childCount(), 2);
}

TEST_F(PoolTest, AClonePoolGrowsFromEmptyAtItsFirstRequest) {
    GameObjectPooler pool("Widget", 4);
    pool.container = container;
    EXPECT_EQ(pool.pooledCount, 0) << "never initialised";
    ASSERT_NE(pool.GetPooledItem(), nullptr);
    EXPECT_EQ(pool.pooledCount, 4);
}

// The error count runs across both pools. Init and two requests on the missing template add one
// error in total, so a battle that keeps asking does not flood the log; the second pool brings the
// count to 2.
TEST_F(PoolTest, TemplatesThatDoNotServeGiveOneErrorAndNoItem) {
    test_support::LogCapture log;
    GameObjectPooler missing("NoSuchTemplate", 3);
    missing.container = container;
    missing.Init();
    EXPECT_EQ(missing.GetPooledItem(), nullptr);
    EXPECT_EQ(missing.GetPooledItem(), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "NoSuchTemplate"));

    SceneItemPooler notAUnit("Bare", 2);
    notAUnit.container = container;
    notAUnit.Init();
    EXPECT_EQ(notAUnit.GetPooledItem(), nullptr);
    EXPECT_EQ(log.Errors(), 2);
    host.Frame();
    EXPECT_EQ(container->childCount(), 0) << "the clone that was no unit is not kept";
}

// For units an amount of 0 is an error, not a factory mode as it is for object pools. The pool
// still serves, adding one clone per request, so three items in use give a count of 3.
TEST_F(PoolTest, AUnitPoolWithoutAnAmountStillGrowsOneAtATime) {
    // The capture has to start before UnitPool, whose Init logs the error.
    test_support::LogCapture log;
    SceneItemPooler pool = UnitPool(0);
    EXPECT_EQ(log.Errors(), 1);
    for (int i = 0; i < 3; ++i) {
        SceneItemBaseCtrl* item = pool.GetPooledItem();
        ASSERT_NE(item, nullptr);
        item->gameObject().SetActive(true);
    }
    EXPECT_EQ(pool.pooledCount, 3);
}

TEST_F(PoolTest, AFreeCloneIsFoundEvenWhenItWasFreedUnderAnInactiveParent) {
    GameObjectPooler pool = WidgetPool(3);
    GameObject* a = pool.GetPooledItem();
    GameObject* b = pool.GetPooledItem();
    GameObject* c = pool.GetPooledItem();
    ASSERT_TRUE(a && b && c);
    // Deactivated while its parent is inactive, the pool is not told; it still finds it before growing.
    GameObject& hidden = GameObject::Create("Hidden", nullptr, false);
    // Under the hidden parent the clone is already inactive in the scene, so the SetActive(false)
    // that follows changes only its own flag.
    a->SetParent(&hidden, false);
    a->SetActive(false);
    EXPECT_EQ(pool.GetPooledItem(), a);
    EXPECT_EQ(pool.pooledCount, 3);
}

}  // namespace
