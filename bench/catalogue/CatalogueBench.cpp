// The catalogue build on a generated configuration of 5,000 items (every group of the load order,
// nested subgroups) with 1,000 wave-graph files, as the start-up sequence runs it. Goal: LoadConfigs
// under 50 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/AppServices.hpp"
#include "data/Items.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/RemoteConfig.hpp"
#include "engine/storage/Files.hpp"

namespace {

// A remote configuration that never completes: the benchmark measures the catalogue only.
class SilentRemoteConfig : public engine::IRemoteConfig {
public:
    // Nothing keeps hold of the returned operation, so nothing here can finish it, and each call
    // gets one of its own.
    std::shared_ptr<engine::AsyncOperation> Fetch() override {
        return std::make_shared<engine::AsyncOperation>();
    }
    void Poll() override {}
    // With no key ever present and each getter handing back the caller's `def`, this looks like a
    // remote configuration without values, so the catalogue text stays exactly what the benchmark
    // supplied.
    bool HasValue(std::string_view) const override { return false; }
    std::string GetString(std::string_view, std::string_view def) const override { return std::string(def); }
    bool GetBool(std::string_view, bool def) const override { return def; }
    int GetInt(std::string_view, int def) const override { return def; }
    float GetFloat(std::string_view, float def) const override { return def; }
};

// What Generate leaves behind: the whole configuration as JSON text, the folder that holds the
// wave-graph files, and the number of items written into the text.
struct Generated {
    std::string text;
    std::string assets;
    int itemCount = 0;
};

// Builds the document by appending to one string, so the nesting of the callbacks is the nesting
// of the JSON. The two comma flags are the only state kept about position; calls made out of order
// give broken JSON rather than an error.
class Writer {
public:
    std::string out;
    int items = 0;
    // Ids for items without a fixed one. The fixed ids used in Generate all lie below 10000 (the
    // highest is 719), so the two kinds can't collide.
    int nextId = 10000;

