/*
 * Runs the battle's overlay: it builds the template, shows and hides its parts as the battle
 * changes state, and turns taps into calls on the battle. SetOptions prepares a fresh opening and
 * OnMissionLoaded clears what the last mission left; after that Update keeps the counters, the
 * range circle and the ad cool-down current. Markers tied to the field are kept as world points or
 * units and converted into MiddleContainer's coordinates, again on each camera pan. Taps on cards
 * go to OverlayDeploy, which does the arming and dropping. Parts are held as references that may
 * be empty, and the helpers below accept that.
 */
#include "ui/overlay/GameOverlayWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "battle/AIController.hpp"
#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "services/AdController.hpp"
#include "store/LocalStore.hpp"
#include "ui/BossHealthComponentCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/BoosterPackItemButtonCtrl.hpp"
#include "ui/overlay/DialogueBubbleCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/MoneyBonusTapPoint.hpp"
#include "ui/overlay/OverlayDeploy.hpp"
#include "ui/overlay/OverlayPlacement.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "windows/JoinedUserComponentCtrl.hpp"

namespace {

// Item ids: the first is the card added after the deck, the second supplies the radius of the
// artillery circle, the third is the one card left visible in the tutorial's soldier step.
constexpr int kGasMask = 68;
constexpr int kArtillery = 76;
constexpr int kTutorialSoldier = 56;
// The unit buttons' row: card width and the gap between cards, in canvas units.
constexpr float kButtonWidth = 150;
constexpr float kButtonGap = 14;

// Gives null for a missing object, so callers can test one pointer for both the part and its
// rectangle.
engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? &engine::RectTransform::Ensure(*o) : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
// Reads the object's own flag only. A part under a hidden parent still counts as shown here.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// The enemy commander's own wallet gains as much as the offer's fixed share, once it has one.
template <class A>
void GiveCommanderCourage(A& commander, int amount) {
    // The requires test picks the branch at compile time, so a commander type without this member
    // still compiles and gains nothing. That works only while A is a template parameter; with a
    // concrete type the missing member would be an error.
    if constexpr (requires { commander.currentCouragePoints += amount; })
        commander.currentCouragePoints += amount;
}

// No tutorial controller counts as no tutorial playing.
bool TutorialPlays() {
    const TutorialController* tutorial = TutorialController::instance.get();
    return tutorial && tutorial->isTutorialPlaying;
}

}  // namespace

void GameOverlayWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
    // Packs bought or won during the battle show on the booster panel at once.
    if (LocalStore* store = LocalStore::instance) {
        // The callback goes through a Ref, and passing this as the owner is what lets OnDestroy
        // remove it with RemoveOwner.
        engine::Ref<GameOverlayWindowCtrl> self(this);
        store->OnAddBoosterCountEvent.Add(
            [self](int) {
                if (GameOverlayWindowCtrl* o = self.get()) o->LoadBoosterPackButtons();
            },
            this);
    }
}

void GameOverlayWindowCtrl::OnDestroy() {
    // Close may already have removed the pan listener; panListening_ keeps the handle from being
    // removed a second time.
    if (CameraController* camera = CameraController::instance.get(); camera && panListening_)
        camera->OnUpdateScenePan.Remove(panListener_);
    panListening_ = false;
    if (LocalStore* store = LocalStore::instance) store->OnAddBoosterCountEvent.RemoveOwner(this);
    // Cleared only if it still points here, because a newer overlay's Awake may have taken the
    // place already.
    if (instance.get() == this) instance.reset();
    ClosableWindowCtrl::OnDestroy();
}

void GameOverlayWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    ClosableWindowCtrl::SetOptions(std::move(options));
    const SceneController* scene = SceneController::Current();
    // Without a scene this is false, so the overlay opens in its single-player form, with the
    // pause button and without the name plates.
    const bool versus = scene && scene->isOnMultiplayerMode;
    SetShown(PauseButton, !versus);
    SetShown(MultiplayerComponents, versus);
    SetShown(RealPlayerIndicator, false);
    // The indicator was hidden just above, so a missing match or one that is not online leaves it
    // off. Names fall back to an empty string when a player is not known.
    if (const MultiplayerController* match = MultiplayerController::instance.get(); versus && match) {
        if (JoinedUserComponentCtrl* you = UserComponent.get())
            you->SetName(match->player ? match->player->nickname : "");
        if (JoinedUserComponentCtrl* them = EnemyComponent.get())
            them->SetName(match->opponent ? match->opponent->nickname : "");
        SetShown(RealPlayerIndicator, match->mode == Data::MultiplayerMode::ONLINE);
    }
    LoadItemButtons();
    LoadBoosterPackButtons();
    // One listener however often the overlay opens without closing in between.
    if (CameraController* camera = CameraController::instance.get()) {
        if (panListening_) camera->OnUpdateScenePan.Remove(panListener_);
        engine::Ref<GameOverlayWindowCtrl> self(this);
        // Removed again by Close or OnDestroy, whichever runs first.
        panListener_ = camera->OnUpdateScenePan.Add([self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->OnUpdateScenePan();
        });
        panListening_ = true;
    }
    SetShown(FinishButton, Config::env == Data::ENVIRONMENT::DEVELOPMENT);
    // The wave-graph editor's door, in a battle whose wave-graph player is in editing mode.
    const WaveGraphPlayerController* waves = WaveGraphPlayerController::instance.get();
    SetShown(EditorButton, waves != nullptr && waves->editor);
    if (BossHealthComponentCtrl* bar = BossHealthComponent.get())
        bar->gameObject().SetActive(scene && scene->currentMissionType == Data::MissionType::BOSSES);
    SetShown(BossScope, false);
    SetShown(SpecialItemModeExitButton, false);
    // Marks both counters as not yet written, so the refresh below writes the texts even when the
    // counts are 0.
    shownCourage_ = shownRage_ = -1;
    RefreshCounters();
}

