/*
 * Runs the scripted tutorials of the battle and starts those of the menu windows. A loaded mission
 * is checked against the player's wins and played tutorials, and the matching script starts as a
 * coroutine. A script waits, shows a card, and lets the card's closing attach listeners to buttons
 * or units; each listener removes itself and opens the next step. The listener ids, the Refs
 * beside them and two coroutine slots are the shared state, and OnMissionUnloaded clears them so
 * that no step reaches into the next battle.
 */
#include "ui/TutorialController.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "battle/AIController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"

namespace {

// Looked up again at each use, since the overlay may have gone during a wait or while a card was
// open.
GameOverlayWindowCtrl* Overlay() {
    return GameOverlayWindowCtrl::instance.get();
}

engine::Button* ButtonOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::Button>() : nullptr;
}

// Gives 0 when the item table or the record is missing, so the scripts then grant no points.
int CostOf(int itemId) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(itemId) : nullptr;
    return record ? record->cost.cost : 0;
}

void MarkPlayed(int tutorialId) {
    if (LocalStore* store = LocalStore::instance) store->MarkTutorialAsPlayed(tutorialId);
}

void HideArrow() {
    if (UIController* ui = UIController::Current()) ui->HideTutorialArrow();
}

// A missing target shows no arrow, so callers may pass a lookup's result unchecked.
void ShowArrow(engine::Component* target, float angle) {
    if (target == nullptr) return;
    if (UIController* ui = UIController::Current()) ui->ShowTutorialArrow(&target->gameObject(), angle);
}

}  // namespace

void TutorialController::Awake() {
    instance = this;
    isTutorialPlaying = false;
}

void TutorialController::OnDestroy() {
    RemoveListeners();
    // Only the current instance clears the reference, so a late destruction does not drop a newer
    // controller.
    if (instance.get() == this) instance.reset();
}

bool TutorialController::IsTutorialPlayed(int itemId) const {
    // In the development environment every tutorial counts as played, so the mission check starts
    // none. PlayTutorial does not ask and still works there.
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) return true;
    const LocalStore* store = LocalStore::instance;
    // Without a store the answer is false, which means the tutorial counts as not played yet.
    return store != nullptr && store->IsTutorialPlayed(itemId);
}

void TutorialController::OnMissionLoaded() {
    if (Config::singleMissionTutorial) return;
    if (const SceneController* scene = SceneController::Current())
        CheckTutorialNeededAndPlay(scene->currentMission);
}

bool TutorialController::CheckTutorialNeededAndPlay(int mission) {
    if (Config::singleMissionTutorial) return false;
    const LocalStore* store = LocalStore::instance;
    // A mission already won needs no tutorial. With 3 wins, mission 3 stops here, while mission 4
    // goes on to the lookup.
    if (store && store->GetWins(Data::LocationType::LOCATION_1) >= mission) return false;
    const Items* items = Items::instance;
    const auto record = items ? items->GetTutorialItem(mission) : nullptr;
    if (!record || IsTutorialPlayed(record->itemId)) return false;
    // Set before _PlayTutorial, which clears it again for an unknown event name; setting it
    // afterwards would undo that.
    isTutorialPlaying = true;
    _PlayTutorial(*record);
    return true;
}

// Plays the record at once, without looking at wins, at played tutorials or at the single-mission
// setting.
void TutorialController::PlayTutorial(const Data::TutorialItemData& record) {
    isTutorialPlaying = true;
    _PlayTutorial(record);
}

