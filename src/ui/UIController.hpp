#pragma once
// The interface's facade: one component on the main scene's interface root, `instance` from its
// creation until it is destroyed. Main thread only.
//
// Every window of the game is opened through one of its openers (Show*Window): each builds the
// window's options record with the window's fixed flags (see Openers() for the whole table) and hands
// it with the window's template to WindowController::ShowWindow. No other code opens windows.
//
// Templates: each window's template is registered under the name of its template constant below
// (UIController::ShopWindow is "ShopWindow"); a window's own code registers its builder, and
// PlaceholderWindowCtrl::RegisterStandIns() then gives every name still without one a stand-in that
// says the window is not available yet. Registering a real builder replaces the stand-in; no opener
// changes.
//
// Besides the openers: the battle's hooks (OnMissionLoaded / OnMissionUnloaded), the on-screen message
// log (at most three lines), the popup bubble, click blockers, flying resource counts, the tutorial
// arrow, the deal and remove-ads offers, look-ups (interface sprites by name, unit-preview and shop-item
// templates, skin and resource colours), and the progress store's streak-token writes passed on as
// OnChangeQuestStreakCountEvent (it listens to the store that exists when it is created, until it is
// destroyed). In a development build the key R opens the result window as a victory and P a deal offer.
//
// The openers are virtual so that a test can record what the battle asks for.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataTypes.hpp"
#include "data/IntMap.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
namespace engine {
struct Template;
}
class BlockerCtrl;
class ClosableWindowCtrl;
struct PopupComponentOptions;
class TutorialArrowCtrl;

class UIController : public engine::Component {
public:
    // ---- Window templates (one per window, named after the field that holds it) ----
    static constexpr const char* GameOverlayWindow = "GameOverlayWindow";
    static constexpr const char* ResultWindow = "ResultWindow";
    static constexpr const char* ResultWindowMultiplayer = "ResultWindowMultiplayer";
    static constexpr const char* CompanyLogoWindow = "CompanyLogoWindow";
    static constexpr const char* MainMenuWindow = "MainMenuWindow";
    static constexpr const char* BoosterPackPurchaseWindow = "BoosterPackPurchaseWindow";
    static constexpr const char* MissionsWindow = "MissionsWindow";
    static constexpr const char* CampaignLobbyWindow = "CampaignLobbyWindow";
    static constexpr const char* ChallengesWindow = "ChallengesWindow";
    static constexpr const char* TroopsWindow = "TroopsWindow";
    static constexpr const char* TroopsWindowMini = "TroopsWindowMini";
    static constexpr const char* DeckWindow = "DeckWindow";
    static constexpr const char* TruckWindow = "TruckWindow";
    static constexpr const char* DailyRewardsWindow = "DailyRewardsWindow";
    static constexpr const char* ShopWindow = "ShopWindow";
    static constexpr const char* InternalPurchaseWindow = "InternalPurchaseWindow";
    static constexpr const char* PauseWindow = "PauseWindow";
    static constexpr const char* TutorialWindow = "TutorialWindow";
    static constexpr const char* TutorialSingleMissionWindow = "TutorialSingleMissionWindow";
    static constexpr const char* TutorialMessageWindow = "TutorialMessageWindow";
    static constexpr const char* MultiplayerWindow = "MultiplayerWindow";
    static constexpr const char* LocalGameWindow = "LocalGameWindow";
    static constexpr const char* MessageWindow = "MessageWindow";
    static constexpr const char* AlertWindow = "AlertWindow";
    static constexpr const char* SettingsWindow = "SettingsWindow";
    static constexpr const char* FeedbackWindow = "FeedbackWindow";
    static constexpr const char* ProfileWindow = "ProfileWindow";
    static constexpr const char* RewardByAdsWindow = "RewardByAdsWindow";
    static constexpr const char* MissionLoadingWindow = "MissionLoadingWindow";
    static constexpr const char* CollectRewardsWindow = "CollectRewardsWindow";
    static constexpr const char* NewRankWindow = "NewRankWindow";
    static constexpr const char* RateAppWindow = "RateAppWindow";
    static constexpr const char* RateAppWindowExperiment = "RateAppWindowExperiment";
    static constexpr const char* ShareAppWindow = "ShareAppWindow";
    static constexpr const char* FuelRewardAdWindow = "FuelRewardAdWindow";
    static constexpr const char* adWindow = "adWindow";
    static constexpr const char* LoginWindow = "LoginWindow";
    static constexpr const char* OverlayMessageWindow = "OverlayMessageWindow";
    static constexpr const char* PurchaseItemWindow = "PurchaseItemWindow";
    static constexpr const char* CrateOpenWindow = "CrateOpenWindow";
    static constexpr const char* DealPopupWindow = "DealPopupWindow";
    static constexpr const char* RemoveAdsWindow = "RemoveAdsWindow";
    static constexpr const char* PlayAdsConsentWindow = "PlayAdsConsentWindow";
    static constexpr const char* PVPWindow = "PVPWindow";
    static constexpr const char* SocialMediaWindow = "SocialMediaWindow";
    static constexpr const char* OtherGamesWindow = "OtherGamesWindow";
    static constexpr const char* SpinWheelWindow = "SpinWheelWindow";
    static constexpr const char* QuestWindow = "QuestWindow";
    static constexpr const char* LanguageSelectionWindow = "LanguageSelectionWindow";
    static constexpr const char* TestSuiteWindow = "TestSuiteWindow";
    static constexpr const char* ItemUnlockedWindow = "ItemUnlockedWindow";

