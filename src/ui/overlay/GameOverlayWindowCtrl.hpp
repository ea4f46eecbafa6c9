#pragma once
// The battle overlay: the window over the lane while a mission runs, `instance` from its creation. It
// is opened (one reused instance, singleton "game_overlay_window") when a battle starts and closed at
// the end of the war. It carries the wallet counters along the top with the pause control, one unit
// button per deck unit plus the gas mask along the bottom, the mode-exit control while artillery or
// aircraft are aimed, and the markers that follow the lane (the drag-and-drop range circle and the drop
// target marker). The orchestrator, the stage, the camera and the tutorials drive it through the
// operations below.
//
// Coordinate model. The canvas is laid out at 1920 x 1080 canvas units whatever the window's size.
// `MiddleContainer` covers the whole canvas; its markers are anchored at its bottom-left corner, so a
// marker's anchored position is its point measured from that corner, in canvas units. A lane position
// is projected by the main camera to a screen point and that point into `MiddleContainer`
// (OverlayPlacement::WorldToLayer). "The screen width" of the trench-button clamp is the layer's width
// (1920 canvas units). The range-circle formulas' W is the number of canvas units that ten world units
// span at the camera's present zoom, so W div 10 canvas units are one world unit and a circle of
// diameter 2 x r x (W div 10) spans 2r world units on the lane.
//
// Keys: Escape opens the pause window (nothing while the battle is paused or before the war starts;
// in a versus match it asks to leave). The finish control, in a development build only, wins the
// battle, or loses it while D is held. Pointer and touch drive the same buttons: a touch is pointer 0.
// A drag-and-drop unit's button arms it; the drag over the lane belongs to the battle, which shows the
// target marker through ShowTargetItem and places the unit on release where the drop is allowed.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class BoosterPackItemCtrl;
class BoosterPackItemButtonCtrl;
class BossHealthComponentCtrl;
class MoneyBonusItemTapPointCtrl;
class ItemButtonCtrl;
class SceneItemBaseCtrl;
class TrenchActionButtonCtrl;