void GameOverlayWindowCtrl::LoadItemButtons() {
    // The row is rebuilt from nothing, so a deck changed between battles is picked up. The list
    // and the mask reference are cleared with the objects, before the early return for a missing
    // bar.
    for (const auto& button : _itemButtons)
        if (ItemButtonCtrl* b = button.get()) engine::Destroy(&b->gameObject());
    _itemButtons.clear();
    buttonMask.reset();
    engine::RectTransform* bar = RectOf(BottomContainer);
    if (!bar) return;
    std::vector<int> ids = LocalStore::instance ? LocalStore::instance->GetDeck() : std::vector<int>{};
    // Added even to an empty deck, which keeps ids.size() - 1 below from wrapping around.
    ids.push_back(kGasMask);
    // The deck's cards are centred; the gas mask's card, shown only during gas attacks, comes after them.
    const float deckCount = static_cast<float>(ids.size() - 1);
    // Five deck cards take 5 * 150 + 4 * 14 = 806 units, so their centres lie at -328, -164, 0,
    // 164 and 328, and the mask's card at 492. The max keeps an empty deck from counting a
    // negative gap.
    const float rowWidth = deckCount * kButtonWidth + std::max(0.0f, deckCount - 1) * kButtonGap;
    float x = -rowWidth / 2 + kButtonWidth / 2;
    for (const int id : ids) {
        engine::GameObject* object = engine::Instantiate(ItemButtonCtrl::TemplateName, BottomContainer.get());
        ItemButtonCtrl* button = object ? object->GetComponent<ItemButtonCtrl>() : nullptr;
        // Skipped before x moves on, so a card that could not be made leaves no hole in the row.
        if (!button) continue;
        engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
        rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 18}, rect.sizeDelta());
        x += kButtonWidth + kButtonGap;
        // The id has to be in place before Init, which takes no argument to tell it which item the
        // card is for.
        button->itemId = id;
        button->Init();
        _itemButtons.emplace_back(button);
        if (id == kGasMask) buttonMask = button;
        // Clears the item's "new" mark once its card is in the row; for the gas mask the key is
        // "is_new_item_68".
        if (LocalStore::instance) LocalStore::instance->SetData("is_new_item_" + std::to_string(id), 0);
    }
}

void GameOverlayWindowCtrl::OnMissionLoaded() {
    SetShown(RagePointsResourcePanel, true);
    // Trench buttons are keyed by trench index, and the same indices come back in the next
    // mission, so old ones would stop ShowTrenchActionButton from making new ones.
    for (const auto& [trench, button] : _trenchActionButtons)
        if (TrenchActionButtonCtrl* b = button.get()) engine::Destroy(&b->gameObject());
    _trenchActionButtons.clear();
    // Used as a reset: it brings the card row back and hides the cancel button, the range circle
    // and the target marker, whether or not an aiming mode was on.
    OnExitArtilleryMode();
    SetShown(TargetItem, false);
    InitBoosterPackButtons();
    SetShown(TimeoutCatastropheOverlay, false);
}

void GameOverlayWindowCtrl::Close() {
    // Done before the early return, so the camera stops calling here even if the window is already
    // closing or inactive.
    if (CameraController* camera = CameraController::instance.get(); camera && panListening_)
        camera->OnUpdateScenePan.Remove(panListener_);
    panListening_ = false;
    if (isClosing || !gameObject().activeSelf()) return;
    ClosableWindowCtrl::Close();
}

void GameOverlayWindowCtrl::RefreshItemButtons() {
    const SceneController* scene = SceneController::Current();
    if (!scene || !scene->warStarted) return;
    // The mask's card appears while either side's gas attack is on and goes once the player's mask
    // is activated.
    if (ItemButtonCtrl* mask = buttonMask.get())
        mask->gameObject().SetActive((scene->isGasAttackEnemy || scene->isGasAttackUser) &&
                                     !scene->isMaskActivatedUser);
    for (const auto& button : _itemButtons)
        if (ItemButtonCtrl* b = button.get()) b->RefreshState();
    SetShown(SniperUserIndicator, scene->userSniperPresence);
    SetShown(SniperEnemyIndicator, scene->enemySniperPresence);
}

// The card passed as filter gets true and the others false. With a null filter no card matches, so
// the whole row is switched off.
void GameOverlayWindowCtrl::DeactivateAllItemButtons(const ItemButtonCtrl* filter) {
    for (const auto& button : _itemButtons)
        if (ItemButtonCtrl* b = button.get()) b->ChangeState(b == filter);
}

ItemButtonCtrl* GameOverlayWindowCtrl::GetItemButton(int id) const {
    for (const auto& button : _itemButtons)
        if (ItemButtonCtrl* b = button.get(); b && b->itemId == id) return b;
    return nullptr;
}

std::optional<float> GameOverlayWindowCtrl::DragRangeDiameterFor(int itemId, int targetWidth) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(itemId) : nullptr;
    // No value means that no circle is drawn: the item is unknown, or its range is not measured
    // from the front unit.
    if (!record || !record->dragRangeFromFrontUnit) return std::nullopt;
    return OverlayPlacement::DragRangeDiameter(record->radius, TutorialPlays(), targetWidth);
}

void GameOverlayWindowCtrl::ReadyDragAndDropUnit(int itemId) {
    engine::RectTransform* circle = RectOf(RangeCircle);
    if (!circle) return;
    // An id of -1 means nothing is armed, and the circle is hidden just as for an item without a
    // range.
    const std::optional<float> d = itemId == -1 ? std::nullopt : DragRangeDiameterFor(itemId, TargetWidth());
    circle->gameObject().SetActive(d.has_value());
    if (d) {
        circle->SetSizeDelta({*d, *d});
        PlaceRangeCircle();
    }
}

