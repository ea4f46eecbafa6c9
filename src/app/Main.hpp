#pragma once
// The application's entry component. It sits in the loading scene and runs the loading sequence once
// per process:
//
//   creation (Awake), all within the frame in which it is created:
//     the object is kept across scene loads; the bar shows 0.1; the catalogue (Items) and the progress
//     store (LocalStore) are created; 60 frames a second and no screen sleep are asked for; the catalogue
//     is built ("Items loaded"); the bar shows 0.3; the player's data is loaded; then, in the loading
//     scene, the main-scene load starts; in any other scene the final step follows at once.
//   main-scene load routine (game-time waits):
//     wait 0.2 s; load "MainScene" in the background with activation held back, bar at a random value
//     in 0.4..0.6; wait 0.2 s; wait frame by frame until the load reports 0.9; bar in 0.6..0.7; wait
//     0.2 s; bar in 0.7..0.9; the remote-configuration component is initialised; activation is allowed.
//   final step (OnLoadedMainScene, when the load completes):
//     at the end of that frame, once every object of the new scene exists, the sound mixer's Init and
//     then the battle orchestrator's Init. The main menu opens only there, so that frame holds the
//     screen: the player goes on seeing the loading screen until the main scene's first whole picture.
//
// The bar moves only while the active scene is "LoadingScene" (it shows 0.1, 0.3 and three rising
// random values, never 1: the loading scene is gone when the main scene activates). When the catalogue
// cannot be built the sequence stops with the bar at 0.1 (the catalogue logs why). The performance-tuner
// hooks run only when a tuner exists.
//
// A second Main created later in the process does nothing and stays in place. After start-up Main hosts
// the step routines that must outlive the loading scene (the catalogue's, the texture loader's) and
// offers Restart. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class SceneLoadOperation;
}
class ProgressPanelCtrl;

class Main : public engine::Component {
public:
    // The working copy: set when the first copy starts up, never cleared (tests false once destroyed).
    static engine::Ref<Main> instance;
    // True once the first copy has started up.
    static bool created;
    // Cleared by OnMessagePopupComplete; nothing else reads or sets it.
    static bool nativeMessageWindowShow;

    // The game-data configuration document (set before the component is created).
    std::optional<std::string> AppConfig;
    // The loading screen's bar.
    engine::Ref<ProgressPanelCtrl> ProgressPanel;
    // The background load of "MainScene", from its start until activation is allowed.
    std::shared_ptr<engine::SceneLoadOperation> _asyncLoad;

    void Awake() override;

    // Shows `progress` on the loading bar, only while the active scene is "LoadingScene" and the bar
    // still exists.
    void SetProgress(float progress);
    // The final step: starts the final routine (the two Init calls at the end of this frame); the
    // performance tuner's CleanupLoadingScreen runs at once.
    void OnLoadedMainScene();
    // Back to the main menu without reloading a scene or the catalogue: with `reset` the progress store
    // is reset first; then every window closes and the main menu opens.
    void Restart(bool reset);
    // The completion of a native message box (the result is ignored): clears nativeMessageWindowShow,
    // detaches itself from the message box, then Restart(false). Nothing shows such a box.
    void OnMessagePopupComplete(bool result);

    // Forgets the start-up of this process: `created`, `instance`, and the progress store and then the
    // catalogue that start-up made (destroyed). The first step of GameEntry::Stop; also for tests and
    // tools that run the sequence more than once.
    static void ResetProcessState();

private:
    void OnItemsLoaded();
    void OnUserDataLoaded();
    engine::Routine _LoadMainScene();
    engine::Routine _OnLoadedMainScene();
};