void TutorialController::_PlayTutorial(const Data::TutorialItemData& record) {
    // The event name alone chooses the script; the item id serves only the error text.
    const std::string& name = record.eventName;
    if (name == "TUTORIAL_INTRO") {
        StartScript(_PlayTutorialIntro(), "TutorialController._PlayTutorialIntro");
    } else if (name == "TUTORIAL_DRAG_N_DROP") {
        StartScript(_PlayTutorialDragNDrop(), "TutorialController._PlayTutorialDragNDrop");
    } else if (name == "TUTORIAL_SWIPE") {
        StartScript(_PlayTutorialSwipe(), "TutorialController._PlayTutorialSwipe");
    } else if (name == "TUTORIAL_BOOSTER") {
        StartScript(_PlayTutorialBooster(), "TutorialController._PlayTutorialBooster");
    } else {
        // No script by that name: the battle must not stay under the tutorial's rules for nothing.
        engine::Debug::LogError("TutorialController: tutorial " + std::to_string(record.itemId) +
                                " names no script ('" + name + "')");
        isTutorialPlaying = false;
    }
}

void TutorialController::StartScript(engine::Routine routine, const char* name) {
    // The running script is stopped before its handle is overwritten, because afterwards nothing
    // could stop it and two scripts would act on the same battle.
    StopCoroutine(_tutorialCoroutine);
    _tutorialCoroutine = StartCoroutine(std::move(routine), name);
}

void TutorialController::OnMissionUnloaded() {
    if (Config::singleMissionTutorial) return;
    // The coroutines go first, so that neither can open another card while the rest is being
    // cleared.
    StopCoroutine(_tutorialCoroutine);
    StopCoroutine(_followUpCoroutine);
    isTutorialPlaying = false;
    dragGranadeStepIsPlaying = false;
    if (TutorialMessageWindowCtrl* message = TutorialMessageWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(message))
        message->Close();
    if (TutorialWindowCtrl* card = TutorialWindowCtrl::instance.get()) {
        // Must come before Close: closing raises OnClose, and the pending step would otherwise run
        // on a battle that is being unloaded.
        card->OnClose.Clear();
        if (ClosableWindowCtrl::IsActive(card) && !card->isClosing) card->Close();
    }
    HideArrow();
    // Takes off what the steps had attached, for a player who leaves in the middle of a script.
    RemoveListeners();
}

// Ends the script and the tutorial's rules only. The follow-up card's coroutine and the listeners
// are left to OnMissionUnloaded.
void TutorialController::StopTutorial() {
    isTutorialPlaying = false;
    StopCoroutine(_tutorialCoroutine);
}

void TutorialController::RemoveListeners() {
    // An id of 0 means that nothing is attached. Each id is reset even when its button or unit is
    // already gone, so this can run at any step and more than once.
    if (engine::Button* button = ButtonOf(_soldierButton.get()); button && soldierClick_)
        button->onClick().RemoveListener(soldierClick_);
    soldierClick_ = 0;
    if (engine::Button* button = ButtonOf(_trenchActionButton.get()); button && trenchClick_)
        button->onClick().RemoveListener(trenchClick_);
    trenchClick_ = 0;
    if (ItemButtonCtrl* granade = _granadeButton.get()) {
        if (engine::Button* button = ButtonOf(granade); button && granadeClick_)
            button->onClick().RemoveListener(granadeClick_);
        if (granadeDrag_) granade->OnStartDrag.Remove(granadeDrag_);
    }
    granadeClick_ = 0;
    granadeDrag_ = 0;
    if (SceneItemWalkHelperCtrl* walker = trenchWalker_.get(); walker && trenchReached_)
        walker->OnReachedTrench.Remove(trenchReached_);
    // The walker is forgotten together with its id, since an id has meaning only for the event
    // that gave it.
    trenchWalker_.reset();
    trenchReached_ = 0;
    if (SceneItemBaseCtrl* soldier = _soldier.get(); soldier && soldierKilled_)
        soldier->OnItemKilledEvent.Remove(soldierKilled_);
    soldierKilled_ = 0;
    // Each id belongs to one tile's button, so the pairs are undone one by one before the list is
    // emptied.
    for (BoosterListener& entry : boosterClicks_)
        if (engine::Button* button = ButtonOf(entry.tile.get())) button->onClick().RemoveListener(entry.id);
    boosterClicks_.clear();
}

void TutorialController::ScaleHealth(SceneItemBaseCtrl* unit, float factor) {
    if (unit == nullptr) return;
    // The result is cut towards zero: 25 points at a factor of 0.5 give 12.5 and become 12.
    unit->healthPoints = static_cast<int>(std::trunc(static_cast<float>(unit->healthPoints) * factor));
}