void GameOverlayWindowCtrl::ShowTargetItem(bool isTrue, engine::Vector3 targettedPosition,
                                           bool allowedTargetItemPosition) {
    // Held against the ground height only when that height is known; otherwise the given point is
    // used as it came.
    if (const std::optional<float> ground = OverlayDeploy::GroundY())
        targettedPosition.y = OverlayPlacement::ClampTargetY(targettedPosition.y, *ground);
    // Kept as a world point, so that a camera pan can place the marker again without a new call
    // from outside.
    _targetItemTargettedPosition = targettedPosition;
    // Has to come before PlaceTargetItem, which does nothing while the marker is hidden.
    SetShown(TargetItem, isTrue);
    if (engine::UIImage* image = TargetItemImage.get())
        image->SetColor(OverlayPlacement::TargetTint(allowedTargetItemPosition));
    PlaceTargetItem();
}

void GameOverlayWindowCtrl::OnArtilleryMode() {
    // The card row and the cancel button trade places. This happens before the circle is looked
    // up, so aiming can still be left when the template has no circle.
    SetShown(BottomContainer, false);
    SetShown(SpecialItemModeExitButton, true);
    engine::RectTransform* circle = RectOf(RangeCircle);
    if (!circle) return;
    const Items* items = Items::instance;
    const auto artillery = items ? items->GetSceneItemById(kArtillery) : nullptr;
    const float d =
        OverlayPlacement::ArtilleryRangeDiameter(artillery ? artillery->radius : 0, TargetWidth());
    circle->SetSizeDelta({d, d});
    circle->gameObject().SetActive(true);
    // Centres on the officer only if the scene's isOnArtilleryMode is already set when this runs;
    // before that it would take the front unit. Update leaves the circle alone in this mode, so
    // later moves come from camera pans.
    PlaceRangeCircle();
}

void GameOverlayWindowCtrl::OnExitArtilleryMode() {
    SetShown(BottomContainer, true);
    SetShown(SpecialItemModeExitButton, false);
    SetShown(RangeCircle, false);
    SetShown(TargetItem, false);
}

// Like artillery mode but without a range circle, so leaving it has no circle to hide.
void GameOverlayWindowCtrl::OnAircraftMode() {
    SetShown(BottomContainer, false);
    SetShown(SpecialItemModeExitButton, true);
}

void GameOverlayWindowCtrl::OnExitAircraftMode() {
    SetShown(BottomContainer, true);
    SetShown(SpecialItemModeExitButton, false);
    SetShown(TargetItem, false);
}

void GameOverlayWindowCtrl::ShowBossScope() {
    SetShown(BossScope, true);
    // An earlier timer is dropped so that a repeated call gets its full time: shown at 0 s and
    // again at 3 s, the frame goes at 7 s, not at 4 s.
    engine::Timer::Cancel(bossScopeTimer);
    engine::Ref<GameOverlayWindowCtrl> self(this);
    bossScopeTimer = engine::Timer::Register(4.0f, [self] {
        if (GameOverlayWindowCtrl* o = self.get()) o->ShowBossScope(false);
    });
}

// Sets the frame directly and starts no timer, so one shown this way stays until something hides
// it.
void GameOverlayWindowCtrl::ShowBossScope(bool shown) {
    SetShown(BossScope, shown);
}
void GameOverlayWindowCtrl::ShowTutorialScope(bool shown) {
    SetShown(TutorialScope, shown);
}
void GameOverlayWindowCtrl::OnTimeout() {
    SetShown(TimeoutCatastropheOverlay, true);
}

void GameOverlayWindowCtrl::ShowDialogue(SceneItemBaseCtrl& unit) {
    // Made under the middle layer because the bubble places itself in that layer's coordinates.
    engine::GameObject* made =
        engine::Instantiate(DialogueComponentCtrl::kTemplate, MiddleContainer.get(), true);
    if (DialogueComponentCtrl* bubble = made ? made->GetComponent<DialogueComponentCtrl>() : nullptr)
        bubble->SetData(unit);
}

MoneyBonusItemTapPointCtrl* GameOverlayWindowCtrl::CreateMoneyBonusItemTapPoint(SceneItemBaseCtrl& parent) {
    engine::GameObject* made =
        engine::Instantiate(MoneyBonusItemTapPointCtrl::kTemplate, MiddleContainer.get(), true);
    MoneyBonusItemTapPointCtrl* point = made ? made->GetComponent<MoneyBonusItemTapPointCtrl>() : nullptr;
    // The caller gets null when the template or its component is missing, and has to check for it.
    if (point) point->SetData(parent);
    return point;
}

// Covers the two counters, the pause button and the card row. The scopes, the sniper signs and the
// cancel button keep their state.
void GameOverlayWindowCtrl::ShowAll(bool shown) {
    SetShown(CourageResourcePanel, shown);
    SetShown(RagePointsResourcePanel, shown);
    SetShown(PauseButton, shown);
    SetShown(BottomContainer, shown);
}
void GameOverlayWindowCtrl::ShowBottomContainer(bool shown) {
    SetShown(BottomContainer, shown);
}
void GameOverlayWindowCtrl::ShowMoneyResourcePanel(bool shown) {
    SetShown(CourageResourcePanel, shown);
}
void GameOverlayWindowCtrl::ShowRagePointsResourcePanel(bool shown) {
    SetShown(RagePointsResourcePanel, shown);
}

void GameOverlayWindowCtrl::LoadForTutorialSoldiersStep1() {
    // The other cards are hidden, not destroyed, so they stay in _itemButtons and GetItemButton
    // still finds them.
    for (const auto& button : _itemButtons)
        if (ItemButtonCtrl* b = button.get()) b->gameObject().SetActive(b->itemId == kTutorialSoldier);
}