class JoinedUserComponentCtrl;
class GameOverlayWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<GameOverlayWindowCtrl> instance;

    // Template parts (any may be absent).
    engine::Ref<engine::GameObject> TopContainer;
    engine::Ref<engine::GameObject> MiddleContainer;
    engine::Ref<engine::GameObject> BottomContainer;
    engine::Ref<engine::GameObject> RangeCircle;
    engine::Ref<engine::GameObject> FinishButton;
    engine::Ref<engine::GameObject> EditorButton;
    engine::Ref<engine::GameObject> TargetItem;
    engine::Ref<engine::UIImage> TargetItemImage;
    engine::Ref<engine::GameObject> CourageResourcePanel;
    engine::Ref<engine::GameObject> RagePointsResourcePanel;
    engine::Ref<engine::Text> CourageText;
    engine::Ref<engine::Text> RageText;
    engine::Ref<engine::GameObject> PauseButton;
    // In a versus battle only: the two players' name plates; the real-player mark in online matches.
    engine::Ref<engine::GameObject> MultiplayerComponents;
    engine::Ref<JoinedUserComponentCtrl> UserComponent;
    engine::Ref<JoinedUserComponentCtrl> EnemyComponent;
    engine::Ref<engine::GameObject> RealPlayerIndicator;
    engine::Ref<engine::GameObject> SpecialItemModeExitButton;
    engine::Ref<engine::GameObject> TutorialScope;
    engine::Ref<engine::GameObject> BossScope;
    engine::Ref<engine::GameObject> SniperEnemyIndicator;
    engine::Ref<engine::GameObject> SniperUserIndicator;
    engine::Ref<engine::GameObject> TimeoutCatastropheOverlay;
    // Parent of the trench buttons (in the middle layer, so they share its coordinates).
    engine::Ref<engine::GameObject> TrenchActionButtonsContainer;
    engine::Ref<engine::GameObject> CouragePointsByRewardedAdButton;
    engine::Ref<engine::UIImage> CouragePointsAdFiller;
    // Parent of the booster-pack tiles (shown from mission 4 on).
    engine::Ref<engine::GameObject> BoosterPacksPanel;
    // The boss bar, shown in boss missions only.
    engine::Ref<BossHealthComponentCtrl> BossHealthComponent;
    // Booster buttons placed in the template (none in the shipped overlay, whose booster panel serves
    // the packs); each is set up again at every mission load.
    std::vector<engine::Ref<BoosterPackItemButtonCtrl>> BoosterPackItemButtons;

    // State.
    engine::Ref<ItemButtonCtrl> buttonMask;
    std::vector<engine::Ref<ItemButtonCtrl>> _itemButtons;
    // The trench buttons on screen, by trench index.
    std::map<int, engine::Ref<TrenchActionButtonCtrl>> _trenchActionButtons;
    engine::Vector3 _targetItemTargettedPosition{};
    engine::TimerHandle bossScopeTimer;
    // The courage offer's cool-down, on real time.
    bool _couragePointsByRewardedAdProgressStarted = false;
    float _couragePointsByRewardedAdProgressStartedTime = 0;
    float _couragePointsByRewardedAdProgressTotalTime = 10;
    // An advertisement was asked for and has neither paid nor failed yet: further taps wait for it.
    bool _couragePointsByRewardedAdPending = false;
    // The booster panel's tiles by pack id, made once and reused.
    std::map<int, engine::Ref<BoosterPackItemCtrl>> _boosterPackInstances;

    void Awake() override;
    void OnDestroy() override;

    // Builds the overlay for the battle being loaded: the pause control (not in versus), the unit
    // buttons (the deck, then the gas mask), the pan listener (once), the development finish control,
    // the boss scope hidden.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // Battle start: the rage counter shown, the trench buttons of the last battle gone, the aiming steps
    // undone, the markers and the time-out layer hidden.
    void OnMissionLoaded();
    // Removes the pan listener, then closes; a second call does nothing more.
    void Close() override;
    // Escape belongs to the overlay's own frame work (it opens the pause window), not to the host.
    void OnEscape() override {}

    // Once the war runs: the gas-mask button shows during a gas attack while the player's masks are off,
    // every unit button re-evaluates its state, the sniper indicators follow the battle.
    virtual void RefreshItemButtons();
    // Every button drawn inactive except `filter`, drawn active.
    void DeactivateAllItemButtons(const ItemButtonCtrl* filter);
    ItemButtonCtrl* GetItemButton(int id) const;
    // -1 hides the range circle; a unit whose drop range starts at the front unit shows it, sized by
    // its radius.
    void ReadyDragAndDropUnit(int itemId);
    // The drop target marker at the position (y kept on the ground band), green where the drop is
    // allowed, red where not; hidden with false.
    void ShowTargetItem(bool isTrue, engine::Vector3 targettedPosition, bool allowedTargetItemPosition);
    void OnArtilleryMode();
    void OnExitArtilleryMode();
    void OnAircraftMode();
    void OnExitAircraftMode();
    // The range circle back on the artillery's officer (it walked).
    void ResetArtilleryRangeCirclePosition() { PlaceRangeCircle(); }
    // A run-and-hit unit of the player reached the trench: its button appears (nothing when the trench
    // has one), and every trench button is placed again.
    void ShowTrenchActionButton(int trenchIndex);
    // The trench's button goes, when it has one (the stage calls it when the trench's last unit dies).
    virtual void HideTrenchActionButton(int trenchIndex);
    TrenchActionButtonCtrl* GetTrenchActionButton(int trenchIndex) const;
    // A trench button's tap: the player's units in the trench leave it, then the button goes.
    void OnClickTrenchActionButton(int trenchIndex);
    // Each trench button over its trench point: scaled down near the left edge, x kept on the layer.
    void ResetTrenchActionButtonPositions();
    // Stage calls: the boss scope shows for 4 seconds, the time-out layer shows, a speech bubble over
    // the unit.
    virtual void ShowBossScope();
    void ShowBossScope(bool shown);
    void ShowTutorialScope(bool shown);
    virtual void OnTimeout();
    virtual void ShowDialogue(SceneItemBaseCtrl& unit);
    // The tap target over a money-bonus item just placed on the lane.
    MoneyBonusItemTapPointCtrl* CreateMoneyBonusItemTapPoint(SceneItemBaseCtrl& parent);
    void OnUnitKilled() {}
    // The booster panel's tile of that pack, or null.
    BoosterPackItemCtrl* GetBoosterItem(int boosterId) const;
    // Rebuilds the booster panel: hidden before the war and in missions 1 to 3; otherwise one tile per
    // pack of the booster market list (a stored count of -1 hides a pack) with its count and its lock
    // (locked while the first location's wins + 1 are below the pack's unlock mission).
    void LoadBoosterPackButtons();
    // Init of every placed booster button (at each mission load), and their countdown texts.
    void InitBoosterPackButtons();
    void RefreshBoosterPackItemButtonsCount();
    // Tutorials: the counters, pause control and bottom bar together, or one of them.
    void ShowAll(bool shown);
    void ShowBottomContainer(bool shown);
    void ShowMoneyResourcePanel(bool shown);
    void ShowRagePointsResourcePanel(bool shown);
    // Every unit button hidden except the rifleman's (item 56).
    void LoadForTutorialSoldiersStep1();
    // The camera panned: the trench buttons and the markers follow the lane.
    virtual void OnUpdateScenePan();

    // The player's controls.
    void OnClickItemButton(ItemButtonCtrl& button);
    void OnClickSpecialItemButton(int itemId);
    void OnClickSpecialItemModeExitButton();
    void OnClickPauseButton();
    // Versus only: asks "Leave Game?"; "Yes" shows the interstitial, opens the main menu, unloads the
    // mission and closes the overlay.
    void OnClickExitGameButton();
    void OnClickFinishButton();
    // The courage offer: nothing during its cool-down or while an advertisement is on its way; else a
    // rewarded advertisement whose reward is _OnCouragePointsByRewardedAd.
    void OnCLickCouragePointsByRewardedAdButton();
    // The reward: the player's courage grows by the configured amount (no cap), the enemy commander's
    // by 75, and the 10-second cool-down starts.
    void _OnCouragePointsByRewardedAd();
    void StartCouragePointsByRewardedAdProgress();

    // Per frame: Escape, then the range circle follows the front unit, then the courage offer's
    // cool-down, then the counters.
    void Update() override;

    static void RegisterTemplate();

    // The diameter of the range circle while `itemId` is armed; none for a unit without a drag range.
    static std::optional<float> DragRangeDiameterFor(int itemId, int targetWidth);

private:
    // The template's booster panel: a column of tiles along the right edge.
    static engine::GameObject& BuildBoosterPacksPanel(engine::GameObject& root);
    void LoadItemButtons();
    void PlaceRangeCircle();
    void PlaceTargetItem();
    void RefreshCounters();
    float LayerWidth() const;
    int TargetWidth() const;

    engine::ListenerId panListener_ = 0;
    bool panListening_ = false;
    int shownCourage_ = -1;
    int shownRage_ = -1;
};