SceneItemBaseCtrl* TutorialController::DropSoldier(bool halfHealth) {
    SceneController* scene = SceneController::Current();
    // DropEnemy places nothing before the war has started (and starts the walk itself).
    SceneItemBaseCtrl* unit = scene ? scene->DropEnemy(kSoldier) : nullptr;
    if (unit == nullptr) return nullptr;
    // Each successful drop replaces _soldier, so after two drops it names the second unit. A
    // failed drop keeps the earlier one.
    _soldier = unit;
    if (halfHealth) ScaleHealth(unit, 0.5f);
    return unit;
}

void TutorialController::ShowCard(const char* caption, const char* description, const char* image,
                                  engine::GameObject* target, float angle, std::function<void()> onClose) {
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    // The window is shown first, because the card is then fetched through its static instance.
    ui->ShowTutorialWindow(caption, description, image, target, angle);
    TutorialWindowCtrl* card = TutorialWindowCtrl::instance.get();
    // Without a callback the event is left as it is, including a listener from an earlier card.
    if (card == nullptr || !onClose) return;
    engine::Event<>* event = &card->OnClose;
    // The one card serves every step, so the callback of the step before must go, or both would
    // run on closing.
    event->Clear();
    event->Add([event, onClose = std::move(onClose)] {
        // The callback is dropped first: it runs once, whatever it opens next.
        const std::function<void()> run = onClose;
        // The copy above has to exist before this call, since clearing may destroy this closure
        // and the onClose stored in it.
        event->Clear();
        // Runs after the clearing because the callback may show another card, whose new listener
        // would otherwise be wiped out.
        run();
    });
}

// ---- Intro (112) ------------------------------------------------------------------------------------------

engine::Routine TutorialController::_PlayTutorialIntro() {
    // This soldier stays in _soldier; its death later opens the courage card.
    DropSoldier(true);
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        overlay->ShowAll(false);
        overlay->ShowTutorialScope(true);
    }
    co_await engine::WaitForSeconds(1.5f);

    if (SceneController* scene = SceneController::Current()) {
        // The refill stops before the points are set, so the amount stays at the price of exactly
        // one soldier: at a cost of 50 the player has 50 and can hire one.
        scene->StopRefillMoney();
        scene->SetCurrentCouragePoints(CostOf(kSoldier));
    }
    // The item buttons are refreshed after the points have changed, so they can reflect the new
    // amount.
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->RefreshItemButtons();
    // The closures below hold this Ref and test it, because the controller may be destroyed before
    // the card closes or a button is tapped.
    const engine::Ref<TutorialController> self(this);
    ShowCard("Hello Commander", "You will command our troops to assault against enemy trenches!", "", nullptr,
             0, [self] {
                 TutorialController* tutorial = self.get();
                 GameOverlayWindowCtrl* overlay = Overlay();
                 if (tutorial == nullptr || overlay == nullptr) return;
                 overlay->ShowBottomContainer(true);
                 overlay->ShowTutorialScope(false);
                 overlay->LoadForTutorialSoldiersStep1();
                 // Kept so that the listener can later be taken off this same button, by the next
                 // step or by RemoveListeners.
                 tutorial->_soldierButton = overlay->GetItemButton(kSoldier);
                 if (engine::Button* button = ButtonOf(tutorial->_soldierButton.get())) {
                     tutorial->soldierClick_ = button->onClick().AddListener([self] {
                         if (TutorialController* t = self.get()) t->OnClickSoldierButtonListener();
                     });
                     // The arrow appears only once the listener is on, as that listener is what
                     // hides it and moves the script on.
                     ShowArrow(tutorial->_soldierButton.get(), 0);
                 }
             });
}

