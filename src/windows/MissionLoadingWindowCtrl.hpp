#pragma once
// The mission loading window: opened by the battle orchestrator (through
// UIController::ShowMissionLoadingWindow, singleton "mission_loading_window") when a campaign or boss
// mission starts, while it builds the stage. It covers the screen with the mission's number (or the
// boss's name and level), a random hint and a bar that moves in fixed steps; then it tells the
// orchestrator that the mission is loaded (SceneController::OnMissionLoaded, which starts the battle)
// and closes. The bar is a fixed animation, not a measure of the load.
//
// The steps (_StartLoading), from the opening: 0 at once, 0.2 after 0.5 s, 0.5 after 1 s, 0.8 after
// 1.5 s, 0.9 after 2 s together with OnMissionLoaded and Close. The waits are real time, so a mission
// started while the game is paused (a retry from the pause window) still loads. Opening it again while
// it runs starts the steps over: OnMissionLoaded comes once per opening that completes. Escape does not
// close it (the battle would never start).
//
// `instance` is set in SetOptions and cleared when the object is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ProgressPanelCtrl;

class MissionLoadingWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<MissionLoadingWindowCtrl> instance;

    // Hidden on every opening.
    engine::Ref<engine::GameObject> BossContainer;
    engine::Ref<engine::Text> BossNameText;
    // The boss backdrop: shown exactly in a boss mission (optional).
    engine::Ref<engine::GameObject> BGBoss;
    engine::Ref<ProgressPanelCtrl> ProgressPanel;
    // "MISSION" or "LEVEL", and the number under it.
    engine::Ref<engine::Text> MissionLabel;
    engine::Ref<engine::Text> MissionText;
    // One hint of `hints` (optional).
    engine::Ref<engine::Text> HintText;
    // Hidden on every opening.
    engine::Ref<engine::GameObject> BorderPanel;
    engine::Ref<engine::GameObject> ArmatureUIPrefabPlaceHolder;
    std::vector<std::string> hints;
    std::shared_ptr<MissionLoadingWindowOptions> _options;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // The same with a typed record; nothing in the game calls it.
    void SetOptions(std::shared_ptr<MissionLoadingWindowOptions> options);
    void OnEscape() override {}

    // Fills the window from the orchestrator's mission and starts the loading steps:
    // 1. BorderPanel, ArmatureUIPrefabPlaceHolder and BossContainer hidden; BGBoss shown exactly when the
    //    orchestrator's currentMissionType is BOSSES.
    // 2. CAMPAIGN: "MISSION" and the mission's place in its location (mission - the location's first
    //    mission + 1). BOSSES: the boss (the orchestrator's currentMission) by name, "LEVEL" and the
    //    boss level fought next. Any other type keeps the labels; a missing record keeps them too (one
    //    error line), and the load goes on.
    // 3. A hint drawn from `hints` (when there are hints and a hint label).
    // 4. The steps start (a previous run of them stops).
    void Init();
    engine::Routine _StartLoading();

    // The hints the template carries.
    static const std::vector<std::string>& DefaultHints();
    static void RegisterTemplate();

private:
    engine::RoutineHandle loading_;
};