    // The singleton name of the main menu.
    static constexpr const char* kMainMenuWindow = "main_menu_window";

    // One opener with the window it opens: its template, the heading its stand-in shows, and how to
    // call it with sample arguments (for the window gallery and the tests).
    struct Opener {
        const char* name;
        const char* templateName;
        const char* heading;
        std::function<void(UIController&)> open;
    };
    // Every opener that goes through the window host, in the order of the window table.
    static const std::vector<Opener>& Openers();
    // Every window template, once each, with the heading its stand-in shows.
    struct WindowTemplate {
        std::string name;
        std::string heading;
    };
    static std::vector<WindowTemplate> WindowTemplates();

    static engine::Ref<UIController> instance;
    // The facade, or null.
    static UIController* Current() { return instance.get(); }

    // ---- Scene objects ----
    // Parent of the message-log lines (template "MessageLogItem").
    engine::Ref<engine::GameObject> MessageLogContainer;
    // The wave-graph editor's object; the one window shown and hidden without the host.
    engine::Ref<engine::GameObject> WaveGraphEditorWindow;
    // Interface sprites looked up by name (GetSpriteByName); pictures of the assets' "sprites/ui"
    // folder join it when first asked for.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // UIController's own popup layer (above the windows' popup layer): the popup bubble's parent, with
    // PopupBlocker, shown behind the bubble (a tap on it hides the bubble).
    engine::Ref<engine::GameObject> PopupOverlay;
    engine::Ref<engine::GameObject> PopupBlocker;
    // Shown while the backend client's connection is lost (APIController::connectionLost); hidden
    // when the controller is created.
    engine::Ref<engine::GameObject> ConnectionLostComponent;
    // Unit-preview templates by the unit's item id, and shop-item templates (by template name).
    struct ArmatureUIPrefab {
        int itemId = 0;
        std::string templateName;
    };
    std::vector<ArmatureUIPrefab> ArmatureUIPrefabs;
    std::vector<std::string> ShopItemPrefabs;
    // The truck's skin colours, indexed by Data::SkinColor.
    std::vector<engine::Color> skinColors;

    // Raised after every write of the quest-streak token count (when it has listeners).
    engine::Event<> OnChangeQuestStreakCountEvent;
    // The arguments of the latest deck-window opening (the shop's back button reopens it from them).
    int lastSelectedMission = 0;
    Data::LocationType lastSelectedLocationType = Data::LocationType::LOCATION_1;
    // A booster pack was used up in battle: the booster deal is due (ShowBoosterComboPopupIfNeeded).
    bool boosterComboPopupNeeded = false;

    void Awake() override;
    void OnDestroy() override;
    // Shows ConnectionLostComponent exactly while the backend client has lost its connection; in
    // development builds R opens the result window as a victory and P runs ShowPopupDeal.
    void Update() override;