// Second step of the intro, on the first tap of the soldier button. It reads the scene's last
// dropped unit, so the tap's own drop has to have happened already.
void TutorialController::OnClickSoldierButtonListener() {
    HideArrow();
    if (engine::Button* button = ButtonOf(_soldierButton.get()); button && soldierClick_)
        button->onClick().RemoveListener(soldierClick_);
    // Reset even without a button, so that no later clean-up uses the old id.
    soldierClick_ = 0;
    SceneController* scene = SceneController::Current();
    // The listener goes on the unit this tap dropped, and comes off that same unit.
    SceneItemBaseCtrl* unit = scene ? scene->lastDroppedUnit.get() : nullptr;
    if (SceneItemWalkHelperCtrl* walker = unit ? unit->WalkHelper.get() : nullptr) {
        const engine::Ref<TutorialController> self(this);
        // Remembered apart from the unit, so the listener comes off the walker it was added to.
        trenchWalker_ = walker;
        trenchReached_ = walker->OnReachedTrench.Add([self](int trench) {
            if (TutorialController* t = self.get()) t->OnFirstUnitReachedTrench(trench);
        });
    }
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->ShowMoneyResourcePanel(true);
    if (scene) {
        // The points go to 0 before the refill starts, so the next soldier has to be paid from
        // newly gathered courage.
        scene->SetCurrentCouragePoints(0);
        scene->StartRefillMoney();
    }
}

void TutorialController::OnFirstUnitReachedTrench(int /*trench*/) {
    // Removed on the first call, so only the first trench the unit reaches counts.
    if (SceneItemWalkHelperCtrl* walker = trenchWalker_.get(); walker && trenchReached_)
        walker->OnReachedTrench.Remove(trenchReached_);
    trenchWalker_.reset();
    trenchReached_ = 0;
    GameOverlayWindowCtrl* overlay = Overlay();
    _trenchActionButton = overlay ? overlay->GetTrenchActionButton(0) : nullptr;
    engine::Button* button = ButtonOf(_trenchActionButton.get());
    // The trench has no button (the unit is not one that runs and hits): the step has nothing to show.
    if (button == nullptr) return;
    const engine::Ref<TutorialController> self(this);
    trenchClick_ = button->onClick().AddListener([self] {
        if (TutorialController* t = self.get()) t->OnClickTrenchActionButtonListener();
    });
    ShowArrow(_trenchActionButton.get(), 90);
}

// Third step: the death listener is added only now, so the courage card cannot come before the
// player has used the trench button.
void TutorialController::OnClickTrenchActionButtonListener() {
    HideArrow();
    if (engine::Button* button = ButtonOf(_trenchActionButton.get()); button && trenchClick_)
        button->onClick().RemoveListener(trenchClick_);
    trenchClick_ = 0;
    SceneItemBaseCtrl* soldier = _soldier.get();
    if (soldier == nullptr) return;
    const engine::Ref<TutorialController> self(this);
    // Added to the enemy dropped at the start of the script, not to the unit the player hired.
    soldierKilled_ = soldier->OnItemKilledEvent.Add([self] {
        if (TutorialController* t = self.get()) t->OnSoldierKilledEvent();
    });
}

void TutorialController::OnSoldierKilledEvent() {
    if (SceneItemBaseCtrl* soldier = _soldier.get(); soldier && soldierKilled_)
        soldier->OnItemKilledEvent.Remove(soldierKilled_);
    soldierKilled_ = 0;
    // Follow-up cards have a coroutine slot of their own, apart from the main script's, and
    // OnMissionUnloaded stops both.
    StopCoroutine(_followUpCoroutine);
    _followUpCoroutine = StartCoroutine(_CourageCard(), "TutorialController._CourageCard");
}

engine::Routine TutorialController::_CourageCard() {
    co_await engine::WaitForSeconds(1);
    GameOverlayWindowCtrl* overlay = Overlay();
    // Without an overlay or panel the target is null, and the card is still requested, so the
    // script can go on.
    engine::GameObject* panel = overlay ? overlay->CourageResourcePanel.get() : nullptr;
    const engine::Ref<TutorialController> self(this);
    ShowCard("Courage Points", "Courage accumulates automatically. \nSpend it to hire units.", "", panel, 180,
             [self] {
                 TutorialController* tutorial = self.get();
                 if (tutorial == nullptr) return;
                 tutorial->DropSoldier(true);
                 tutorial->DropSoldier(true);
                 // The intro counts as played only when this last card closes; a player who leaves
                 // earlier gets it again.
                 MarkPlayed(kIntro);
             });
}

