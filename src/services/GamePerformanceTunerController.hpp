#pragma once
// The hooks of a device performance tuner around the loading screen: a loading group and a loading
// event started just before the main scene loads and stopped once it has loaded.
//
// The desktop has no such service: the component only keeps the handles of the span it marks. No scene
// holds one; when none exists the start-up sequence skips both hooks. `instance` is set while one
// exists. Main thread only.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class GamePerformanceTunerController : public engine::Component {
public:
    static engine::Ref<GamePerformanceTunerController> instance;

    // Handles of the running loading group and event; 0 when none runs.
    std::uint64_t loadingGroupHandle = 0;
    std::uint64_t loadingEventHandle = 0;

    void Awake() override;
    void OnDestroy() override;

    // Starts the loading group, then the loading event, and keeps both handles.
    virtual void OnLoadScene();
    // Stops the loading event, then the loading group, by the kept handles.
    virtual void CleanupLoadingScreen();

private:
    std::uint64_t nextHandle_ = 1;
};
