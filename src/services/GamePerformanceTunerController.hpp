#pragma once
// The hooks of a device performance tuner around the loading screen: a loading group and a loading
// event for the main scene (scene index 1), started just before the main scene loads and stopped once
// it has loaded.
//
// The desktop has no such service: the component only keeps the handles of the span it marks. No scene
// holds one; when none exists the start-up sequence skips both hooks. The first one made becomes
// `instance`; a later one while it exists stays inert. Main thread only.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class GamePerformanceTunerController : public engine::Component {
public:
    static engine::Ref<GamePerformanceTunerController> instance;

    // The scene whose loading the marks span.
    static constexpr int kLoadingSceneIndex = 1;

    // Handles of the running loading group and event; 0 when none runs.
    std::uint64_t groupHandle = 0;
    std::uint64_t eventHandle = 0;

    void Awake() override;
    void OnDestroy() override;

    // Starts the loading group, then the loading event, and keeps both handles.
    virtual void OnLoadScene();
    // Stops the loading event, then the loading group, by the kept handles.
    virtual void CleanupLoadingScreen();

private:
    std::uint64_t nextHandle_ = 1;
};