// ---- Drag and drop (117) ----------------------------------------------------------------------------------

engine::Routine TutorialController::_PlayTutorialDragNDrop() {
    // Two targets at half health stand ready for the grenade before the card explains it.
    DropSoldier(true);
    DropSoldier(true);
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        overlay->ShowAll(false);
        overlay->ShowTutorialScope(true);
    }
    co_await engine::WaitForSeconds(1.5f);

    // Sets enough rage for two grenades: at a cost of 30 the player gets 60.
    if (SceneController* scene = SceneController::Current())
        scene->SetCurrentRagePoints(2 * CostOf(kGrenade));
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->RefreshItemButtons();
    const engine::Ref<TutorialController> self(this);
    ShowCard("Drag 'n' Drop", "Try to destroy enemy with granade!", "", nullptr, 0, [self] {
        TutorialController* tutorial = self.get();
        GameOverlayWindowCtrl* overlay = Overlay();
        if (tutorial == nullptr || overlay == nullptr) return;
        overlay->ShowBottomContainer(true);
        overlay->ShowTutorialScope(false);
        overlay->ShowMoneyResourcePanel(true);
        ItemButtonCtrl* granade = overlay->GetItemButton(kGrenade);
        // Stored before the null test, so a missing button also replaces a reference from an
        // earlier run.
        tutorial->_granadeButton = granade;
        if (granade == nullptr) return;
        // One listener serves both the start of a drag and a plain tap, so either way of using the
        // button moves the script on.
        const auto listener = [self] {
            if (TutorialController* t = self.get()) t->OnClickGranadeButtonListener();
        };
        // The two events give separate ids, and both have to be kept to remove the listener again.
        tutorial->granadeDrag_ = granade->OnStartDrag.Add(listener);
        if (engine::Button* button = ButtonOf(granade))
            tutorial->granadeClick_ = button->onClick().AddListener(listener);
        ShowArrow(granade, 0);
    });
}

void TutorialController::OnClickGranadeButtonListener() {
    HideArrow();
    // Both registrations go together: a drag may be followed by a click on the same button, which
    // would run this step twice.
    if (ItemButtonCtrl* granade = _granadeButton.get()) {
        if (engine::Button* button = ButtonOf(granade); button && granadeClick_)
            button->onClick().RemoveListener(granadeClick_);
        if (granadeDrag_) granade->OnStartDrag.Remove(granadeDrag_);
    }
    granadeClick_ = 0;
    granadeDrag_ = 0;
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->ShowRagePointsResourcePanel(true);
    // Marks the time from the first use of the button until OnAfterDragAndDrop.
    dragGranadeStepIsPlaying = true;
}

// Called when the drag has ended; it closes the grenade step and starts the rage card's delay. A
// second call restarts that delay instead of adding another card.
void TutorialController::OnAfterDragAndDrop() {
    dragGranadeStepIsPlaying = false;
    StopCoroutine(_followUpCoroutine);
    _followUpCoroutine = StartCoroutine(_RagePointsCard(), "TutorialController._RagePointsCard");
}

engine::Routine TutorialController::_RagePointsCard() {
    // Leaves two seconds of battle between the drop and the card.
    co_await engine::WaitForSeconds(2);
    GameOverlayWindowCtrl* overlay = Overlay();
    engine::GameObject* panel = overlay ? overlay->RagePointsResourcePanel.get() : nullptr;
    const engine::Ref<TutorialController> self(this);
    ShowCard("Rage Points", "Destroy enemies and gain rage!", "", panel, 180, [self] {
        TutorialController* tutorial = self.get();
        if (tutorial == nullptr) return;
        // Stored before the new wave is dropped. These three soldiers keep their full health,
        // unlike the two at the start.
        MarkPlayed(kDragNDrop);
        for (int i = 0; i < 3; ++i)
            tutorial->DropSoldier(false);
    });
}