    // `name` and `data` are pasted in unescaped: `data` must already be a valid JSON value, and
    // `name` must hold no quotes or backslashes.
    void Item(int id, const std::string& name, const std::string& data) {
        if (!first_) out += ",";
        first_ = false;
        out += "{\"id\": " + std::to_string(id) + ", \"name\": \"" + name + "\", \"data\": " + data + "}";
        ++items;
    }
    // A group: its own items (written by `own`), then its subgroups (each written by `sub`).
    template <class Own, class Sub>
    void Group(const std::string& name, Own own, Sub subgroups) {
        out += "{\"" + name + "\": {\"items\": [";
        // One flag is enough for items, although groups nest: a group's item array is closed
        // before its subgroups begin, so a nested group may reset the flag freely. For the same
        // reason `own` must only write items and never open a group.
        first_ = true;
        own();
        out += "], \"subgroups\": [";
        // Subgroup arrays, unlike item arrays, stay open while deeper groups are written, so each
        // level needs its own flag. The push and pop around the callback restore the parent's
        // flag, and the parent's next subgroup then gets its comma.
        firstSubgroup_.push_back(true);
        subgroups();
        firstSubgroup_.pop_back();
        out += "]}}";
    }
    // May be called only from inside a Group's `subgroups` callback, since back() on an empty
    // stack is undefined. The outermost group, ROOT, is therefore written with Group directly.
    // `write` should produce exactly one group, because one comma is placed per call.
    void Subgroup(const std::function<void()> write) {
        if (!firstSubgroup_.back()) out += ",";
        firstSubgroup_.back() = false;
        write();
    }

private:
    bool first_ = true;
    std::vector<bool> firstSubgroup_;
};

// One scene item's data, spliced from raw strings around the single varying value. Callers pass k
// % 10, k % 20 or k % 30, so `ur` cycles from 0 to 9, 19 or 29 while the rest of the text is
// identical.
std::string Unit(int ur) {
    return R"({"C": {"n": "Unit%name", "dsc": "A%unit%of%the%lane", "ur": )" + std::to_string(ur) +
           R"(, "c": {"151": 25}, "hc": {"148": 300}, "hr": [{"155": 10}], "pt": 2.5, "h": 120, "hmx": 480, "et": 1,)"
           R"( "gr": [{"152": 5}, {"151": 3}], "ds": "drop", "dds": "dead_1,dead_2"},)"
           R"( "A": {"hp": 12, "hpmx": 48, "ar": 3.5, "armx": 5, "hs": 1.2, "ht": 0.3, "atv": "0.5:1.5:3", "aaf": [{"57": 1}, {"58": 2}], "as": "shot"},)"
           R"( "W": {"s": 1.5, "iw": 1, "cb": 1}, "NPC": {"pt": 3, "l": 4, "prbl": 0.25, "uu": [{"911": 3}]},)"
           R"( "R": {"ppsn": "unit_pixel", "psn": "unit_sprite", "apn": "unit_armature", "th": "unit_thumb", "ss": 1}})";
}

// Writes both halves of the input: first the document, through nested callbacks on one Writer,
// then the wave-graph files under `folder`. The order of groups in the text is the order of the
// calls below, and automatic ids follow that order too.
Generated Generate(const std::string& folder) {
    Writer w;
    // `data` receives the zero-based index while names count from one: the first weapon is
    // WEAPON_1, made with data(0). Each item takes the next automatic id.
    const auto items = [&w](int count, const std::function<std::string(int)>& data,
                            const std::string& prefix) {
        for (int k = 0; k < count; ++k)
            w.Item(w.nextId++, prefix + std::to_string(k + 1), data(k));
    };
    // Fills the place of a group's missing items or subgroups; the array is still written, as [].
    const auto none = [] {};
    // Adds a leaf group whose items share the same data and differ only in id and name. It goes
    // through Subgroup, so it works only within ROOT's callback or that of a deeper group.
    const auto simple = [&](const std::string& group, int count, const std::string& data,
                            const std::string& prefix) {
        w.Subgroup([&] {
            w.Group(
                group,
                [&] {
                    items(
                        count, [&](int) { return data; }, prefix);
                },
                none);
        });
    };

    w.out = "{\"groups\": [";
    w.Group("ROOT", none, [&] {
        w.Subgroup([&] {
            w.Group(
                "RESOURCE_ITEMS",
                [&] {
                    // Fixed ids, because data elsewhere in the document refers to them by number:
                    // Unit, for example, uses 151 under "c" and 148 under "hc".
                    for (int id : {148, 151, 152, 155, 257, 272, 274, 719})
                        w.Item(
                            id, "RESOURCE_" + std::to_string(id),
                            R"({"C": {"n": "Resource", "spn": "icon", "inc": 100, "mx": 500, "pr": 5, "pdt": 1}})");
                },
                none);
        });
        w.Subgroup([&] {
            w.Group(
                "BOOSTER_PACKS",
                [&] {
                    // All four share the name PACK, so only the id tells them apart. 108 is named
                    // again by the crates further down.
                    for (int id : {106, 107, 108, 658})
                        w.Item(
                            id, "PACK",
                            R"({"C": {"n": "Pack", "dsc": "Booster%pack", "c": {"272": 5}, "d": 10, "dmx": 20, "um": 3}, "AN": {"aen": "pack"}})");
                },
                none);
        });
        for (const char* group :
             {"BOOSTER_2X_ATTACK_LEVELS", "BOOSTER_2X_PRODUCTION_LEVELS", "BOOSTER_SHIELD_LEVELS"})
            simple(group, 10, R"({"C": {"c": {"148": 100}}})", "LEVEL_");
        // 1,500 scene items in ten subgroups, two of them nested.
        w.Subgroup([&] {
            // The total adds up as 50 items of the group's own, 8 x 150 = 1,200 units and 2 x 125
            // = 250 vehicles.
            w.Group(
                "SCENE_ITEMS",
                [&] {
                    items(
                        50, [](int k) { return Unit(k % 10); }, "WEAPON_");
                },
                [&] {
                    for (int g = 0; g < 8; ++g) {
                        w.Subgroup([&] {
                            w.Group(
                                "UNITS_" + std::to_string(g),
                                [&] {
                                    items(
                                        150, [](int k) { return Unit(k % 20); }, "UNIT_");
                                },
                                [&] {
                                    // Only g = 0 and g = 4 go on to a nested group, VEHICLES_0 and
                                    // VEHICLES_4; the other six end with an empty subgroups array.
                                    if (g % 4 != 0) return;
                                    w.Subgroup([&] {
                                        w.Group(
                                            "VEHICLES_" + std::to_string(g),
                                            [&] {
                                                items(
                                                    125, [](int k) { return Unit(k % 30); }, "VEHICLE_");
                                            },
                                            none);
                                    });
                                });
                        });
                    }
                });
        });
        simple("PLAYER_LEVEL", 100, R"({"C": {"rxp": 1000}})", "RANK_");
        simple("UNIT_LEVEL", 50, R"({"C": {"c": {"148": 500}, "r": [{"155": 20}], "ur": 2}})", "LEVEL_");
        simple("BOSS_LEVEL", 30, R"({"C": {"c": {"148": 0}}})", "LEVEL_");
        // 1,000 campaign missions in five locations.
        w.Subgroup([&] {
            w.Group("MISSIONS", none, [&] {
                for (int location = 0; location < 5; ++location) {
                    w.Subgroup([&] {
                        w.Group(
                            "CAMPAIGN_LOCATION_" + std::to_string(location),
                            [&] {
                                for (int k = 0; k < 200; ++k) {
                                    // Numbers run on across locations: location 0 covers 1 to 200,
                                    // and location 4 ends at 4 * 200 + 199 + 1 = 1000. The
                                    // wave-graph files written at the end use the same range.
                                    const int n = location * 200 + k + 1;
                                    char name[32];
                                    // %02d pads to two digits but doesn't cut longer numbers: 7
                                    // gives CAMPAIGN_07 and 1000 gives CAMPAIGN_1000, well within
                                    // the 32 bytes.
                                    std::snprintf(name, sizeof name, "CAMPAIGN_%02d", n);
                                    w.Item(
                                        w.nextId++, name,
                                        R"({"C": {"dff": "HARD", "pn": "Stage", "bgpn": "Backdrop", "wt": "2:4", "wrt": "5:9", "mwc": 10,)"
                                        R"( "r": [{"148": 100}, {"155": 20}, {"291": 1}], "sr": [{"148": 50}]},)"
                                        R"( "T": {"t0u": [{"73": 2}, {"75": 1}], "t1sc": 2, "hot": "1:30,2:45"}})");
                                }
                            },
                            none);
                    });
                }
            });
        });
        simple("TUTORIALS", 20, R"({"C": {"tm": 3, "evtn": "TUTORIAL"}})", "TUTORIAL_");
        w.Subgroup([&] {
            w.Group(
                "MARKET",
                [&] {
                    // Each list names ids 10000 to 10019. Those are the first twenty automatic
                    // ids, taken by the attack and production booster levels, so the entries point
                    // at items that exist. Adding a group with automatic ids ahead of the boosters
                    // would change which items are listed.
                    for (int k = 0; k < 100; ++k) {
                        std::string list = "[";
                        for (int p = 0; p < 20; ++p)
                            list += (p ? ", " : "") + std::string("{\"") + std::to_string(10000 + p) +
                                    "\": " + std::to_string(p) + "}";
                        // The first list has the fixed id 159 and uses up no automatic one. Names
                        // start at LIST_0 here, unlike those made by `items`.
                        w.Item(k == 0 ? 159 : w.nextId++, "LIST_" + std::to_string(k),
                               R"({"C": {"n": "List", "il": )" + list + "]}}");
                    }
                },
                none);
        });
        simple("DAILY_REWARDS", 100,
               R"({"C": {"n": "1", "t": 86400, "ur": 1, "r": [{"148": 50}], "lri": [{"545": 1}]}})", "DAY_");
        simple("LOCAL_NOTIFICATION", 50,
               R"({"C": {"n": "Come%back", "dsc": "Fuel%\u0025%full", "t": 18.3, "dy": 1}})", "NOTE_");
        // The doubled backslash also reaches the document as written. JSON reads it as one
        // backslash followed by the letter n, not as a line break.
        simple("DIALOGUES", 20, R"({"C": {"dsc": "Go!,Forward!,Hold\\nthe%line"}})", "LINES_");
        simple(
            "BOSSES", 50,
            R"({"C": {"n": "Boss", "lu": {"302": 0}, "lm": {"1501": 0}, "lvlu": [{"921": 1}], "r": [{"148": 100}]}, "R": {"th": "boss"}})",
            "BOSS_");
        w.Subgroup([&] {
            w.Group(
                "LOCATIONS",
                [&] {
                    // Six adjoining ranges of 200: "sm" and "em" are 1 and 200, then 201 and 400,
                    // up to 1001 and 1200. The width matches the 200 missions written per location
                    // above.
                    int start = 1;
                    for (int id : {445, 446, 448, 449, 450, 627}) {
                        w.Item(id, "LOCATION",
                               R"({"C": {"n": "Location", "sm": )" + std::to_string(start) + R"(, "em": )" +
                                   std::to_string(start + 199) + R"(, "lt": "LOCATION_1", "sf": "wins"}})");
                        start += 200;
                    }
                },
                none);
        });
        w.Subgroup([&] {
            w.Group(
                "GAME_CONFIGS",
                [&] {
                    w.Item(w.nextId++, "MONEY_RESOURCE_BONUS_THRESHOLD_L", R"({"C": {"v": 60}})");
                    w.Item(w.nextId++, "MISSION_COST", R"({"C": {"v": 5}})");
                    w.Item(w.nextId++, "MAX_UNITS_COUNTS",
                           R"({"C": {"uc": [{"59": 4}, {"58": 2}, {"76": 1}]}})");
                    // Repeats the 5 x 200 missions generated above; the two have to change
                    // together.
                    w.Item(w.nextId++, "MISSIONS_COUNT", R"({"C": {"v": 1000}})");
                },
                none);
        });
        simple("PROJECTILES", 50, R"({"C": {"pn": "Shell", "hgt": 2, "s": 8, "et": 0.2}})", "SHELL_");
        simple(
            "SHOP", 400,
            R"({"C": {"n": "Offer", "dsc": "A%good%offer", "id": "offer", "r": [{"272": 50}], "c": {"274": 1}}})",
            "OFFER_");
        simple(
            "CRATES", 50,
            R"({"C": {"grnt": [{"148": 50}, {"108": 2}], "nri": 2, "rnd": [{"155": 10}, {"272": 2}, {"257": 5}]}})",
            "CRATE_");
        simple(
            "OTHER_GAMES", 20,
            R"({"C": {"n": "Game", "dsc": "Play", "gpl": "https://example.com", "th": "a,b", "lri": [{"148": 10}]}})",
            "GAME_");
        simple("SLOTS", 30, R"({"C": {"um": 1, "c": {"148": 200}, "lul": [{"259": 2}]}})", "SLOT_");
        // Quests fill the catalogue up to 5,000 items.
        simple(
            "QUEST_ITEMS", 5000 - w.items,
            R"({"C": {"dsc": "Destroy%10%enemies", "lqg": {"712": 10}, "lri": [{"148": 20}], "um": 3, "qt": "DAILY"}})",
            "QUEST_");
    });
    w.out += "]}";

    Generated generated;
    generated.text = std::move(w.out);
    // Comes to 5,000 because the quest group is sized from the running count: 3,622 items come
    // before it, so it adds 1,378. Once the earlier groups pass 5,000 the quest count turns
    // negative, its loop writes nothing, and the total is no longer held at 5,000.
    generated.itemCount = w.items;
    generated.assets = folder;
    // Creates missing parents as well, and accepts a folder left by an earlier run. If it can't be
    // created this overload throws, before any benchmark has timed anything.
    std::filesystem::create_directories(folder + "/_wave_config");
    // One graph of 30 nodes, with ids 0 to 29 and times 0, 5, 10 up to 145. Every file gets this
    // same text, so the files differ only in their number.
    std::string wave = R"({"nodes": [)";
    for (int k = 0; k < 30; ++k)
        wave += std::string(k ? "," : "") + R"({"id": )" + std::to_string(k) + R"(, "time": )" +
                std::to_string(k * 5) +
                R"(, "units": [{"73": 2}, {"75": 1}], "waitFor": 0, "offensiveness": 0.5})";
    wave += "]}";
    for (int n = 1; n <= 1000; ++n)
        engine::Files::WriteAllText(folder + "/_wave_config/" + std::to_string(n) + ".txt", wave);
    return generated;
}

// Generated on the first call and shared from then on. The library may run a benchmark function
// several times while it settles the iteration count, and the static keeps those runs from
// rewriting a thousand files. The benchmarks below first call it ahead of their loops, which
// leaves the generation out of the timing.
const Generated& Configuration() {
    static const Generated generated =
        Generate(std::filesystem::temp_directory_path().string() + "/lanewar_catalogue_bench");
    return generated;
}

// Sets process-wide state, so it runs before the timed loop and not inside it. Asking for the
// assets folder also forces the generation at this point. With the console off, log output adds
// nothing to the measure.
void Prepare() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Files::SetStreamingAssetsPath(Configuration().assets);
    AppServices::InstallRemoteConfig(std::make_shared<SilentRemoteConfig>());
}

