#include "ui/TutorialSingleMissionController.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/AIController.hpp"
#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/AnalyticsController.hpp"
#include "store/LocalStore.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"
#include "units/SceneItemWaveGraphHelperCtrl.hpp"
#include "windows/ItemUnlockedWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"

using Panel = TutorialSingleMissionWindowTutorial;

namespace {

SceneController* Scene() {
    return SceneController::Current();
}

GameOverlayWindowCtrl* Overlay() {
    return GameOverlayWindowCtrl::instance.get();
}

UIController* Ui() {
    return UIController::Current();
}

void Track(const char* name) {
    if (AnalyticsController* analytics = AnalyticsController::instance.get()) analytics->Track(name);
}

void Pause(bool paused) {
    if (SceneController* scene = Scene()) scene->Pause(paused);
}

void ShowArrow(engine::GameObject* target, float angle) {
    if (target == nullptr) return;
    if (UIController* ui = Ui()) ui->ShowTutorialArrow(target, angle);
}

void HideArrow() {
    if (UIController* ui = Ui()) ui->HideTutorialArrow();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void OpenPanel(Panel panel) {
    if (UIController* ui = Ui()) ui->ShowTutorialSingleMissionWindow(panel);
}

// The latest panel window is gone or no longer active.
bool PanelClosed() {
    const TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get();
    return !ClosableWindowCtrl::IsActive(window) || window->isClosing;
}

void ClosePanel() {
    if (TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(window) && !window->isClosing)
        window->Close();
}

int OccupiedTrench() {
    const SceneController* scene = Scene();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    return stage ? stage->occuppiedTrench : -1;
}

// A point of the running stage's lane, moved along x; none without a stage or point.
std::optional<engine::Vector3> LanePoint(bool start, float dx) {
    const SceneController* scene = Scene();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
    const engine::GameObject* point =
        lane ? (start ? lane->StartPoint.get() : lane->EndPoint.get()) : nullptr;
    if (point == nullptr) return std::nullopt;
    engine::Vector3 at = point->transform().position();
    at.x += dx;
    return at;
}

void FocusCamera(float dx, float time, float zoom) {
    CameraController* camera = CameraController::instance.get();
    const std::optional<engine::Vector3> start = LanePoint(true, dx);
    if (camera == nullptr || !start) return;
    // The camera keeps its height: only the x of the point is taken.
    const engine::Vector3 at{start->x, camera->transform().position().y, camera->transform().position().z};
    camera->FocusCamera(at, time, zoom);
}

void LockPan(bool locked) {
    if (CameraController* camera = CameraController::instance.get()) camera->_disablePan = locked;
}

// A scripted enemy: 0.4 of its health (truncated), walking, holding every trench it takes.
SceneItemBaseCtrl* DropWeakEnemy(std::optional<engine::Vector3> position) {
    SceneController* scene = Scene();
    if (scene == nullptr) return nullptr;
    // DropEnemy places nothing before the war has started; the step goes on without it.
    SceneItemBaseCtrl* unit = position
                                  ? scene->DropEnemy(TutorialSingleMissionController::kSoldier, *position)
                                  : scene->DropEnemy(TutorialSingleMissionController::kSoldier);
    if (unit == nullptr) return nullptr;
    unit->healthPoints = static_cast<int>(std::trunc(static_cast<float>(unit->healthPoints) * 0.4f));
    if (SceneItemWalkHelperCtrl* walk = unit->WalkHelper.get()) walk->StartWalk();
    if (SceneItemWaveGraphHelperCtrl* waves = unit->WaveGraphHelper.get()) waves->SetOffensiveness(-1);
    return unit;
}

engine::Button* ButtonOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// The first-mission routine's own state, shared with the flag-setting listeners it adds (which stay on
// their buttons and only set a flag).
struct TutorialSingleMissionController::StepState {
    engine::Ref<ItemButtonCtrl> soldierButton;
    engine::Ref<ItemButtonCtrl> grenadeButton;
    // The enemies the current step dropped, each with the instance id of the life it was dropped in.
    struct Enemy {
        engine::Ref<SceneItemBaseCtrl> unit;
        std::string instanceId;
    };
    std::vector<Enemy> enemies;
    bool soldierButtonClicked = false;
    bool clickedOnBlocker = false;
    bool moveButtonClicked = false;
    bool grenadeButtonClicked = false;

    // The first enemy of the step is down (or gone: a pooled unit given to another life counts as down).
    bool FirstEnemyDown() const {
        if (enemies.empty()) return true;
        const SceneItemBaseCtrl* unit = enemies.front().unit.get();
        return unit == nullptr || unit->instanceId != enemies.front().instanceId || unit->healthPoints <= 0;
    }
    void Add(SceneItemBaseCtrl* unit) {
        if (unit) enemies.push_back({unit, unit->instanceId});
    }
};

void TutorialSingleMissionController::Awake() {
    instance = this;
}

void TutorialSingleMissionController::OnDestroy() {
    engine::Timer::Cancel(_boosterTimer);
    if (instance.get() == this) instance.reset();
}

void TutorialSingleMissionController::OnMissionLoaded() {
    if (!Config::singleMissionTutorial) return;
    const SceneController* scene = Scene();
    if (scene == nullptr) return;
    if (scene->currentMission == 1) StartInitialTutorial();
    const Items* items = Items::instance;
    if (items == nullptr) return;
    for (const int pack : kBoosterPacks) {
        const auto record = items->GetBoosterPackItem(pack);
        if (record && record->unlockMission == scene->currentMission) {
            StartBoosterTutorial();
            break;
        }
    }
}

void TutorialSingleMissionController::StartInitialTutorial() {
    // A new start replaces a routine still waiting from an earlier one.
    StopCoroutine(_initialCoroutine);
    _atEndScreen = false;
    _initialCoroutine = StartCoroutine(_TutorialStep1(std::make_shared<StepState>()),
                                       "TutorialSingleMissionController._TutorialStep1");
}

void TutorialSingleMissionController::StartBoosterTutorial() {
    engine::Timer::Cancel(_boosterTimer);
    const engine::Ref<TutorialSingleMissionController> self(this);
    _boosterTimer = engine::Timer::Register(
        1,
        [self] {
            TutorialSingleMissionController* tutorial = self.get();
            const SceneController* scene = Scene();
            if (tutorial == nullptr || scene == nullptr || !scene->warStarted) return;
            tutorial->StopCoroutine(tutorial->_tutorialCoroutine);
            tutorial->_tutorialCoroutine =
                tutorial->StartCoroutine(tutorial->_PlayTutorialBoosterStep1(),
                                         "TutorialSingleMissionController._PlayTutorialBoosterStep1");
        },
        nullptr, false, false, &gameObject());
}

void TutorialSingleMissionController::OnReachedNewMission() {
    const Items* items = Items::instance;
    const SceneController* scene = Scene();
    LocalStore* store = LocalStore::instance;
    if (items == nullptr || scene == nullptr || store == nullptr) return;
    const auto market = items->GetMarketItem(kBoosterMarket);
    if (!market) return;
    for (const int id : market->GetItems()) {
        const auto pack = items->GetBoosterPackItem(id);
        if (pack && pack->unlockMission == scene->currentMission + 1) {
            store->SetData(kBoosterTutorialKey, id);
            return;
        }
    }
}

void TutorialSingleMissionController::OnMissionUnloaded() {
    const bool initialRan = _initialCoroutine.running();
    // On the end screen the routine holds nothing of the battle any more: it ends by itself once the
    // result window goes (the result's OK closes it and unloads the battle together).
    if (!(initialRan && _atEndScreen)) {
        StopCoroutine(_initialCoroutine);
        isTutorialPlaying = false;
        _atEndScreen = false;
    }
    StopCoroutine(_tutorialCoroutine);
    engine::Timer::Cancel(_boosterTimer);
    if (BlockerCtrl* blocker = _blocker.get()) engine::Destroy(&blocker->gameObject());
    _blocker.reset();
    if (_liftedPanel)
        if (WindowController* host = WindowController::instance.get()) host->HideOverlay();
    _liftedPanel = false;
    if (_panLocked) LockPan(false);
    _panLocked = false;
    HideArrow();
    if (initialRan && !_atEndScreen) ClosePanel();
}

void TutorialSingleMissionController::LiftCounter(engine::GameObject* panel) {
    if (panel == nullptr) return;
    panel->SetActive(true);
    if (WindowController* host = WindowController::instance.get()) {
        host->ShowInOverlay(panel, false);
        _liftedPanel = true;
    }
    ShowArrow(panel, 180);
}

void TutorialSingleMissionController::DropCounter() {
    HideArrow();
    if (WindowController* host = WindowController::instance.get()) host->HideOverlay();
    _liftedPanel = false;
    _blocker.reset();
    Pause(false);
    ClosePanel();
}

void TutorialSingleMissionController::AddBlocker(const std::shared_ptr<StepState>& state) {
    state->clickedOnBlocker = false;
    UIController* ui = Ui();
    if (ui == nullptr) return;
    std::weak_ptr<StepState> weak = state;
    _blocker = ui->AddBlocker(&ui->gameObject(), [weak] {
        if (auto s = weak.lock()) s->clickedOnBlocker = true;
    });
    // Without a blocker nothing could be tapped to go on: the step goes on at once.
    if (!_blocker) state->clickedOnBlocker = true;
}

engine::Routine TutorialSingleMissionController::_TutorialStep1(std::shared_ptr<StepState> s) {
    using engine::WaitForSeconds;
    using engine::WaitUntil;
    const std::weak_ptr<StepState> weak = s;
    // The waits below see the state through a plain pointer (the routine's own `s` keeps it alive): a
    // temporary in a co_await expression should own nothing.
    StepState* const st = s.get();

    // 0: the counters and both buttons hidden, the pan locked.
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        SetShown(overlay->CourageResourcePanel.get(), false);
        SetShown(overlay->RagePointsResourcePanel.get(), false);
        s->soldierButton = overlay->GetItemButton(kSoldier);
        s->grenadeButton = overlay->GetItemButton(kGrenade);
    }
    isTutorialPlaying = true;
    SetShown(s->soldierButton.get(), false);
    SetShown(s->grenadeButton.get(), false);
    LockPan(true);
    _panLocked = true;
    co_await WaitForSeconds(1);

    // 1: the camera near the player's end, close up; the welcome.
    FocusCamera(4, 1, 1.7f);
    OpenPanel(Panel::WELCOME_MESSAGE);
    co_await WaitForSeconds(2);

    // 2.
    co_await WaitUntil(PanelClosed);

    // 3: one weak enemy ten units before the lane's end.
    Track("SINGLE_TUTORIAL_WELCOME_MESSAGE");
    s->enemies.clear();
    s->Add(DropWeakEnemy(LanePoint(false, -10)));
    co_await WaitForSeconds(2);

    // 4: the soldier button with the arrow.
    SetShown(s->soldierButton.get(), true);
    s->soldierButtonClicked = false;
    if (engine::Button* button = ButtonOf(s->soldierButton.get())) {
        button->onClick().AddListener([weak] {
            if (auto state = weak.lock()) state->soldierButtonClicked = true;
        });
        ShowArrow(&s->soldierButton->gameObject(), 0);
    }
    co_await WaitUntil([st] { return st->soldierButtonClicked; });

    // 5.
    Track("NEW_TUTORIAL_CLICK_FIRST_TROOPS");
    HideArrow();
    co_await WaitForSeconds(2);

    // 6, 7.
    co_await WaitUntil([st] { return st->FirstEnemyDown(); });
    co_await WaitForSeconds(1);

    // 8: well done, paused.
    OpenPanel(Panel::GREAT_JOB_MESSAGE);
    Pause(true);
    co_await WaitUntil(PanelClosed);

    // 9: the courage counter lifted above the panel, a blocker to tap away. The pause comes first, so
    // the zoom runs on real time and ends while the battle stands.
    Track("NEW_TUTORIAL_CLICK_AFTER_SECOND_DIALOGUE");
    Pause(true);
    if (CameraController* camera = CameraController::instance.get()) camera->ZoomCameraToDefault(2);
    if (GameOverlayWindowCtrl* overlay = Overlay()) LiftCounter(overlay->CourageResourcePanel.get());
    AddBlocker(s);
    OpenPanel(Panel::COURAGE_POINTS_MESSAGE);
    co_await WaitUntil([st] { return st->clickedOnBlocker; });

    // 10.
    DropCounter();
    co_await WaitUntil([] { return OccupiedTrench() == 0; });

    // 11 to 13.
    if (GameOverlayWindowCtrl* overlay = Overlay())
        SetShown(overlay->TrenchActionButtonsContainer.get(), false);
    co_await WaitForSeconds(0.5f);
    co_await WaitForSeconds(1.5f);
    LockPan(false);
    _panLocked = false;
    co_await WaitForSeconds(0.5f);

    // 14.
    OpenPanel(Panel::SWIPE);
    co_await WaitUntil(PanelClosed);

    // 15.
    Track("NEW_TUTORIAL_CLICK_AFTER_SWIPE_DIALOGUE");
    s->moveButtonClicked = false;
    co_await WaitForSeconds(3);

    // 16 (and 25, 27): the trench's button with the arrow.
    const auto pointAtTrench = [weak](int trench) {
        GameOverlayWindowCtrl* overlay = Overlay();
        if (overlay == nullptr) return;
        TrenchActionButtonCtrl* move = overlay->GetTrenchActionButton(trench);
        if (engine::Button* button = ButtonOf(move)) {
            button->onClick().AddListener([weak] {
                if (auto state = weak.lock()) state->moveButtonClicked = true;
            });
            ShowArrow(&move->gameObject(), 0);
        }
    };
    if (GameOverlayWindowCtrl* overlay = Overlay())
        SetShown(overlay->TrenchActionButtonsContainer.get(), true);
    pointAtTrench(0);
    co_await WaitUntil([st] { return st->moveButtonClicked; });

    // 17: three weak enemies from the lane's end.
    HideArrow();
    s->enemies.clear();
    for (int i = 0; i < 3; ++i)
        s->Add(DropWeakEnemy(std::nullopt));
    if (GameOverlayWindowCtrl* overlay = Overlay())
        SetShown(overlay->TrenchActionButtonsContainer.get(), false);
    co_await WaitUntil([] { return OccupiedTrench() == 1; });

    // 18.
    Track("SINGLE_TUTORIAL_FIRST_TROOP_MARCH");
    co_await WaitForSeconds(2);

    // 19: the camera over the enemies, five rage points (no cap), the grenade; paused first, so the
    // camera's move runs on real time.
    LockPan(true);
    _panLocked = true;
    Pause(true);
    FocusCamera(11.7f, 2, -1);
    if (SceneController* scene = Scene()) scene->SetCurrentRagePoints(scene->currentRagePoints() + 5);
    SetShown(s->grenadeButton.get(), true);
    OpenPanel(Panel::GRENADE_MESSAGE);
    co_await WaitUntil(PanelClosed);

    // 20: still paused, the drag hint without its background, so the grenade button takes the drag.
    s->grenadeButtonClicked = false;
    if (ItemButtonCtrl* grenade = s->grenadeButton.get())
        grenade->OnStartDrag.Add([weak] {
            if (auto state = weak.lock()) state->grenadeButtonClicked = true;
        });
    OpenPanel(Panel::GRENADE_DRAG);
    if (TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get())
        window->HideBG();
    Pause(true);
    co_await WaitUntil([st] { return st->grenadeButtonClicked; });

    // 21: the panel closed (the battle resumes) until the grenade has been dropped.
    ClosePanel();
    Pause(false);
    LockPan(false);
    _panLocked = false;
    Track("SINGLE_TUTORIAL_MORTAR_CLICK");
    co_await WaitUntil([] {
        const SceneController* scene = Scene();
        return scene == nullptr || scene->_readyDropUnit == -1;
    });

    // 22, 23: the rage counter, as the courage one.
    co_await WaitForSeconds(2);
    Pause(true);
    if (GameOverlayWindowCtrl* overlay = Overlay()) LiftCounter(overlay->RagePointsResourcePanel.get());
    AddBlocker(s);
    OpenPanel(Panel::RAGE_POINTS_MESSAGE);
    co_await WaitUntil([st] { return st->clickedOnBlocker; });

    // 24.
    DropCounter();
    co_await WaitForSeconds(2);

    // 25, 26: the second trench's button.
    s->moveButtonClicked = false;
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        SetShown(overlay->TrenchActionButtonsContainer.get(), true);
        overlay->OnUpdateScenePan();
    }
    pointAtTrench(1);
    co_await WaitUntil([st] { return st->moveButtonClicked; });
    HideArrow();
    Track("SINGLE_TUTORIAL_SECOND_TROOP_MARCH");
    co_await WaitUntil([] { return OccupiedTrench() == 2; });