void GameOverlayWindowCtrl::ShowTrenchActionButton(int trenchIndex) {
    // One live button per trench: a repeated call changes nothing. If the stored button was
    // destroyed elsewhere, the lookup gives null and a new one takes its entry.
    if (GetTrenchActionButton(trenchIndex) != nullptr) return;
    engine::GameObject* parent =
        TrenchActionButtonsContainer ? TrenchActionButtonsContainer.get() : MiddleContainer.get();
    if (parent == nullptr) return;
    engine::GameObject* object = engine::Instantiate(TrenchActionButtonCtrl::TemplateName, parent, true);
    TrenchActionButtonCtrl* button = object ? object->GetComponent<TrenchActionButtonCtrl>() : nullptr;
    if (button == nullptr) return;
    // Entered in the map before the placement below, which walks the map and would otherwise miss
    // the new button.
    _trenchActionButtons[trenchIndex] = button;
    button->trenchIndex = trenchIndex;
    button->Init();
    ResetTrenchActionButtonPositions();
}

void GameOverlayWindowCtrl::HideTrenchActionButton(int trenchIndex) {
    const auto it = _trenchActionButtons.find(trenchIndex);
    if (it == _trenchActionButtons.end()) return;
    // The entry is erased even when the button itself is already gone; an unknown index is
    // ignored.
    if (TrenchActionButtonCtrl* button = it->second.get()) engine::Destroy(&button->gameObject());
    _trenchActionButtons.erase(it);
}

TrenchActionButtonCtrl* GameOverlayWindowCtrl::GetTrenchActionButton(int trenchIndex) const {
    const auto it = _trenchActionButtons.find(trenchIndex);
    return it == _trenchActionButtons.end() ? nullptr : it->second.get();
}

void GameOverlayWindowCtrl::OnClickTrenchActionButton(int trenchIndex) {
    if (SceneController* scene = SceneController::Current()) scene->OpenTrench(trenchIndex);
    // The button goes whether or not there was a scene to open the trench in.
    HideTrenchActionButton(trenchIndex);
}

void GameOverlayWindowCtrl::ResetTrenchActionButtonPositions() {
    const SceneController* scene = SceneController::Current();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
    // Positions are worked out for MiddleContainer although the buttons may sit in their own
    // container. The two agree because the template stretches that container over the whole layer
    // with the same corner pivot.
    const engine::RectTransform* layer = RectOf(MiddleContainer);
    if (!lane || !layer) return;
    for (const auto& [trench, ref] : _trenchActionButtons) {
        TrenchActionButtonCtrl* button = ref.get();
        // The map's keys index the lane's trench list, so each is checked against it first; with
        // four trenches only 0 to 3 pass.
        if (button == nullptr || trench < 0 || trench >= static_cast<int>(lane->Trenches.size())) continue;
        const engine::GameObject* point = lane->Trenches[static_cast<std::size_t>(trench)].get();
        engine::Vector2 local;
        // A trench that cannot be mapped to the layer leaves its button at its last place and does
        // not stop the others.
        if (!point || !OverlayPlacement::WorldToLayer(engine::Camera::main(), *layer,
                                                      point->transform().position(), local))
            continue;
        // Both the scale and the adjusted x are computed from the unadjusted local.x.
        button->SetInnerScale(OverlayPlacement::TrenchButtonScale(local.x));
        button->SetPosition(OverlayPlacement::TrenchButtonX(local.x, LayerWidth()), local.y);
    }
}

void GameOverlayWindowCtrl::OnUpdateScenePan() {
    const SceneController* scene = SceneController::Current();
    if (!scene || !scene->stage) return;
    ResetTrenchActionButtonPositions();
    PlaceTargetItem();
    // Tested here because PlaceRangeCircle, unlike PlaceTargetItem, does not check whether its
    // part is visible.
    if (Shown(RangeCircle)) PlaceRangeCircle();
}

void GameOverlayWindowCtrl::OnClickItemButton(ItemButtonCtrl& button) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(button.itemId) : nullptr;
    // A unit at its maximum is not armed: the drop is refused with the battle's message at once.
    if (record && record->dragAndDrop && !OverlayDeploy::IsMaxCountReached(button.itemId))
        OverlayDeploy::ReadyDragAndDropUnit(button.itemId);
    else
        OverlayDeploy::DropUnit(button.itemId);
    // Brings the card states up to date at once after the tap.
    RefreshItemButtons();
}

void GameOverlayWindowCtrl::OnClickSpecialItemButton(int itemId) {
    OverlayDeploy::DropUnit(itemId);
}

void GameOverlayWindowCtrl::OnClickSpecialItemModeExitButton() {
    OverlayDeploy::ExitAimingMode();
}

void GameOverlayWindowCtrl::OnClickPauseButton() {
    if (UIController* ui = UIController::instance.get()) ui->ShowPauseWindow();
}

void GameOverlayWindowCtrl::OnClickExitGameButton() {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    // The answer may come after this overlay is gone, so the callback checks a Ref and looks up
    // the other controllers anew, skipping those that no longer exist.
    engine::Ref<GameOverlayWindowCtrl> self(this);
    ui->ShowAlertWindow(
        "Leave Game?", "Are you sure want to leave the game?", "Yes", "No",
        [self] {
            if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
            if (UIController* u = UIController::instance.get()) u->ShowMainMenuWindow();
            if (SceneController* scene = SceneController::Current()) scene->UnloadMission();
            if (MultiplayerController* versus = MultiplayerController::instance.get())
                versus->DestroyQuickGame();
            if (GameOverlayWindowCtrl* o = self.get()) o->Close();
        },
        nullptr, true);
}

