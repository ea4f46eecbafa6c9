// Cost of the frame loop: many objects with a trivial Update (a still tree, and one that changes every
// frame), and many routines waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Routine.hpp"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void BM_FrameWithActiveObjects(benchmark::State& state) {
    TestHost host;
    const int count = static_cast<int>(state.range(0));
    // A shallow tree: 100 parents with count/100 children each, like pools under containers.
    for (int p = 0; p < 100; ++p) {
        GameObject& parent = GameObject::Create("pool");
        for (int i = 0; i < count / 100; ++i)
            GameObject::Create("unit", &parent).AddComponent<Spinner>();
    }
    host.Frame();
    for (auto _ : state)
        host.Frame();
    // Time per object per frame: the reported time divided by this count.
    state.counters["objects"] = count;
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same tree with one object deactivated and activated again every frame, as pools do: the update
// passes take their list of components again each frame.
void BM_FrameWithActiveObjectsOneToggled(benchmark::State& state) {
    TestHost host;
    const int count = static_cast<int>(state.range(0));
    GameObject* toggled = nullptr;
    for (int p = 0; p < 100; ++p) {
        GameObject& parent = GameObject::Create("pool");
        for (int i = 0; i < count / 100; ++i) {
            GameObject& unit = GameObject::Create("unit", &parent);
            unit.AddComponent<Spinner>();
            toggled = &unit;
        }
    }
    host.Frame();
    for (auto _ : state) {
        toggled->SetActive(false);
        toggled->SetActive(true);
        host.Frame();
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_FrameWithActiveObjectsOneToggled)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
    Routine Loop() {
        for (;;)
            co_await WaitForSeconds(0.5f);
    }
};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    TestHost host;
    const int count = static_cast<int>(state.range(0));
    GameObject& o = GameObject::Create("routines");
    for (int i = 0; i < count; ++i) {
        auto& w = o.AddComponent<Waiter>();
        w.StartCoroutine(w.Loop(), "Loop");
    }
    for (auto _ : state)
        host.Frame();
    state.counters["routines"] = count;
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
