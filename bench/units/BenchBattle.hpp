#pragma once
// The set-up the unit benches share: the game's data, a store, the orchestrator and the battle camera,
// and one campaign battle opened on a lane of points with no trench and without its backdrop (only
// the units are drawn, as in the bare SDL loops the benches compare with). Each bench then adds its
// units and runs the battle on.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Log.hpp"
#include "engine/testing/TestHost.hpp"

class Items;
class LocalStore;
class SceneController;

struct BenchBattle {
    // The lane: points + 1 points, `spacing` world units apart from `start` on.
    struct Lane {
        int points = 200;
        float start = -200.0f;
        float spacing = 2.0f;
    };

    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
    SceneController* scene = nullptr;

    BenchBattle();
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    // Opens the battle; false when the data, the orchestrator or the camera is missing or the war did
    // not start.
    bool Open(Lane lane);
    bool Open();  // on the default lane
    // Clears what Open registered and set (templates, store, preferences, configuration).
    void Close();
};

// Runs the bench's frames over a `Battle` of its own (Start(host, variant), Close()) on the software
// renderer (`headless`) or the null back end, with the console quiet.
template <class Battle>
void RunBattleFrames(benchmark::State& state, bool headless, bool variant, int width, int height) {
    engine::Debug::SetConsoleEnabled(false);
    {
        engine::TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(width, height);
        } else {
            host.EnableNullRendering(width, height);
        }
        Battle battle;
        if (!battle.Start(host, variant)) {
            state.SkipWithError("the battle did not start with the chosen renderer");
            battle.Close();
            return;
        }
        for (auto _ : state)
            host.Frame();
        battle.Close();
    }
    engine::Debug::SetConsoleEnabled(true);
}