// Times LoadConfigs alone. Creating the catalogue, handing it the text, checking the result and
// tearing it down all happen with the clock paused.
void BM_LoadConfigs(benchmark::State& state) {
    Prepare();
    const std::string& text = Configuration().text;
    for (auto _ : state) {
        state.PauseTiming();
        auto items = std::make_unique<Items>();
        items->appConfig = text;
        // Declared inside the loop so that each round proves its own build. The callback holds a
        // reference to it, which stays valid through the frames stepped below.
        bool built = false;
        state.ResumeTiming();
        items->LoadConfigs([&built] { built = true; });
        state.PauseTiming();
        // The callback must have run by the time LoadConfigs returns, as no frame is stepped in
        // between. 1000 is the highest number for which Generate writes a wave-graph file, so the
        // check reaches the end of that set.
        if (!built || !items->GetWaveConfig(1000)) state.SkipWithError("the catalogue was not built");
        // Let the routines end before the next round.
        for (int frame = 0; frame < 3; ++frame)
            engine::Engine::Step(1.0f / 60.0f);
        // Destroyed only after the frames above, while the clock is still paused.
        items.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = Configuration().itemCount;
}
// The two seconds count measured time only; with the pauses the benchmark takes longer than that
// to run.
BENCHMARK(BM_LoadConfigs)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The parts: the document read alone, and the build without the wave-graph files.
void BM_ParseConfiguration(benchmark::State& state) {
    // Needs no Prepare: parsing touches neither the assets folder nor the services.
    const std::string& text = Configuration().text;
    for (auto _ : state) {
        JsonValue document = JsonValue::Parse(text);
        benchmark::DoNotOptimize(document);
        state.PauseTiming();
        // Frees the tree while the clock is paused. What the destructor meets at the end of the
        // round, with the clock running again, is an empty value.
        document = JsonValue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParseConfiguration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The text goes straight to BuildFromText, so neither `appConfig` nor the completion callback of
// LoadConfigs plays a part, and the result comes back as a return value.
void BM_BuildFromText(benchmark::State& state) {
    Prepare();
    const std::string& text = Configuration().text;
    for (auto _ : state) {
        state.PauseTiming();
        auto items = std::make_unique<Items>(false);
        state.ResumeTiming();
        if (!items->BuildFromText(text)) state.SkipWithError(items->loadError().c_str());
        state.PauseTiming();
        items.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFromText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