    // 27, 28: the third trench's button.
    s->moveButtonClicked = false;
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        SetShown(overlay->TrenchActionButtonsContainer.get(), true);
        overlay->OnUpdateScenePan();
    }
    pointAtTrench(2);
    co_await WaitUntil([st] { return st->moveButtonClicked; });
    HideArrow();
    Track("SINGLE_TUTORIAL_THIRD_TROOP_MARCH");
    co_await WaitUntil([] { return ClosableWindowCtrl::IsActive(ResultWindowCtrl::instance.get()); });

    // 29, 30: the result window's OK (which also unloads the battle) ends the tutorial.
    _atEndScreen = true;
    co_await WaitUntil([] { return !ClosableWindowCtrl::IsActive(ResultWindowCtrl::instance.get()); });
    Track("SINGLE_TUTORIAL_END_SCREEN_OK");
    isTutorialPlaying = false;
    _atEndScreen = false;
}

engine::Routine TutorialSingleMissionController::_PlayTutorialBoosterStep1() {
    using engine::WaitForSeconds;
    using engine::WaitUntil;
    co_await WaitForSeconds(1);

    LocalStore* store = LocalStore::instance;
    const int boosterId = store ? store->GetDataInt(kBoosterTutorialKey, -1) : -1;
    const Items* items = Items::instance;
    const auto pack = items && boosterId != -1 ? items->GetBoosterPackItem(boosterId) : nullptr;
    if (!pack) co_return;

    auto windowClosed = std::make_shared<bool>(false);
    if (UIController* ui = Ui())
        ui->ShowItemUnlockedWindow("Booster Unlocked!", pack->description, pack->name, pack->spriteName);
    ItemUnlockedWindowCtrl* dialog = ItemUnlockedWindowCtrl::instance.get();
    if (dialog == nullptr) co_return;
    dialog->OnClose.Add([windowClosed] { *windowClosed = true; });
    const bool* closed = windowClosed.get();
    co_await WaitUntil([closed] { return *closed; });
    // Shown once: the key does not bring the dialog back on the next start of an unlock mission.
    if (LocalStore* now = LocalStore::instance) now->SetData(kBoosterTutorialKey, -1);
    co_await WaitForSeconds(1);

    auto boosterClicked = std::make_shared<bool>(false);
    if (boosterId != kReinforcementPack) co_return;
    if (GameOverlayWindowCtrl* overlay = Overlay()) {
        SetShown(overlay->BoosterPacksPanel.get(), true);
        const std::function<void()> listener = [boosterClicked] { *boosterClicked = true; };
        for (BoosterPackItemCtrl* tile :
             overlay->gameObject().GetComponentsInChildren<BoosterPackItemCtrl>(true)) {
            if (tile->GetItemId() != kReinforcementPack) continue;
            if (engine::Button* button = ButtonOf(tile)) button->onClick().AddListener(listener);
            ShowArrow(&tile->gameObject(), 180);
        }
    }
    for (const int unit : {kSecondEnemy, kSecondEnemy, kSoldier, kSoldier, kSoldier})
        if (SceneController* scene = Scene()) scene->DropEnemy(unit);
    if (LocalStore* now = LocalStore::instance) now->SetData(kBoosterTutorialKey, -1);
    if (AIController* commander = AIController::instance.get()) commander->OnMissionLoaded(true);
    const bool* clicked = boosterClicked.get();
    co_await WaitUntil([clicked] { return *clicked; });
    HideArrow();
}
