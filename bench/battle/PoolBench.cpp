// Cost of the battle's pools: a frame in which 300 pooled objects are taken and given back, the churn
// of a busy battle (renderers and widgets of items that come and go, particle effects). The budget is
// 0.1 ms for the 300 takes and 300 give-backs together.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/GameObjectPooler.hpp"
#include "battle/SceneItemPooler.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/testing/TestHost.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

using engine::GameObject;

constexpr int kItems = 300;

// A renderer-like clone: a component with enable and disable hooks, and one child.
struct Look : engine::Component {
    int shown = 0;
    void OnEnable() override { ++shown; }
    void OnDisable() override { --shown; }
};

void RegisterTemplates() {
    engine::Templates::Register("BenchLook", [](GameObject& root) {
        root.AddComponent<Look>();
        GameObject::Create("Art", &root);
    });
    engine::Templates::Register("BenchUnit",
                                [](GameObject& root) { root.AddComponent<SceneItemBaseCtrl>(); });
}

// Takes 300 objects from a pool of renderers (activated on the way out) and gives them back.
void BM_ObjectPoolTakeAndReturn(benchmark::State& state) {
    engine::TestHost host;
    RegisterTemplates();
    GameObject& container = GameObject::Create("ArmaturePrefabsPoolContainer");
    GameObjectPooler pool("BenchLook", 50);
    pool.container = &container;
    pool.Init();
    std::vector<GameObject*> taken;
    taken.reserve(kItems);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i)
            taken.push_back(pool.GetPooledItem());
        // Given back in another order than taken, as items finish at different times.
        for (int i = kItems - 1; i >= 0; i -= 2)
            pool.ReturnPooledItem(taken[static_cast<std::size_t>(i)]);
        for (int i = kItems - 2; i >= 0; i -= 2)
            pool.ReturnPooledItem(taken[static_cast<std::size_t>(i)]);
        taken.clear();
    }
    state.counters["pooled"] = pool.pooledCount;
    engine::Templates::Clear();
}
BENCHMARK(BM_ObjectPoolTakeAndReturn)->Unit(benchmark::kMicrosecond);

// Takes 300 battlefield items from a side's pool, puts them on the field and unloads them.
void BM_UnitPoolTakeAndUnload(benchmark::State& state) {
    engine::TestHost host;
    RegisterTemplates();
    GameObject& container = GameObject::Create("SceneItemContainer");
    SceneItemPooler pool("BenchUnit", 30);
    pool.container = &container;
    pool.Init();
    std::vector<SceneItemBaseCtrl*> taken;
    taken.reserve(kItems);
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            SceneItemBaseCtrl* item = pool.GetPooledItem();
            item->gameObject().SetActive(true);
            taken.push_back(item);
        }
        for (SceneItemBaseCtrl* item : taken)
            item->Unload();
        taken.clear();
    }
    state.counters["pooled"] = pool.pooledCount;
    engine::Templates::Clear();
}
BENCHMARK(BM_UnitPoolTakeAndUnload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
