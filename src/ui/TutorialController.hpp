#pragma once
// The scripted tutorials of the early campaign missions and the upgrades tutorial of the meta-game:
// one scene object, `instance` while it exists. Main thread only.
//
// Mission tutorials are chosen by the TUTORIALS records (the mission a tutorial plays in and the name of
// its script) and run only while Config::singleMissionTutorial is off: "TUTORIAL_INTRO" (112, the
// soldier button, the trench button and the courage counter), "TUTORIAL_DRAG_N_DROP" (117, the grenade
// and the rage counter), "TUTORIAL_SWIPE" (118) and "TUTORIAL_BOOSTER" (694). A tutorial counts as played
// through the progress flag "tutorial_<id>"; every tutorial counts as played in a development build. A
// mission tutorial starts at battle start only for a mission above the first location's wins whose
// tutorial is not played. While one runs `isTutorialPlaying` is set, and its readers keep the enemy
// commander and the stage's own units from starting, refuse the pause window and the message log,
// widen the drag-and-drop range and skip the timed commander's trench wait. The intro and the
// drag-and-drop tutorial keep it set until the battle is unloaded; a script name that is none of the
// four starts nothing and clears it again, so a bad record cannot hold the battle under the tutorial's
// rules.
//
// Cards are the tutorial window (UIController::ShowTutorialWindow), which pauses the battle while open;
// a callback on its OnClose clears OnClose first. Everything a mission tutorial starts (its step
// routine, the routines its callbacks start, its listeners on buttons and units, the arrow, the message
// strip) ends when the battle is unloaded, so nothing of it reaches the next battle or the menus.
//
// The upgrades tutorial (695) runs in every configuration: the main menu points at its troops button
// and calls PlayTutorialUpgradesStep2 on its tap; 0.1 s later the troops window, when open, points at
// its upgrade button.

#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/events/UIEvent.hpp"

namespace Data {
class TutorialItemData;
}
class BoosterPackItemCtrl;
class ItemButtonCtrl;
class SceneItemBaseCtrl;
class SceneItemWalkHelperCtrl;
class TrenchActionButtonCtrl;

class TutorialController : public engine::Component {
public:
    static inline engine::Ref<TutorialController> instance;

    static constexpr int kIntro = 112;
    static constexpr int kDragNDrop = 117;
    static constexpr int kSwipe = 118;
    static constexpr int kBooster = 694;
    static constexpr int kUpgrades = 695;
    // The soldier (player's button and the enemy the scripts drop), the grenade, the reinforcement pack.
    static constexpr int kSoldier = 56;
    static constexpr int kGrenade = 195;
    static constexpr int kReinforcementPack = 658;

    bool isTutorialPlaying = false;
    engine::RoutineHandle _tutorialCoroutine;
    engine::Ref<ItemButtonCtrl> _soldierButton;
    engine::Ref<TrenchActionButtonCtrl> _trenchActionButton;
    engine::Ref<SceneItemBaseCtrl> _soldier;
    engine::Ref<ItemButtonCtrl> _granadeButton;
    bool dragGranadeStepIsPlaying = false;

    void Awake() override;
    void OnDestroy() override;

    // True in a development build, else the progress flag of the tutorial.
    virtual bool IsTutorialPlayed(int itemId) const;
    // Battle start (before the stage and the enemy commander start): with the switch off, the mission's
    // tutorial when it is due.
    virtual void OnMissionLoaded();
    // False with the switch on, for a mission at or below the first location's wins, for a mission
    // without a record and for a played tutorial; else the tutorial starts and true.
    bool CheckTutorialNeededAndPlay(int mission);
    void PlayTutorial(const Data::TutorialItemData& record);
    // Unload: with the switch off, everything the mission tutorial started ends and the flag clears.
    virtual void OnMissionUnloaded();
    void StopTutorial();
    // The first drag-and-drop drop in mission 2 while the grenade step plays.
    void OnAfterDragAndDrop();
    // The main menu's troops button was tapped during the upgrades tutorial.
    void PlayTutorialUpgradesStep2();
    // The upgrades tutorial's entry from the main menu (when 695 is not played).
    void _PlayTutorialUpgrades();

    // Halves (truncated) or otherwise scales a unit's health points.
    static void ScaleHealth(SceneItemBaseCtrl* unit, float factor);

private:
    void _PlayTutorial(const Data::TutorialItemData& record);
    void StartScript(engine::Routine routine, const char* name);
    // Drops an enemy soldier at the lane's end; stored as _soldier; half health when asked.
    SceneItemBaseCtrl* DropSoldier(bool halfHealth);

    engine::Routine _PlayTutorialIntro();
    engine::Routine _PlayTutorialDragNDrop();
    engine::Routine _PlayTutorialSwipe();
    engine::Routine _PlayTutorialBooster();
    engine::Routine _CourageCard();
    engine::Routine _RagePointsCard();
    engine::Routine _PlayTutorialUpgradesStep2();

    void OnClickSoldierButtonListener();
    void OnFirstUnitReachedTrench(int trench);
    void OnClickTrenchActionButtonListener();
    void OnSoldierKilledEvent();
    void OnClickGranadeButtonListener();
    void OnClickBoosterButtonListener();
    // Opens a card whose close runs `onClose` (once; OnClose is cleared first).
    void ShowCard(const char* caption, const char* description, const char* image, engine::GameObject* target,
                  float angle, std::function<void()> onClose);
    void RemoveListeners();

    // The routines the event callbacks start (the cards after the soldier's death and the first grenade).
    engine::RoutineHandle _followUpCoroutine;
    engine::UIListenerId soldierClick_ = 0;
    engine::UIListenerId trenchClick_ = 0;
    engine::UIListenerId granadeClick_ = 0;
    engine::ListenerId granadeDrag_ = 0;
    engine::ListenerId soldierKilled_ = 0;
    // The walk helper of the unit the trench listener is on (the one dropped when the button was tapped).
    engine::Ref<SceneItemWalkHelperCtrl> trenchWalker_;
    engine::ListenerId trenchReached_ = 0;
    struct BoosterListener {
        engine::Ref<BoosterPackItemCtrl> tile;
        engine::UIListenerId id = 0;
    };
    std::vector<BoosterListener> boosterClicks_;
};