void GameOverlayWindowCtrl::OnClickFinishButton() {
    // Checked here as well as in SetOptions, so the method does nothing outside development even
    // if called without the button. Holding D while tapping ends the battle as a defeat instead of
    // a victory.
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT) return;
    SceneController* scene = SceneController::Current();
    if (!scene) return;
    if (engine::Input::GetKey(engine::Key::D))
        scene->Defeated();
    else
        scene->Victory();
}

void GameOverlayWindowCtrl::OnCLickCouragePointsByRewardedAdButton() {
    // Two flags cover the two stretches in which a tap must not count: pending runs from the tap
    // to the ad's outcome, started runs through the cool-down after the reward.
    if (_couragePointsByRewardedAdProgressStarted || _couragePointsByRewardedAdPending) return;
    AdController* ads = AdController::instance.get();
    if (!ads) return;
    // Set before the call, so a callback that runs inside ShowRewardAd can clear it. Set
    // afterwards, it would stay on and block later taps.
    _couragePointsByRewardedAdPending = true;
    engine::Ref<GameOverlayWindowCtrl> self(this);
    ads->ShowRewardAd(
        [self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->_OnCouragePointsByRewardedAd();
        },
        [self] {
            // This path only clears the pending flag: no courage, no cool-down, and the offer can
            // be tapped again straight away.
            if (GameOverlayWindowCtrl* o = self.get()) o->_couragePointsByRewardedAdPending = false;
        });
}

void GameOverlayWindowCtrl::_OnCouragePointsByRewardedAd() {
    _couragePointsByRewardedAdPending = false;
    SceneController* scene = SceneController::Current();
    const Items* items = Items::instance;
    // The player's gain comes from the item table, while the commander's below is a fixed 75. The
    // cool-down starts even if there was no scene to credit.
    if (scene && items)
        scene->SetCurrentCouragePoints(scene->currentCouragePoints() + items->courageRewardedAdRewardCount);
    if (AIController* commander = AIController::instance.get()) GiveCommanderCourage(*commander, 75);
    StartCouragePointsByRewardedAdProgress();
}

void GameOverlayWindowCtrl::StartCouragePointsByRewardedAdProgress() {
    _couragePointsByRewardedAdProgressStarted = true;
    // Measured on the real clock rather than by adding up frame times, so Update can work out the
    // progress from this one stored moment.
    _couragePointsByRewardedAdProgressStartedTime = engine::Time::realtimeSinceStartup();
}

void GameOverlayWindowCtrl::Update() {
    const SceneController* scene = SceneController::Current();
    // Escape counts on release and only while the battle is not paused. In a versus match it asks
    // about leaving, since SetOptions hides the pause button there.
    if (scene && !scene->isPaused && engine::Input::GetKeyUp(engine::Key::Escape)) {
        if (!scene->warStarted) return;
        if (scene->isOnMultiplayerMode)
            OnClickExitGameButton();
        else
            OnClickPauseButton();
    }
    // The front unit moves, so the circle follows it each frame. In artillery mode it rests on the
    // officer and is moved only by pans.
    if (Shown(RangeCircle) && !(scene && scene->isOnArtilleryMode)) PlaceRangeCircle();
    if (_couragePointsByRewardedAdProgressStarted) {
        // The share of the cool-down that has passed: a quarter of the way through p is 0.25. The
        // bar is set before the end is tested, so the last frame writes it at 1 or just over.
        const float p =
            (engine::Time::realtimeSinceStartup() - _couragePointsByRewardedAdProgressStartedTime) /
            _couragePointsByRewardedAdProgressTotalTime;
        if (engine::UIImage* filler = CouragePointsAdFiller.get()) filler->SetFillAmount(p);
        if (p >= 1) _couragePointsByRewardedAdProgressStarted = false;
    }
    RefreshCounters();
}

void GameOverlayWindowCtrl::RefreshCounters() {
    const SceneController* scene = SceneController::Current();
    const int courage = scene ? scene->currentCouragePoints() : 0;
    const int rage = scene ? scene->currentRagePoints() : 0;
    // Called each frame, so a text is rewritten only when its number changes. The shown values are
    // kept apart from the scene's to make that comparison.
    if (engine::Text* text = CourageText.get(); text && courage != shownCourage_)
        text->SetText(std::to_string(courage));
    if (engine::Text* text = RageText.get(); text && rage != shownRage_) text->SetText(std::to_string(rage));
    shownCourage_ = courage;
    shownRage_ = rage;
}

float GameOverlayWindowCtrl::LayerWidth() const {
    const engine::RectTransform* layer = RectOf(MiddleContainer);
    // Without the layer a width of 1920 units is assumed, so the sizes and positions derived from
    // it stay usable.
    return layer ? layer->rect().width : 1920.0f;
}

int GameOverlayWindowCtrl::TargetWidth() const {
    return OverlayPlacement::TargetWidth(engine::Camera::main(), LayerWidth());
}

void GameOverlayWindowCtrl::PlaceRangeCircle() {
    engine::RectTransform* circle = RectOf(RangeCircle);
    const engine::RectTransform* layer = RectOf(MiddleContainer);
    const SceneController* scene = SceneController::Current();
    if (!circle || !layer || !scene) return;
    // In artillery mode only the officer will do, and without one the circle stays where it was.
    // Otherwise the front unit is taken, or the start point while there is no front unit.
    std::optional<engine::Vector3> at = scene->isOnArtilleryMode ? OverlayDeploy::ArtilleryOfficerPosition()
                                                                 : OverlayDeploy::FrontUnitUserPosition();
    if (!at && !scene->isOnArtilleryMode) at = OverlayDeploy::StartPointPosition();
    engine::Vector2 local;
    if (at && OverlayPlacement::WorldToLayer(engine::Camera::main(), *layer, *at, local))
        circle->SetAnchoredPosition(local);
}