// ---- Swipe (118) ------------------------------------------------------------------------------------------

engine::Routine TutorialController::_PlayTutorialSwipe() {
    // No enemy is dropped and no points are changed here; the battle's units come only after the
    // card has closed.
    co_await engine::WaitForSeconds(1.5f);
    const engine::Ref<TutorialController> self(this);
    ShowCard("Swipe", "Swipe the screen to view the whole battlefield!", "swipe_thumb", nullptr, 0, [self] {
        TutorialController* tutorial = self.get();
        if (tutorial == nullptr) return;
        MarkPlayed(kSwipe);
        if (SceneController* scene = SceneController::Current())
            if (StageItemBaseCtrl* stage = scene->stage.get()) stage->InitUnits();
        // Comes before the commander's start, so isTutorialPlaying is already false when
        // OnMissionLoaded runs.
        tutorial->StopTutorial();
        if (AIController* commander = AIController::instance.get()) commander->OnMissionLoaded(false);
    });
}

// ---- Booster (694) ----------------------------------------------------------------------------------------

engine::Routine TutorialController::_PlayTutorialBooster() {
    co_await engine::WaitForSeconds(3);
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        const engine::Ref<TutorialController> self(this);
        for (BoosterPackItemCtrl* tile :
             overlay->gameObject().GetComponentsInChildren<BoosterPackItemCtrl>(true)) {
            // Tiles of other packs get neither listener nor arrow.
            if (tile->GetItemId() != kReinforcementPack) continue;
            engine::Button* button = ButtonOf(tile);
            if (button == nullptr) continue;
            // The tile is stored with its id, as more than one tile may offer this pack and each
            // button gives an id of its own.
            boosterClicks_.push_back({tile, button->onClick().AddListener([self] {
                                          if (TutorialController* t = self.get())
                                              t->OnClickBoosterButtonListener();
                                      })});
            ShowArrow(tile, 180);
        }
    }
    // Outside the overlay test, so the commander starts even when no tile was found. Unlike in the
    // swipe script, isTutorialPlaying is still true at this moment.
    if (AIController* commander = AIController::instance.get()) commander->OnMissionLoaded(true);
}

void TutorialController::OnClickBoosterButtonListener() {
    HideArrow();
    // A tap on one tile ends the step for all of them, so every listener is removed.
    for (BoosterListener& entry : boosterClicks_)
        if (engine::Button* button = ButtonOf(entry.tile.get())) button->onClick().RemoveListener(entry.id);
    boosterClicks_.clear();
    // This script has no closing card; the tap itself counts as having played it, and StopTutorial
    // then lifts the tutorial's rules.
    MarkPlayed(kBooster);
    StopTutorial();
}

// ---- Upgrades (695) ---------------------------------------------------------------------------------------

void TutorialController::PlayTutorialUpgradesStep2() {
    // Shares the slot of the battle scripts, so it replaces one that is still running, but it
    // leaves isTutorialPlaying alone.
    StopCoroutine(_tutorialCoroutine);
    _tutorialCoroutine =
        StartCoroutine(_PlayTutorialUpgradesStep2(), "TutorialController._PlayTutorialUpgradesStep2");
}

engine::Routine TutorialController::_PlayTutorialUpgradesStep2() {
    co_await engine::WaitForSeconds(0.1f);
    // Checked after the short wait, because the window may have been closed or destroyed
    // meanwhile.
    if (TroopsWindowCtrl* troops = TroopsWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(troops))
        troops->PlayUpgradesTutorial();
}

void TutorialController::_PlayTutorialUpgrades() {
    // Asks the same question as the mission check, so this does nothing in the development
    // environment. Playing it does not mark it as played here.
    if (IsTutorialPlayed(kUpgrades)) return;
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->PlayUpgradesTutorial();
}
