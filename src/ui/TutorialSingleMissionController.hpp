#pragma once
// The first mission's guided tutorial and the booster-unlock tutorial: one scene object, `instance`
// while it exists. Works only while Config::singleMissionTutorial is on. Main thread only.
//
// First mission: every start of mission 1 runs the guided routine (steps 0 to 30: panels, arrows,
// blockers, pauses and scripted enemy drops on the tutorial stage) from its first step in the caller's
// frame, so `isTutorialPlaying` is already set when the enemy commander is asked to start (it does not
// start while the flag is set). Nothing marks a tutorial played: the first win keeps start-up from
// loading mission 1 again. The analytics events of the routine, in order: SINGLE_TUTORIAL_WELCOME_MESSAGE,
// NEW_TUTORIAL_CLICK_FIRST_TROOPS, NEW_TUTORIAL_CLICK_AFTER_SECOND_DIALOGUE,
// NEW_TUTORIAL_CLICK_AFTER_SWIPE_DIALOGUE, SINGLE_TUTORIAL_FIRST_TROOP_MARCH, SINGLE_TUTORIAL_MORTAR_CLICK,
// SINGLE_TUTORIAL_SECOND_TROOP_MARCH, SINGLE_TUTORIAL_THIRD_TROOP_MARCH, SINGLE_TUTORIAL_END_SCREEN_OK.
//
// Booster unlock: the result window stores the pack whose unlock mission is the next one under
// "booster_tutorial_needed" (OnReachedNewMission); a battle of the unlock mission of pack 658, 106 or 107
// shows, 1 s after it starts, the "Booster Unlocked!" dialog for the stored pack. For the reinforcement
// (658) it then points at its tiles, sends two units 57 and three units 56, and starts the enemy
// commander. The key goes back to -1 once its dialog has been shown, whichever pack it named, so the
// dialog comes once per pack and not on every later start of an unlock mission.
//
// Every routine, timer, listener effect, blocker, lifted panel, arrow and pan lock of this tutorial ends
// with the battle's unload (OnMissionUnloaded), and the playing flag clears, so a mission left half way
// keeps nothing of the tutorial for the next battle. The one wait that outlives the unload is the last:
// with the result window on screen, the routine ends (and sends its last event) when that window goes.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Timer.hpp"

class BlockerCtrl;

class TutorialSingleMissionController : public engine::Component {
public:
    static inline engine::Ref<TutorialSingleMissionController> instance;

    static constexpr const char* kBoosterTutorialKey = "booster_tutorial_needed";
    static constexpr int kSoldier = 56;
    static constexpr int kSecondEnemy = 57;
    static constexpr int kGrenade = 195;
    static constexpr int kReinforcementPack = 658;
    static constexpr int kBoosterPacks[] = {658, 106, 107};
    static constexpr int kBoosterMarket = 451;

    bool isTutorialPlaying = false;
    // The booster routine.
    engine::RoutineHandle _tutorialCoroutine;

    void Awake() override;
    void OnDestroy() override;

    // Battle start (switch on only): mission 1's routine, and the booster tutorial on an unlock mission.
    virtual void OnMissionLoaded();
    // Unload: every routine and timer of this tutorial ends, its flag clears, and what it left on screen
    // (arrow, lifted panel, blocker, panel window, pan lock) is put back.
    virtual void OnMissionUnloaded();
    // A one-shot 1 s game-time timer; when it fires during a war the booster routine (re)starts.
    void StartBoosterTutorial();
    // The result window's call: the first pack of market list 451 whose unlock mission is the next
    // mission goes under "booster_tutorial_needed"; no such pack leaves the key as it is.
    void OnReachedNewMission();
    // Starts the first-mission routine without any check.
    void StartInitialTutorial();

    // The first-mission routine is running (it ends at its last step or at unload).
    bool IsInitialTutorialRunning() const { return _initialCoroutine.running(); }

private:
    struct StepState;
    engine::Routine _TutorialStep1(std::shared_ptr<StepState> state);
    engine::Routine _PlayTutorialBoosterStep1();
    void AddBlocker(const std::shared_ptr<StepState>& state);
    // A counter's card: the counter shown above the dim with the arrow under it; then the arrow, the
    // lifted counter and the blocker go, the battle runs on and the panel closes.
    void LiftCounter(engine::GameObject* panel);
    void DropCounter();

    engine::RoutineHandle _initialCoroutine;
    engine::TimerHandle _boosterTimer;
    engine::Ref<BlockerCtrl> _blocker;
    // The routine's last wait: the result window is on screen.
    bool _atEndScreen = false;
    bool _liftedPanel = false;
    bool _panLocked = false;
};