    // ---- Openers ----
    virtual void ShowGameOverlayWindow();
    virtual void ShowResultWindow(bool victory);
    virtual void ShowMultiplayerResultWindow(bool victory);
    virtual void ShowCompanyLogoWindow();
    virtual void ShowMainMenuWindow();
    virtual void ShowBoosterPackPurchaseWindow(int itemId, std::function<void()> OnSuccess);
    virtual void ShowMissionsWindow();
    virtual void ShowLocationsWindow();
    virtual void ShowCampaignLobbyWindow(int mission, Data::LocationType locationType);
    virtual void ShowChallengesWindow();
    virtual void ShowTroopsWindow(std::string_view fromWindow, TroopsWindowType type);
    virtual void ShowTroopsWindowMini(int itemId);
    // Remembers mission and location (lastSelected*), closes an open deck window, opens a new one.
    virtual void ShowDeckWindow(int mission, Data::LocationType locationType);
    virtual void ShowTruckWindow();
    virtual void ShowDailyRewardsWindow();
    // Closes, each when open, the troops, missions, truck, campaign-lobby and deck windows; when the
    // deck window was closed, fromWindow becomes "deck_window".
    virtual void ShowShopWindow(int focusItemId, std::string_view fromWindow);
    virtual void ShowInternalPurchaseWindow(std::vector<int> includedShopSets);
    // Nothing while a scripted tutorial plays.
    virtual void ShowPauseWindow();
    virtual void ShowTutorialWindow(std::string_view caption, std::string_view description,
                                    std::string_view imageName, engine::GameObject* arrowTarget,
                                    float arrowAngle);
    virtual void ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial tutorial);
    // Opens the window after `delay` seconds of game time. The wait is kept, and ends with the
    // battle's unload (OnMissionUnloaded), so a message never opens outside its battle.
    virtual void ShowTutorialMessageWindow(std::string_view message, float delay);
    virtual void ShowMultiplayerWindow();
    virtual void ShowLocalGameWindow();
    virtual void ShowMessageWindow(std::string_view message, float time);
    virtual void ShowAlertWindow(std::string_view title, std::string_view message,
                                 std::string_view button1String, std::string_view button2String,
                                 std::function<void()> button1Callback, std::function<void()> button2Callback,
                                 bool enableCloseButton);
    virtual void ShowSettingsWindow();
    virtual void ShowFeedbackWindow();
    virtual void ShowProfileWindow();
    virtual void ShowRewardByAdsWindow();
    virtual void ShowMissionLoadingWindow(int mission, Data::LocationType location);
    // The window opened, or null when there is no window yet that credits rewards (the battle then
    // keeps them for a later collection).
    virtual ClosableWindowCtrl* ShowCollectRewardsWindow(const Data::IntMap& earnedRewards,
                                                         const Data::IntMap& earnedGifts,
                                                         bool showNewRankWindow);
    virtual void ShowNewRankWindow(int level);
    // RateAppWindow when the remote configuration says so (it always does), else the experiment.
    virtual void ShowRateAppWindow();
    virtual void ShowShareAppWindow();
    virtual void ShowFuelRewardAdWindow(int mission);
    virtual void ShowAdWindow(std::function<void()> callback);
    virtual void ShowLoginWindow();
    virtual void ShowOverlayMessageWindow(std::string_view message);
    // The purchase window when the player can pay the shop item; otherwise "Not enough ...!" for 2 s,
    // or, while the shop is open as an internal window, the internal purchase window of the cost's
    // shop sets. Nothing for an id without a shop item.
    virtual void ShowPurchaseItemWindow(int shopItemId);
    virtual void ShowCrateOpenWindow(int crateId, int count);
    virtual void ShowDealPopupWindow(int dealId);
    virtual void ShowRemoveAdsWindow();
    virtual void ShowPlayAdsConsentWindow(std::string_view title, std::string_view descriptions,
                                          std::function<void()> callback);
    virtual void ShowPVPWindow();
    virtual void ShowSocialMediaWindow();
    virtual void ShowOtherGamesWindow(int otherGameId);
    virtual void ShowSpinWheelWindow(Data::SpinWheelIDs spinWheelId);
    virtual void ShowQuestWindow();
    virtual void ShowLanguageSelectionWindow();
    // The one queued opener.
    virtual void ShowTestSuiteWindow();
    virtual void ShowItemUnlockedWindow(std::string_view title, std::string_view description,
                                        std::string_view name, std::string_view thumb);
    // Shows or hides WaveGraphEditorWindow directly (nothing when it is not set).
    virtual void ShowWaveGraphEditorWindow(bool isTrue);

    // ---- Battle hooks ----
    // Battle start: opens the battle overlay.
    virtual void OnMissionLoaded();
    // Unload: closes the battle overlay and drops a tutorial message still waiting to open.
    virtual void OnMissionUnloaded();
    // A player unit entered trench `trenchIndex` (the overlay shows that trench's button for a run-and-hit
    // unit).
    virtual void OnUnitReachedTrench(int trenchIndex, bool runAndHit);

    // ---- Services ----
    // The colours of resource amounts (prices, raising texts, reward counts).
    static constexpr engine::Color couragePointsColor{1.0f, 0.80f, 0.25f, 1};
    static constexpr engine::Color ragePointsColor{1.0f, 0.42f, 0.32f, 1};
    static constexpr engine::Color coinColor{0.98f, 0.84f, 0.30f, 1};
    static constexpr engine::Color fuelColor{0.95f, 0.55f, 0.28f, 1};
    static constexpr engine::Color xpColor{0.45f, 0.78f, 1.0f, 1};
    // Adds a line to the message log: last, or first with topPriority. With three lines on screen the
    // last line is removed first (lines already leaving do not count). Nothing while a scripted
    // tutorial plays.
    void ShowMessageLog(std::string_view message, engine::Color color, bool topPriority);
    // A full-screen click catcher on `canvas` (made from template "Blocker"); a tap on it calls
    // `callback` once and removes it. Null (logged) without a canvas or template.
    BlockerCtrl* AddBlocker(engine::GameObject* canvas, std::function<void()> callback);
    // The first sprite of `sprites` that is set and bears exactly this name; else the picture
    // "sprites/ui/<name>.png" of the assets, when there is one (kept in `sprites`); else null. A name
    // that is not a plain file name (a separator, "..") is never looked up on disk.
    std::shared_ptr<engine::Sprite> GetSpriteByName(std::string_view name);
    // The first unit-preview template listed for the item id, or null (also when it is not registered).
    const engine::Template* GetArmatureUIPrefabById(int id) const;
    // The shop-item template of that name when ShopItemPrefabs lists it, or null.
    const engine::Template* GetShopItemPrefabByName(std::string_view name) const;
    // skinColors at the skin's index; opaque white for a skin the table does not reach.
    engine::Color GetSkinColor(Data::SkinColor skin) const;

    // Shows PopupBlocker and a new bubble (template "PopupComponent") under PopupOverlay, filled with
    // `data`. A bubble shown before stays on screen: only the latest one is known.
    void ShowPopup(const std::shared_ptr<PopupComponentOptions>& data);
    // Destroys the latest bubble when it still exists and hides PopupBlocker.
    void HidePopup();
    // A count in red rising from `pos` (world position): template "FlyingResourceItem" under the
    // window host's popup layer; it goes after a second.
    void ShowFlyingResourceItem(int resourceId, int count, engine::Vector3 pos);
    // Points the one tutorial arrow (made on first use under the window host's Overlay layer) at
    // `target` with `angle`, and hides the first active tooltip on or below the target.
    void ShowTutorialArrow(engine::GameObject* target, float angle);
    void HideTutorialArrow();
    TutorialArrowCtrl* tutorialArrow() const { return _tutorialArrowInstance.get(); }

    // ---- Offers ----
    // A deal for a location still locked (547 for location 448, 548 for 449), drawn at random; nothing
    // when both are open.
    void ShowPopupDeal();
    // The booster deal (661) when boosterComboPopupNeeded, which it clears; true when it opened.
    bool ShowBoosterComboPopupIfNeeded();
    // The remove-ads window, once: "remove_ads_popup_showed" is stored and the offer is no longer due.
    void ShowRemoveAdsWindowOnce();
    void OnClickRemoveAdsButton();

    // Builds the main scene's interface root under `root` (a canvas): the window host's layers and
    // shared bar, the message log, and this component. Registers the templates it uses.
    static UIController& BuildInterfaceRoot(engine::GameObject& root);
    // The templates the interface root's services make: "MessageLogItem", "Blocker" and the shared
    // widgets' (tiles, bubbles, the tutorial arrow).
    static void RegisterTemplates();

private:
    // The popup layer with its blocker, the connection-lost indicator and the skin colours.
    static void BuildServiceObjects(engine::GameObject& root, UIController& ui);
    ClosableWindowCtrl* Open(const char* templateName, std::shared_ptr<ClosableWindowOptions> options);
    engine::RoutineHandle tutorialMessageRoutine_;
    engine::Ref<TutorialArrowCtrl> _tutorialArrowInstance;
};