void GameOverlayWindowCtrl::PlaceTargetItem() {
    engine::RectTransform* marker = RectOf(TargetItem);
    const engine::RectTransform* layer = RectOf(MiddleContainer);
    // A hidden marker is not moved, so whoever shows it must place it afterwards, as
    // ShowTargetItem does.
    if (!marker || !layer || !Shown(TargetItem)) return;
    engine::Vector2 local;
    // The stored world point is mapped through the camera's present view; if that fails the marker
    // keeps its last position.
    if (OverlayPlacement::WorldToLayer(engine::Camera::main(), *layer, _targetItemTargettedPosition, local))
        marker->SetAnchoredPosition(local);
}

namespace {

// A dark rounded pill along the top with an icon and a number.
engine::Text& CounterPanel(engine::GameObject& parent, const char* name, const char* icon, float x,
                           engine::Color color, engine::GameObject*& panelOut) {
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::GameObject& panel = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(panel).Set({0, 1}, {0, 1}, {0, 1}, {x, -20}, {230, 76});
    auto& back = panel.AddComponent<engine::UIImage>();
    back.SetSprite(engine::Theme::tooltipSprite());
    back.SetType(engine::UIImage::Type::Sliced);
    back.SetColor(c.tooltip);
    back.raycastTarget = false;
    engine::GameObject& iconObject = engine::CreateUIObject("Icon", &panel);
    engine::RectTransform::Ensure(iconObject).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {60, 60});
    auto& image = iconObject.AddComponent<engine::UIImage>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    // The icon is fetched once, while the panel is built. Without a UIController at that time the
    // picture is left with no sprite.
    if (UIController* ui = UIController::instance.get()) image.SetSprite(ui->GetSpriteByName(icon));
    engine::Text& text = engine::UIBuilders::Label(panel, "Count", "0", 44, color);
    // The left inset of 78 clears the icon, which spans 10 to 70, by 8 units.
    text.rectTransform().StretchToParent({78, 0}, {14, 0});
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.raycastTarget = false;
    // The caller needs both parts: the text to write the number, the panel to show or hide the
    // whole pill.
    panelOut = &panel;
    return text;
}

// Returns the object it was given, so a part can be hidden and handed on in one expression.
engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace

void GameOverlayWindowCtrl::RegisterTemplate() {
    // The parts' templates are registered along with the overlay's, because the builder below
    // instantiates the boss bar by name and the methods above make cards, trench buttons, tap
    // points and bubbles the same way.
    ItemButtonCtrl::RegisterTemplate();
    TrenchActionButtonCtrl::RegisterTemplate();
    BoosterPackItemButtonCtrl::RegisterTemplate();
    BossHealthComponentCtrl::RegisterTemplate();
    MoneyBonusItemTapPointCtrl::RegisterTemplate();
    DialogueComponentCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::GameOverlayWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        // No picture of its own: taps outside its controls reach the battle.
        engine::RectTransform::Ensure(root).StretchToParent();

        engine::GameObject& middle = engine::CreateUIObject("MiddleContainer", &root);
        engine::RectTransform& middleRect = engine::RectTransform::Ensure(middle);
        middleRect.StretchToParent();
        // With the pivot in the lower left corner, the layer's local points start there. Markers
        // anchored at {0, 0} can then take a mapped point directly as their anchored position;
        // another pivot would shift them all.
        middleRect.SetPivot({0, 0});

        engine::GameObject& circle = engine::CreateUIObject("RangeCircle", &middle);
        // The size is only a start value: ReadyDragAndDropUnit and OnArtilleryMode set the real
        // diameter. The centred pivot keeps the circle on its point as it grows.
        engine::RectTransform::Ensure(circle).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        auto& circleImage = circle.AddComponent<engine::UIImage>();
        circleImage.SetSprite(engine::Theme::circleSprite());
        circleImage.SetColor({1, 1, 1, 0.16f});
        circleImage.raycastTarget = false;
        engine::GameObject& circleCore = engine::CreateUIObject("Centre", &circle);
        engine::RectTransform::Ensure(circleCore)
            .Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 16});
        auto& coreImage = circleCore.AddComponent<engine::UIImage>();
        coreImage.SetSprite(engine::Theme::circleSprite());
        coreImage.SetColor({1, 1, 1, 0.7f});
        coreImage.raycastTarget = false;
        circle.SetActive(false);

        engine::GameObject& trenchButtons = engine::CreateUIObject("TrenchActionButtonsContainer", &middle);
        // Has to match the middle layer in extent and pivot, since trench buttons are placed here
        // with that layer's coordinates.
        engine::RectTransform& trenchButtonsRect = engine::RectTransform::Ensure(trenchButtons);
        trenchButtonsRect.StretchToParent();
        trenchButtonsRect.SetPivot({0, 0});

        engine::GameObject& target = engine::CreateUIObject("TargetItem", &middle);
        engine::RectTransform::Ensure(target).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {84, 84});
        engine::GameObject& targetImageObject = engine::CreateUIObject("TargetItemImage", &target);
        engine::RectTransform::Ensure(targetImageObject).StretchToParent();
        auto& targetImage = targetImageObject.AddComponent<engine::UIImage>();
        targetImage.SetSprite(engine::Theme::circleSprite());
        targetImage.raycastTarget = false;
        // The dot keeps its own colour, because ShowTargetItem tints only the image behind it.
        engine::GameObject& targetDot = engine::CreateUIObject("Dot", &target);
        engine::RectTransform::Ensure(targetDot).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                     {30, 30});
        auto& dotImage = targetDot.AddComponent<engine::UIImage>();
        dotImage.SetSprite(engine::Theme::circleSprite());
        dotImage.SetColor({1, 1, 1, 0.9f});
        dotImage.raycastTarget = false;
        target.SetActive(false);

        engine::GameObject& top = engine::CreateUIObject("TopContainer", &root);
        engine::RectTransform::Ensure(top).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 116});

        // The versus plates under the top bar: the player on the left, the opponent on the right.
        engine::GameObject& versusPlates = engine::CreateUIObject("MultiplayerComponents", &root);
        // Starts 124 units down, which leaves 8 below the 116-unit top bar.
        engine::RectTransform::Ensure(versusPlates)
            .Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -124}, {860, 110});
        JoinedUserComponentCtrl& you =
            JoinedUserComponentCtrl::Build(versusPlates, "UserComponent", {-240, 20});
        JoinedUserComponentCtrl& them =
            JoinedUserComponentCtrl::Build(versusPlates, "EnemyComponent", {240, 20});
        engine::Text& vs = engine::UIBuilders::Label(versusPlates, "Versus", "VS", 34, c.danger);
        engine::RectTransform::Ensure(vs.gameObject())
            .Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {110, 64});
        vs.SetAlignment(engine::TextAnchor::MiddleCenter);
        vs.SetFontStyle(engine::FontStyle::Bold);
        vs.raycastTarget = false;
        engine::Text& real =
            engine::UIBuilders::Label(versusPlates, "RealPlayerIndicator", "REAL PLAYER", 22, c.textOnDark);
        engine::RectTransform::Ensure(real.gameObject())
            .Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, -32}, {360, 36});
        real.SetAlignment(engine::TextAnchor::MiddleCenter);
        real.raycastTarget = false;
        real.gameObject().SetActive(false);
        versusPlates.SetActive(false);
        // Filled in by CounterPanel through its last parameter and handed to the overlay at the
        // end.
        engine::GameObject* couragePanel = nullptr;
        engine::GameObject* ragePanel = nullptr;
        // The pill is 230 wide from x = 24 and so ends at 254; the second starts at 270, 16
        // further on.
        engine::Text& courage = CounterPanel(top, "CourageResourcePanel", "courage_points_icon", 24,
                                             UIController::couragePointsColor, couragePanel);
        engine::Text& rage = CounterPanel(top, "RagePointsResourcePanel", "rage_points_icon", 270,
                                          UIController::ragePointsColor, ragePanel);

        // The courage offer: a watched advertisement for courage; its bar refills over the cool-down.
        engine::GameObject& offer = engine::CreateUIObject("CouragePointsByRewardedAdButton", &top);
        // Shares the courage pill's left edge and width and sits 8 units under it: the pill ends
        // 96 down, the offer starts at 104.
        engine::RectTransform::Ensure(offer).Set({0, 1}, {0, 1}, {0, 1}, {24, -104}, {230, 56});
        auto& offerBack = offer.AddComponent<engine::UIImage>();
        offerBack.SetSprite(engine::Theme::buttonSprite());
        offerBack.SetType(engine::UIImage::Type::Sliced);
        offerBack.SetColor(c.success);
        engine::GameObject& offerFill = engine::CreateUIObject("CouragePointsAdFiller", &offer);
        // The negative width makes the bar 16 units narrower than the button, 8 on each side.
        engine::RectTransform::Ensure(offerFill).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-16, 6});
        auto& offerFillImage = offerFill.AddComponent<engine::UIImage>();
        offerFillImage.SetSprite(engine::Theme::whiteSprite());
        offerFillImage.SetType(engine::UIImage::Type::Filled);
        offerFillImage.SetFillMethod(engine::UIImage::FillMethod::Horizontal);
        // Starts full, which is also how the bar looks once a cool-down has run out.
        offerFillImage.SetFillAmount(1);
        offerFillImage.SetColor({1, 1, 1, 0.8f});
        offerFillImage.raycastTarget = false;
        engine::Text& offerText = engine::UIBuilders::Label(offer, "Label", "+ FREE", 30, c.textOnDark);
        offerText.rectTransform().StretchToParent({8, 6}, {8, 0});
        offerText.SetAlignment(engine::TextAnchor::MiddleCenter);
        offerText.SetFontStyle(engine::FontStyle::Bold);
        offerText.raycastTarget = false;
        auto& offerButton = offer.AddComponent<engine::Button>();

        engine::ButtonParts pause =
            engine::UIBuilders::MakeButton(top, "II", {96, 84}, engine::ButtonStyle::Secondary);
        pause.root->SetName("PauseButton");
        // The three buttons line up from the right edge with gaps of 20: pause covers 24 to 120,
        // finish 140 to 340, editor 360 to 560. A change of one width moves the offsets of those
        // after it.
        engine::RectTransform::Ensure(*pause.root).Set({1, 1}, {1, 1}, {1, 1}, {-24, -16}, {96, 84});
        engine::ButtonParts finish =
            engine::UIBuilders::MakeButton(top, "FINISH", {200, 84}, engine::ButtonStyle::Danger);
        finish.root->SetName("FinishButton");
        engine::RectTransform::Ensure(*finish.root).Set({1, 1}, {1, 1}, {1, 1}, {-140, -16}, {200, 84});
        finish.root->SetActive(false);
        engine::ButtonParts editor =
            engine::UIBuilders::MakeButton(top, "EDITOR", {200, 84}, engine::ButtonStyle::Primary);
        editor.root->SetName("EditorButton");
        engine::RectTransform::Ensure(*editor.root).Set({1, 1}, {1, 1}, {1, 1}, {-360, -16}, {200, 84});
        editor.root->SetActive(false);

        const auto indicator = [&](const char* name, const char* text, float x) -> engine::GameObject& {
            engine::TooltipParts tip = engine::UIBuilders::Tooltip(top, text);
            tip.root->SetName(name);
            // Only the place is set; the size is the one the tooltip builder gave it, passed back
            // unchanged.
            engine::RectTransform::Ensure(*tip.root).Set(
                {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -24},
                engine::RectTransform::Ensure(*tip.root).sizeDelta());
            return Hidden(*tip.root);
        };
        engine::GameObject& sniperEnemy = indicator("SniperEnemyIndicator", "Enemy sniper!", -180);
        engine::GameObject& sniperUser = indicator("SniperUserIndicator", "Sniper in position", 180);

        engine::GameObject& boosters = BuildBoosterPacksPanel(root);
        engine::GameObject* bossBar = engine::Instantiate(BossHealthComponentCtrl::kTemplate, &top, true);
        // The bar may be missing if its template could not be made, so it is tested here and again
        // when the overlay takes its component.
        if (bossBar) bossBar->SetActive(false);

        engine::GameObject& bottom = engine::CreateUIObject("BottomContainer", &root);
        engine::RectTransform::Ensure(bottom).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 212});
        // No backdrop: the units walk along the bottom of the screen and stay in plain view.

        engine::ButtonParts exit =
            engine::UIBuilders::MakeButton(root, "CANCEL", {300, 96}, engine::ButtonStyle::Danger);
        exit.root->SetName("SpecialItemModeExitButton");
        // Sits at the bottom centre, where the card row is. The two do not collide because
        // entering an aiming mode hides the row, and leaving it hides this button.
        engine::RectTransform::Ensure(*exit.root).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 96});
        exit.root->SetActive(false);

        const auto frame = [&](const char* name, engine::Color color) -> engine::GameObject& {
            engine::GameObject& scope = engine::CreateUIObject(name, &root);
            engine::RectTransform::Ensure(scope).StretchToParent({12, 12}, {12, 12});
            auto& image = scope.AddComponent<engine::UIImage>();
            image.SetSprite(engine::Theme::panelSprite());
            image.SetType(engine::UIImage::Type::Sliced);
            image.SetColor(color);
            // Only the border is drawn, and the picture takes no taps, so the battle stays visible
            // and playable inside the frame.
            image.SetFillCenter(false);
            image.raycastTarget = false;
            return Hidden(scope);
        };
        engine::GameObject& tutorialScope = frame("TutorialScope", c.accent);
        engine::GameObject& bossScope = frame("BossScope", c.danger);

        engine::GameObject& timeout = engine::CreateUIObject("TimeoutCatastropheOverlay", &root);
        engine::RectTransform::Ensure(timeout).StretchToParent();
        auto& timeoutImage = timeout.AddComponent<engine::UIImage>();
        timeoutImage.SetColor({0.55f, 0.08f, 0.05f, 0.35f});
        // The tint covers the whole screen, so without this it would take the taps meant for what
        // lies behind it.
        timeoutImage.raycastTarget = false;
        engine::Text& timeoutText =
            engine::UIBuilders::Label(timeout, "Label", "TIME IS UP", 72, c.textOnDark);
        timeoutText.rectTransform().StretchToParent();
        timeoutText.SetAlignment(engine::TextAnchor::MiddleCenter);
        timeoutText.SetFontStyle(engine::FontStyle::Bold);
        timeoutText.raycastTarget = false;
        timeout.SetActive(false);

        auto& overlay = root.AddComponent<GameOverlayWindowCtrl>();
        // The methods find the template's parts only through these fields. One left unset is
        // passed over quietly by SetShown and RectOf, so a new part must be entered here as well.
        overlay.TopContainer = &top;
        overlay.MiddleContainer = &middle;
        overlay.BottomContainer = &bottom;
        overlay.RangeCircle = &circle;
        overlay.FinishButton = finish.root;
        overlay.EditorButton = editor.root;
        overlay.TargetItem = &target;
        overlay.TargetItemImage = &targetImage;
        overlay.CourageResourcePanel = couragePanel;
        overlay.RagePointsResourcePanel = ragePanel;
        overlay.CourageText = &courage;
        overlay.RageText = &rage;
        overlay.PauseButton = pause.root;
        overlay.MultiplayerComponents = &versusPlates;
        overlay.UserComponent = &you;
        overlay.EnemyComponent = &them;
        overlay.RealPlayerIndicator = &real.gameObject();
        overlay.SpecialItemModeExitButton = exit.root;
        overlay.TutorialScope = &tutorialScope;
        overlay.BossScope = &bossScope;
        overlay.SniperEnemyIndicator = &sniperEnemy;
        overlay.SniperUserIndicator = &sniperUser;
        overlay.TimeoutCatastropheOverlay = &timeout;
        overlay.TrenchActionButtonsContainer = &trenchButtons;
        overlay.CouragePointsByRewardedAdButton = &offer;
        overlay.CouragePointsAdFiller = &offerFillImage;
        overlay.BoosterPacksPanel = &boosters;
        overlay.BossHealthComponent = bossBar ? bossBar->GetComponent<BossHealthComponentCtrl>() : nullptr;
        // The click listeners hold this Ref, so a click that comes after the overlay is gone does
        // nothing.
        engine::Ref<GameOverlayWindowCtrl> self(&overlay);
        offerButton.onClick().AddPersistentListener([self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->OnCLickCouragePointsByRewardedAdButton();
        });
        pause.button->onClick().AddPersistentListener([self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->OnClickPauseButton();
        });
        finish.button->onClick().AddPersistentListener([self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->OnClickFinishButton();
        });
        // Needs nothing from the overlay, so it captures nothing and asks for the UIController at
        // the click.
        editor.button->onClick().AddPersistentListener([] {
            if (UIController* u = UIController::Current()) u->ShowWaveGraphEditorWindow(true);
        });
        exit.button->onClick().AddPersistentListener([self] {
            if (GameOverlayWindowCtrl* o = self.get()) o->OnClickSpecialItemModeExitButton();
        });
    });
}
