/*
 * Opens the game's windows and runs the interface services beside them: message log, popups,
 * blockers, flying resource items, the tutorial arrow and sprites looked up by name. A typical
 * opener builds an options record with Make, fills in its typed fields and hands it with a
 * template name to Open, which passes it to WindowController. BuildInterfaceRoot comes before any
 * of this: it registers the templates, builds the window host, then adds this component and the
 * objects its services use. The table in Openers pairs openers with sample arguments, and
 * WindowTemplates folds that table into one entry per template.
 */
#include "ui/UIController.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "devtools/WaveGraphEditorWindowCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/APIController.hpp"
#include "services/AdController.hpp"
#include "services/RemoteConfigController.hpp"
#include "store/LocalStore.hpp"
#include "store/LocalStoreProgressView.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "ui/PlaceholderWindowCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "ui/UnitPreview.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

// Set in Awake and given up in OnDestroy, so code that reaches the controller through it has to
// expect null outside that span.
engine::Ref<UIController> UIController::instance;

namespace {

// The fixed flags of an opener.
enum Flag : unsigned {
    // One bit per flag, so an opener combines them with | and Make tests them one by one. CASH |
    // COIN is 4 | 8 = 12: the cash and coin panels are on, and the other six switches come out
    // false.
    BACK = 1u << 0,
    HOME = 1u << 1,
    CASH = 1u << 2,
    COIN = 1u << 3,
    FUEL = 1u << 4,
    OVER = 1u << 5,
    POPUP = 1u << 6,
    TRUCK = 1u << 7,
};

// A record of type T with the opener's flags; not queued.
template <class T = ClosableWindowOptions>
std::shared_ptr<T> Make(unsigned flags, const char* singleton = "", const char* title = "") {
    // T has to derive from ClosableWindowOptions, or at least carry the same common fields. Only
    // those fields are written here; the ones T adds keep their defaults until the opener sets
    // them, so a field an opener leaves out reaches the window with its default.
    auto options = std::make_shared<T>();
    options->noQueue = true;
    options->singleton = singleton;
    options->title = title;
    options->showBackButton = (flags & BACK) != 0;
    options->showHomeButton = (flags & HOME) != 0;
    options->showCashResourcePanel = (flags & CASH) != 0;
    options->showCoinResourcePanel = (flags & COIN) != 0;
    options->showFuelResourcePanel = (flags & FUEL) != 0;
    options->isOverAnotherWindow = (flags & OVER) != 0;
    options->popupOverlay = (flags & POPUP) != 0;
    options->showTruckContainer = (flags & TRUCK) != 0;
    return options;
}

// The open window made from a template (what that window class's `instance` with IsActive tells); a
// window already leaving (its "hide" playing) is not open any more.
ClosableWindowCtrl* OpenWindow(const char* templateName) {
    // Without a host there is no window to find, and the answer is null as for a template that is
    // not open. IsActive is called even with a null window and has to answer false for it, because
    // isClosing is read straight after.
    WindowController* host = WindowController::instance.get();
    ClosableWindowCtrl* window = host ? host->LatestWindow(templateName) : nullptr;
    return ClosableWindowCtrl::IsActive(window) && !window->isClosing ? window : nullptr;
}

bool CloseIfOpen(const char* templateName) {
    // True means that a close was requested, not that the window has gone: it may still be playing
    // its "hide". Once isClosing is set, a second call finds nothing open and returns false.
    ClosableWindowCtrl* window = OpenWindow(templateName);
    if (window == nullptr) return false;
    window->Close();
    return true;
}

// A scripted tutorial runs: no pause window and no message-log lines meanwhile.
bool TutorialPlays() {
    // Without a tutorial controller the answer is no, so the pause window and the message log work
    // in scenes that have no tutorials.
    const TutorialController* tutorials = TutorialController::instance.get();
    return tutorials != nullptr && tutorials->isTutorialPlaying;
}

bool IsPlainFileName(std::string_view name) {
    // Accepts a bare name such as "coin" and refuses "", ".", "..", "a/b" or a name with a zero
    // character in it. GetSpriteByName joins the name into a path, so a separator would lead out
    // of the sprite folder, and a zero character would cut the path short wherever it is read as a
    // C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

void UIController::Awake() {
    // Published first, so that whatever the rest of Awake triggers can already find the
    // controller.
    instance = this;
    // The indicator may not be assigned yet: BuildServiceObjects sets it after the component has
    // been added, and hides it there itself.
    if (engine::GameObject* lost = ConnectionLostComponent.get()) lost->SetActive(false);
    boosterComboPopupNeeded = false;
    // Passes the store's quest streak change on as the controller's own event, so listeners need
    // not know the store. The handler is registered with this as its owner, which is the key
    // OnDestroy uses to take it off again.
    if (LocalStore* store = LocalStore::instance)
        store->OnChangeQuestStreakTokenCountEvent.Add([this] { OnChangeQuestStreakCountEvent.Invoke(); },
                                                      this);
    // The editor starts hidden whatever state the scene left it in; without an editor object the
    // call does nothing.
    ShowWaveGraphEditorWindow(false);
}

void UIController::OnDestroy() {
    // The handler added in Awake holds a bare this. If it stayed in the store, the next streak
    // change would call into a destroyed controller.
    if (LocalStore* store = LocalStore::instance) store->OnChangeQuestStreakTokenCountEvent.RemoveOwner(this);
    // Another controller may have registered itself in the meantime, so only its own entry is
    // cleared.
    if (instance.get() == this) instance.reset();
}

void UIController::Update() {
    // The connection-lost indicator follows the backend client's lost flag.
    if (engine::GameObject* lost = ConnectionLostComponent.get()) {
        // A missing client counts as connected, so the indicator stays hidden until a client
        // exists and reports the loss.
        const APIController* api = APIController::instance.get();
        const bool shown = api != nullptr && api->connectionLost;
        // Compared first so that the object is switched only when the state changes, not in every
        // frame.
        if (lost->activeSelf() != shown) lost->SetActive(shown);
    }
    // What follows runs in the development environment only: R opens a won result, P a deal popup.
    // Anything that every build needs in each frame belongs above this return.
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT) return;
    if (engine::Input::GetKeyDown(engine::Key::R)) ShowResultWindow(true);
    if (engine::Input::GetKeyDown(engine::Key::P)) ShowPopupDeal();
}

ClosableWindowCtrl* UIController::Open(const char* templateName,
                                       std::shared_ptr<ClosableWindowOptions> options) {
    // The way from an opener to the window host. Null comes back when there is no host, after an
    // error that names the template; otherwise the caller gets whatever ShowWindow returns. Most
    // openers drop that result, while ShowCollectRewardsWindow passes it on. The record is moved,
    // so options is empty after the call.
    WindowController* host = WindowController::instance.get();
    if (host == nullptr) {
        engine::Debug::LogError(std::string("UIController: no window host to open ") + templateName);
        return nullptr;
    }
    return host->ShowWindow(templateName, std::move(options));
}

// ---- Openers ----

void UIController::ShowGameOverlayWindow() {
    Open(GameOverlayWindow, Make(0, "game_overlay_window"));
}

void UIController::ShowResultWindow(bool victory) {
    // No singleton key here, unlike the overlay or the main menu. The same goes for the versus
    // result below, which differs in its record type and template.
    auto options = Make<ResultWindowOptions>(0);
    options->victory = victory;
    Open(ResultWindow, options);
}

void UIController::ShowMultiplayerResultWindow(bool victory) {
    auto options = Make<ResultWindowMultiplayerOptions>(0);
    options->victory = victory;
    Open(ResultWindowMultiplayer, options);
}

void UIController::ShowCompanyLogoWindow() {
    Open(CompanyLogoWindow, Make(0, "company_logo_window"));
}

void UIController::ShowMainMenuWindow() {
    // The main menu's key is a named constant instead of a literal, so other code can refer to the
    // same key without retyping it.
    Open(MainMenuWindow, Make(CASH | COIN | FUEL | TRUCK, kMainMenuWindow));
}

void UIController::ShowBoosterPackPurchaseWindow(int itemId, std::function<void()> OnSuccess) {
    auto options = Make<BoosterPackPurchaseWindowOptions>(0, "boster_pack_purchase_window");
    // The callback is only carried along: nothing here calls it. It may be empty, as in the
    // gallery's sample call, so the window has to test it before use.
    options->itemId = itemId;
    options->OnSuccess = std::move(OnSuccess);
    Open(BoosterPackPurchaseWindow, options);
}

void UIController::ShowMissionsWindow() {
    // Shares its template and its singleton key with ShowLocationsWindow. The two openers differ
    // only in isLocationsMode, so a change to flags or key here has to be made there too.
    auto options = Make<MissionsWindowOptions>(BACK | HOME | CASH | FUEL, "missions_window");
    options->isLocationsMode = false;
    Open(MissionsWindow, options);
}

void UIController::ShowLocationsWindow() {
    auto options = Make<MissionsWindowOptions>(BACK | HOME | CASH | FUEL, "missions_window");
    options->isLocationsMode = true;
    Open(MissionsWindow, options);
}

void UIController::ShowCampaignLobbyWindow(int mission, Data::LocationType locationType) {
    // Opened over another window and without resource panels. ShowShopWindow closes it by its
    // template name, so the template passed here and the one named there have to stay the same.
    auto options = Make<CampaignLobbyWindowOptions>(BACK | HOME | OVER);
    options->mission = mission;
    options->locationType = locationType;
    Open(CampaignLobbyWindow, options);
}

void UIController::ShowChallengesWindow() {
    Open(ChallengesWindow, Make<ChallengesWindowOptions>(OVER, "challenges_window"));
}

void UIController::ShowTroopsWindow(std::string_view fromWindow, TroopsWindowType type) {
    auto options = Make<TroopsWindowOptions>(BACK | HOME | CASH | COIN);
    // Text arguments arrive as string_view and are copied into the record, here and in the other
    // openers. The record outlives the call, while the characters behind a view may not.
    options->fromWindow = std::string(fromWindow);
    options->type = type;
    options->isMiniWindow = false;
    Open(TroopsWindow, options);
}

void UIController::ShowTroopsWindowMini(int itemId) {
    // Uses the full troops window's record type with isMiniWindow on and one item selected.
    // fromWindow and type keep their defaults, so the mini window should not depend on them.
    auto options = Make<TroopsWindowOptions>(OVER | POPUP);
    options->selectedItemId = itemId;
    options->isMiniWindow = true;
    Open(TroopsWindowMini, options);
}

void UIController::ShowDeckWindow(int mission, Data::LocationType locationType) {
    // The choice is remembered before anything opens, so lastSelectedMission and
    // lastSelectedLocationType already match the new deck while it is being built.
    lastSelectedMission = mission;
    lastSelectedLocationType = locationType;
    // A deck that is still open was made for the earlier mission. It is told to close first, since
    // this opener gives no singleton key that would tie the two openings to one window.
    CloseIfOpen(DeckWindow);
    auto options = Make<DeckWindowOptions>(BACK | COIN);
    options->mission = mission;
    options->locationType = locationType;
    Open(DeckWindow, options);
}

void UIController::ShowTruckWindow() {
    Open(TruckWindow, Make(BACK | HOME | CASH | COIN | FUEL | TRUCK, "truck_window"));
}

void UIController::ShowDailyRewardsWindow() {
    Open(DailyRewardsWindow,
         Make<DailyRewardsWindowOptions>(BACK | HOME | CASH | COIN | FUEL, "daily_rewards"));
}

void UIController::ShowShopWindow(int focusItemId, std::string_view fromWindow) {
    // The shop takes the place of these windows, so each open one is closed before it appears. The
    // template names are tested one by one; a window that is not open, or is already leaving, is
    // simply passed over.
    CloseIfOpen(TroopsWindow);
    CloseIfOpen(MissionsWindow);
    CloseIfOpen(TruckWindow);
    CloseIfOpen(CampaignLobbyWindow);
    // Only the deck's result is kept, because it decides where the shop came from. With a deck
    // open, ShowShopWindow(0, "main_menu") stores "deck_window" as fromWindow; with none open,
    // "main_menu" stays.
    const bool deckClosed = CloseIfOpen(DeckWindow);
    auto options = Make<ShopWindowOptions>(BACK | HOME | CASH | COIN | FUEL, "shop_window");
    options->focusItemId = focusItemId;
    options->fromWindow = deckClosed ? std::string("deck_window") : std::string(fromWindow);
    Open(ShopWindow, options);
}

void UIController::ShowInternalPurchaseWindow(std::vector<int> includedShopSets) {
    // Reuses the shop's record for a smaller window above the current one. The list limits which
    // sets are offered; it may be empty, which is what ShowPurchaseItemWindow passes for a cost
    // type that has no set of its own.
    auto options = Make<ShopWindowOptions>(OVER | POPUP);
    options->includedShopSets = std::move(includedShopSets);
    Open(InternalPurchaseWindow, options);
}

void UIController::ShowPauseWindow() {
    // Returns without opening anything, so a caller cannot take a call as proof that a pause
    // window is up.
    if (TutorialPlays()) return;
    Open(PauseWindow, Make(0, "pause_window"));
}

void UIController::ShowTutorialWindow(std::string_view caption, std::string_view description,
                                      std::string_view imageName, engine::GameObject* arrowTarget,
                                      float arrowAngle) {
    auto options = Make<TutorialWindowOptions>(0, "tutorial_window");
    options->caption = std::string(caption);
    options->description = std::string(description);
    options->imageName = std::string(imageName);
    // The target is handed over as it came, and null is allowed: the card then has nothing to
    // point at, and arrowAngle has no effect on it.
    options->arrowTarget = arrowTarget;
    options->arrowAngle = arrowAngle;
    Open(TutorialWindow, options);
}

void UIController::ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial tutorial) {
    auto options = Make<TutorialSingleMissionWindowOptions>(0);
    options->tutorial = tutorial;
    Open(TutorialSingleMissionWindow, options);
}

void UIController::ShowTutorialMessageWindow(std::string_view message, float delay) {
    // The record is filled at once and only shown later, so the text is fixed at the moment of the
    // call, even if the caller's string changes during the delay.
    auto options = Make<TutorialMessageWindowOptions>(OVER, "tutorial_message_window");
    options->message = std::string(message);
    // The lambda captures nothing and takes what it needs as parameters. A coroutine copies its
    // parameters into its own frame, but captures stay in the lambda object, which is gone when
    // this function returns, long before the wait ends. The controller comes in by reference and
    // has to outlive the routine, which is why it is started on the controller itself.
    auto wait = [](UIController& self, std::shared_ptr<TutorialMessageWindowOptions> record,
                   float seconds) -> engine::Routine {
        // A delay of 0 goes through the wait too, so callers should not count on the window being
        // there when the opener returns.
        co_await engine::WaitForSeconds(seconds);
        self.Open(TutorialMessageWindow, record);
    };
    // Kept so that OnMissionUnloaded can stop a wait that is still running.
    tutorialMessageRoutine_ = StartCoroutine(wait(*this, options, delay), "ShowTutorialMessageWindow");
}

void UIController::ShowMultiplayerWindow() {
    Open(MultiplayerWindow, Make(BACK | HOME, "", "MULTIPLAYER"));
}

void UIController::ShowLocalGameWindow() {
    Open(LocalGameWindow, Make(BACK | HOME, "", "LOCAL MULTIPLAYER"));
}

void UIController::ShowMessageWindow(std::string_view message, float time) {
    auto options = Make<MessageWindowOptions>(OVER | POPUP);
    options->message = std::string(message);
    options->time = time;
    Open(MessageWindow, options);
}

void UIController::ShowAlertWindow(std::string_view title, std::string_view message,
                                   std::string_view button1String, std::string_view button2String,
                                   std::function<void()> button1Callback,
                                   std::function<void()> button2Callback, bool enableCloseButton) {
    auto options = Make<AlertWindowOptions>(OVER);
    // The heading goes into alerttitle, the alert's own field, and not into the title that Make
    // fills on every record.
    options->alerttitle = std::string(title);
    options->message = std::string(message);
    options->button1String = std::string(button1String);
    options->button2String = std::string(button2String);
    // Either callback may be null, which arrives as an empty std::function. Calling an empty one
    // throws, so the alert has to test each before use.
    options->button1Callback = std::move(button1Callback);
    options->button2Callback = std::move(button2Callback);
    options->enableCloseButton = enableCloseButton;
    Open(AlertWindow, options);
}

void UIController::ShowSettingsWindow() {
    Open(SettingsWindow, Make<SettingsWindowOptions>(BACK | HOME));
}

void UIController::ShowFeedbackWindow() {
    Open(FeedbackWindow, Make<FeedbackWindowOptions>(BACK | HOME, "feedback_window", "FEEDBACK"));
}

void UIController::ShowProfileWindow() {
    // The profile window is fed with the feedback window's record type. A field added for feedback
    // therefore appears in profile records too, with its default value.
    Open(ProfileWindow, Make<FeedbackWindowOptions>(BACK | HOME, "profile_window", "PROFILE"));
}

void UIController::ShowRewardByAdsWindow() {
    Open(RewardByAdsWindow, Make(BACK | HOME));
}

void UIController::ShowMissionLoadingWindow(int mission, Data::LocationType location) {
    auto options = Make<MissionLoadingWindowOptions>(0, "mission_loading_window");
    options->mission = mission;
    options->locationType = location;
    Open(MissionLoadingWindow, options);
}

ClosableWindowCtrl* UIController::ShowCollectRewardsWindow(const Data::IntMap& earnedRewards,
                                                           const Data::IntMap& earnedGifts,
                                                           bool showNewRankWindow) {
    // Both maps are copied into the record, so the caller's own stay as they were and can be kept
    // when null comes back.
    auto options = Make<CollectRewardsWindowOptions>(OVER | POPUP);
    options->earnedRewards = earnedRewards;
    options->earnedGifts = earnedGifts;
    options->showNewRankWindow = showNewRankWindow;
    ClosableWindowCtrl* window = Open(CollectRewardsWindow, options);
    // A stand-in credits nothing: the caller must keep the rewards.
    return dynamic_cast<PlaceholderWindowCtrl*>(window) == nullptr ? window : nullptr;
}

void UIController::ShowNewRankWindow(int level) {
    auto options = Make<NewLevelWindowOptions>(OVER);
    options->level = level;
    Open(NewRankWindow, options);
}

void UIController::ShowRateAppWindow() {
    RemoteConfigController* remote = RemoteConfigController::instance.get();
    engine::Debug::Log(std::string("RemoteConfigController exists: ") + (remote ? "true" : "false"));
    // Without the remote configuration the old window is chosen. The null test has to come first,
    // since || then skips the call on the missing object.
    const bool oldWindow = remote == nullptr || remote->IsRateAppOldWindow();
    engine::Debug::Log(std::string("IsRateAppOldWindow: ") + (oldWindow ? "true" : "false"));
    Open(oldWindow ? RateAppWindow : RateAppWindowExperiment,
         Make<RateAppWindowOptions>(CASH | COIN | FUEL | OVER));
}

void UIController::ShowShareAppWindow() {
    Open(ShareAppWindow, Make<ShareAppWindowOptions>(CASH | COIN | FUEL | OVER));
}

void UIController::ShowFuelRewardAdWindow(int mission) {
    auto options = Make<FuelRewardAdWindowOptions>(CASH | COIN | FUEL | OVER);
    options->mission = mission;
    Open(FuelRewardAdWindow, options);
}

void UIController::ShowAdWindow(std::function<void()> callback) {
    auto options = Make<AdWindowOptions>(OVER);
    // Moved into the record and not run here: when, and whether, it is called is up to the window.
    options->callback = std::move(callback);
    Open(adWindow, options);
}

void UIController::ShowLoginWindow() {
    Open(LoginWindow, Make(0));
}

void UIController::ShowOverlayMessageWindow(std::string_view message) {
    auto options = Make<OverlayMessageWindowOptions>(OVER);
    options->message = std::string(message);
    Open(OverlayMessageWindow, options);
}

void UIController::ShowPurchaseItemWindow(int shopItemId) {
    const Items* items = Items::instance;
    // A missing item table and an unknown id both give null, and the opener then does nothing: no
    // window and no message.
    const std::shared_ptr<Data::ShopItemData> item = items ? items->GetShopItem(shopItemId) : nullptr;
    if (!item) return;
    const int costType = item->cost.costType;
    LocalStoreProgressView progress;
    // Affordability decides first. When the cost is covered the purchase window opens and the
    // method ends; what follows handles the lack of a resource, so costType below names the
    // resource that is short.
    if (progress.IsCostAvailable(costType, item->cost.cost)) {
        auto options = Make<PurchaseItemWindowOptions>(CASH | COIN | FUEL | OVER | POPUP);
        options->shopItemId = shopItemId;
        Open(PurchaseItemWindow, options);
        return;
    }
    // The shop open as an internal window (the internal purchase window) offers the sets that sell
    // the missing resource instead of the message.
    if (OpenWindow(InternalPurchaseWindow) != nullptr) {
        // Coins (148) and fuel (257) both lead to set 696, cash (272) to set 285, and any other
        // type to an empty list. A fuel price of 257 that the player cannot pay thus reopens the
        // purchase window with {696}.
        ShowInternalPurchaseWindow(costType == 148 || costType == 257 ? std::vector<int>{696}
                                   : costType == 272                  ? std::vector<int>{285}
                                                                      : std::vector<int>{});
        return;
    }
    // The same three types as above, each with its own text. Another type leaves message null, and
    // nothing is shown: a new kind of cost needs an entry here and in the choice of sets.
    const char* message = costType == 148   ? "Not enough Coins!"
                          : costType == 257 ? "Not enough Fuel!"
                          : costType == 272 ? "Not enough Cash!"
                                            : nullptr;
    if (message) ShowMessageWindow(message, 2);
}

void UIController::ShowCrateOpenWindow(int crateId, int count) {
    auto options = Make<CrateOpenWindowOptions>(OVER | POPUP);
    options->crateId = crateId;
    options->count = count;
    Open(CrateOpenWindow, options);
}

void UIController::ShowDealPopupWindow(int dealId) {
    auto options = Make<DealPopupWindowOptions>(OVER);
    options->dealId = dealId;
    Open(DealPopupWindow, options);
}

void UIController::ShowRemoveAdsWindow() {
    Open(RemoveAdsWindow, Make(OVER));
}

void UIController::ShowPlayAdsConsentWindow(std::string_view title, std::string_view descriptions,
                                            std::function<void()> callback) {
    auto options = Make<PlayAdsConsentWindowOptions>(0);
    // Set after Make because Make takes a C string, and a string_view need not end in a zero
    // character.
    options->title = std::string(title);
    options->description = std::string(descriptions);
    options->callback = std::move(callback);
    Open(PlayAdsConsentWindow, options);
}

void UIController::ShowPVPWindow() {
    Open(PVPWindow, Make(OVER));
}

void UIController::ShowSocialMediaWindow() {
    Open(SocialMediaWindow, Make(OVER));
}

void UIController::ShowOtherGamesWindow(int otherGameId) {
    auto options = Make<OtherGamesWindowOptions>(BACK | HOME | CASH | COIN | FUEL);
    options->id = otherGameId;
    Open(OtherGamesWindow, options);
}

void UIController::ShowSpinWheelWindow(Data::SpinWheelIDs spinWheelId) {
    auto options = Make<SpinWheelWindowOptions>(BACK | HOME | CASH | COIN | FUEL);
    options->spinWheelId = spinWheelId;
    Open(SpinWheelWindow, options);
}

void UIController::ShowQuestWindow() {
    Open(QuestWindow, Make<QuestWindowOptions>(POPUP));
}

void UIController::ShowLanguageSelectionWindow() {
    Open(LanguageSelectionWindow, Make(POPUP));
}

void UIController::ShowTestSuiteWindow() {
    auto options = Make(OVER);
    // Make marks every record as not queued; this is the one opener that takes the mark back, so
    // the host may queue the test suite's window.
    options->noQueue = false;
    Open(TestSuiteWindow, options);
}

void UIController::ShowItemUnlockedWindow(std::string_view title, std::string_view description,
                                          std::string_view name, std::string_view thumb) {
    auto options = Make<ItemUnlockedWindowOptions>(0);
    options->title = std::string(title);
    options->description = std::string(description);
    options->name = std::string(name);
    options->thumb = std::string(thumb);
    Open(ItemUnlockedWindow, options);
}

void UIController::ShowWaveGraphEditorWindow(bool isTrue) {
    // The editor is an object of the scene that is switched on and off, not a window made by the
    // host. It therefore goes through neither Open nor the singleton keys, and CloseIfOpen is not
    // the way to close it.
    engine::GameObject* editor = WaveGraphEditorWindow.get();
    if (editor == nullptr) return;
    editor->SetActive(isTrue);
    if (!isTrue) return;
    // Drawn over the overlay and the windows of the layer it sits in.
    editor->SetAsLastSibling();
    // A new record is handed over at every showing, and only once the object is active.
    if (auto* window = editor->GetComponent<WaveGraphEditorWindowCtrl>())
        window->SetOptions(std::make_shared<WaveGraphEditorWindowOptions>());
}

// ---- Battle hooks ----

void UIController::OnMissionLoaded() {
    // The overlay has to be open before it can be told about the mission: the next line finds it
    // through its instance. If no overlay came up, the notice is dropped.
    ShowGameOverlayWindow();
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->OnMissionLoaded();
}

void UIController::OnUnitReachedTrench(int trenchIndex, bool runAndHit) {
    // Only arrivals flagged runAndHit bring up the trench's action button; the others leave the
    // overlay untouched.
    if (!runAndHit) return;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->ShowTrenchActionButton(trenchIndex);
}

void UIController::OnMissionUnloaded() {
    // Stopped first, or a message still waiting out its delay would open over whatever follows the
    // battle.
    StopCoroutine(tutorialMessageRoutine_);
    CloseIfOpen(GameOverlayWindow);
}

// ---- Services ----

void UIController::ShowMessageLog(std::string_view message, engine::Color color, bool topPriority) {
    if (TutorialPlays()) return;
    // The container is optional: BuildInterfaceRoot sets it only if the root has a child of that
    // name. Without it, messages are dropped silently.
    engine::GameObject* container = MessageLogContainer.get();
    if (container == nullptr) return;
    // Destroyed lines can stay among the children for a while, so those already marked are left
    // out of the count. Otherwise several messages in quick succession would count lines that are
    // on their way out. The separate list also keeps the loop below away from the container's own
    // children.
    std::vector<engine::GameObject*> lines;
    for (engine::GameObject* child : container->children())
        if (!child->isPendingDestroy()) lines.push_back(child);
    // Makes room so that the new line is at most the third. With A, B and C present, C is
    // destroyed, A and B remain and the new one joins them. The line that goes is the last in
    // child order, whatever its age.
    while (lines.size() >= 3) {
        engine::Destroy(lines.back());
        lines.pop_back();
    }
    engine::GameObject* line = engine::Instantiate("MessageLogItem", container, true);
    if (line == nullptr) return;
    // A priority line moves to the top of the column, which also puts it furthest from removal.
    // Other lines stay where they were created.
    if (topPriority) line->SetAsFirstSibling();
    if (auto* item = line->GetComponent<MessageLogItemCtrl>()) item->SetMessage(message, color);
}

BlockerCtrl* UIController::AddBlocker(engine::GameObject* canvas, std::function<void()> callback) {
    if (canvas == nullptr) {
        engine::Debug::LogError("UIController: a blocker needs a canvas");
        return nullptr;
    }
    // The blocker belongs to the canvas it is created in. Nothing here takes it away again, so the
    // caller has to use the returned pointer, or the blocker's own click handling, for that.
    engine::GameObject* object = engine::Instantiate("Blocker", canvas, true);
    auto* blocker = object ? object->GetComponent<BlockerCtrl>() : nullptr;
    if (blocker == nullptr) return nullptr;
    // An empty callback is not registered, since calling an empty std::function on a tap would
    // throw.
    if (callback) blocker->OnClick.Add(std::move(callback));
    return blocker;
}

std::shared_ptr<engine::Sprite> UIController::GetSpriteByName(std::string_view name) {
    // Sprites already in the list win over files on disk, and they may have any name: the check
    // for a plain file name comes only after this search.
    for (const std::shared_ptr<engine::Sprite>& sprite : sprites)
        if (sprite && sprite->name == name) return sprite;
    if (!IsPlainFileName(name)) return nullptr;
    // Builds <streaming assets>/sprites/ui/<name>.png, so "coin" looks for sprites/ui/coin.png.
    // The extension is added here and must not be part of the name.
    const std::string path = engine::Files::Combine(
        engine::Files::Combine(engine::Files::Combine(engine::Files::StreamingAssetsPath(), "sprites"), "ui"),
        std::string(name) + ".png");
    // A miss is not remembered, so asking again for a missing name looks at the disk each time,
    // and a file added later is found.
    if (!engine::Files::Exists(path)) return nullptr;
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFromFile(path);
    if (!texture) return nullptr;
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(std::move(texture));
    // The name has to be set before the sprite goes into the list, as the search above compares
    // names. From then on the same request is answered without loading the file again, and the
    // list keeps the sprite alive.
    sprite->name = std::string(name);
    sprites.push_back(sprite);
    return sprite;
}

const engine::Template* UIController::GetArmatureUIPrefabById(int id) const {
    // An entry in the table takes precedence over the live preview. The first match ends the
    // search with whatever Templates::Get returns, so a wrong templateName does not fall back to
    // the preview.
    for (const ArmatureUIPrefab& prefab : ArmatureUIPrefabs)
        if (prefab.itemId == id) return engine::Templates::Get(prefab.templateName);
    // Every unit with a pixel sheet has a live preview made for it.
    return UnitPreviewCtrl::TemplateFor(id);
}

const engine::Template* UIController::GetShopItemPrefabByName(std::string_view name) const {
    // The list decides which names count as shop tiles. "ShopItemDeal" is looked up, while
    // "Blocker" gives null although a template of that name is in use. A new tile has to be added
    // to ShopItemPrefabs as well as registered.
    for (const std::string& prefab : ShopItemPrefabs)
        if (prefab == name) return engine::Templates::Get(prefab);
    return nullptr;
}

engine::Color UIController::GetSkinColor(Data::SkinColor skin) const {
    const auto index = static_cast<std::size_t>(static_cast<int>(skin));
    // White is the answer for values outside the list. The sign is tested separately because index
    // is unsigned and a negative value turns into a huge one. With the four colours set in
    // BuildServiceObjects, 0 to 3 pick a colour and 4 gives white.
    if (static_cast<int>(skin) < 0 || index >= skinColors.size()) return {1, 1, 1, 1};
    return skinColors[index];
}

void UIController::ShowPopup(const std::shared_ptr<PopupComponentOptions>& data) {
    // The blocker is raised first and the bubble is created after it in the same layer, so the
    // bubble ends up above the blocker and a tap beside it reaches the blocker, which calls
    // HidePopup.
    if (engine::GameObject* blocker = PopupBlocker.get()) {
        blocker->SetActive(true);
        blocker->SetAsLastSibling();
    }
    engine::GameObject* layer = PopupOverlay.get();
    if (layer == nullptr) return;
    engine::GameObject* bubble = engine::Instantiate(PopupComponentCtrl::kTemplate, layer, true);
    if (auto* popup = bubble ? bubble->GetComponent<PopupComponentCtrl>() : nullptr) popup->SetData(data);
}

void UIController::HidePopup() {
    // Works without a popup too: each part is tested by itself, so the blocker goes away even if
    // the bubble is already gone. The blocker is only hidden and serves the next popup again.
    if (PopupComponentCtrl* popup = PopupComponentCtrl::instance.get()) engine::Destroy(&popup->gameObject());
    if (engine::GameObject* blocker = PopupBlocker.get()) blocker->SetActive(false);
}

void UIController::ShowFlyingResourceItem(int resourceId, int count, engine::Vector3 pos) {
    // Takes the window host's PopupOverlay, not this controller's member of the same name. The two
    // are separate layers, and BuildServiceObjects places the controller's one above the host's.
    WindowController* host = WindowController::instance.get();
    engine::GameObject* layer = host ? host->PopupOverlay.get() : nullptr;
    if (layer == nullptr) return;
    engine::GameObject* object = engine::Instantiate(FlyingResourceItemCtrl::kTemplate, layer, true);
    auto* item = object ? object->GetComponent<FlyingResourceItemCtrl>() : nullptr;
    if (item == nullptr) return;
    FlyingResourceItemOptions options;
    options.itemId = resourceId;
    options.count = count;
    options.color = {1, 0, 0, 1};
    item->SetData(options);
    // The place is set last, when the item is already in its layer and has its data.
    object->transform().SetPosition(pos);
}

void UIController::ShowTutorialArrow(engine::GameObject* target, float angle) {
    // One arrow serves all calls. The first call creates it in the host's Overlay, later ones wake
    // it up and point it elsewhere; a new target therefore takes the arrow away from the previous
    // one.
    TutorialArrowCtrl* arrow = _tutorialArrowInstance.get();
    if (arrow == nullptr) {
        WindowController* host = WindowController::instance.get();
        engine::GameObject* layer = host ? host->Overlay.get() : nullptr;
        engine::GameObject* object =
            layer ? engine::Instantiate(TutorialArrowCtrl::kTemplate, layer, true) : nullptr;
        arrow = object ? object->GetComponent<TutorialArrowCtrl>() : nullptr;
        if (arrow == nullptr) return;
        // Stored only once the component has been found, so a failed attempt leaves the reference
        // empty and the next call tries again.
        _tutorialArrowInstance = arrow;
    } else {
        arrow->gameObject().SetActive(true);
    }
    // Target and angle are set on every call, also for a reused arrow, which would otherwise keep
    // the values of its last use.
    arrow->SetTarget(target);
    arrow->angle = angle;
    // A one-time tooltip on the target would cover the arrow.
    if (target != nullptr)
        if (auto* tooltip = target->GetComponentInChildren<ToolTipComponentCtrl>(false))
            tooltip->gameObject().SetActive(false);
}

void UIController::HideTutorialArrow() {
    // Hidden, not destroyed: ShowTutorialArrow switches the same arrow on again.
    if (TutorialArrowCtrl* arrow = _tutorialArrowInstance.get()) arrow->gameObject().SetActive(false);
}

// ---- Offers ----

void UIController::ShowPopupDeal() {
    const LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    // A deal is a candidate only while its location is still locked: location 448 goes with deal
    // 547, 449 with 548. With 448 unlocked and 449 locked, the list is {548}; with both unlocked
    // it is empty and no popup opens.
    std::vector<int> deals;
    if (!store->IsLocationUnlocked(448)) deals.push_back(547);
    if (!store->IsLocationUnlocked(449)) deals.push_back(548);
    if (deals.empty()) return;
    // The upper bound has to be exclusive for the index to stay in the list: two deals give
    // Range(0, 2), meaning 0 or 1. The empty list has been ruled out above, as it would leave
    // nothing to index.
    ShowDealPopupWindow(
        deals[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(deals.size())))]);
}

bool UIController::ShowBoosterComboPopupIfNeeded() {
    // The flag works as a one-time request: it is raised elsewhere, used up here and cleared in
    // Awake. The result tells the caller whether a popup was asked for, so it can hold back one of
    // its own.
    if (!boosterComboPopupNeeded) return false;
    ShowDealPopupWindow(661);
    boosterComboPopupNeeded = false;
    return true;
}

void UIController::ShowRemoveAdsWindowOnce() {
    // The method does not check whether the offer was shown before; that is up to the caller. It
    // leaves two marks instead: a stored one, and AdController's flag for the running session.
    ShowRemoveAdsWindow();
    if (LocalStore* store = LocalStore::instance) store->SetData("remove_ads_popup_showed", true);
    AdController::removeAdsPopupNeeded = false;
}

void UIController::OnClickRemoveAdsButton() {
    // The player's own request, so neither the stored mark nor AdController's flag is touched, and
    // the automatic offer remains due.
    ShowRemoveAdsWindow();
}

// ---- Construction ----

UIController& UIController::BuildInterfaceRoot(engine::GameObject& root) {
    // The order matters. Templates are registered before anything is created from them by name,
    // the host is built before the controller is added, and BuildServiceObjects comes last because
    // it reads the host's layers to place its own.
    RegisterTemplates();
    WindowController::BuildHost(root);
    UIController& ui = root.AddComponent<UIController>();
    if (engine::GameObject* log = root.FindChild("MessageLogContainer")) {
        auto& column = log->AddComponent<engine::VerticalLayoutGroup>();
        // Stacks the log's lines from the top. Lines take the full width of the column, while
        // spare height is not spread among them, so one or two lines stay together at the top.
        column.spacing = 8;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        column.childControlWidth = true;
        column.childForceExpandWidth = true;
        column.childForceExpandHeight = false;
        ui.MessageLogContainer = log;
    }
    BuildServiceObjects(root, ui);
    return ui;
}

void UIController::BuildServiceObjects(engine::GameObject& root, UIController& ui) {
    // Has to come before the theme's sprites, colours and font sizes are read below.
    engine::Theme::Init();
    // The bubble layer sits right above the windows' popup layer, below the tutorials' overlay panel.
    engine::GameObject& popups = engine::CreateUIObject("UIPopupOverlay", &root);
    engine::RectTransform::Ensure(popups).StretchToParent();
    // New objects start at the end of the root's children, so the layer is moved next to the
    // windows' popup layer. If that one is at index 2, this one goes to 3 and what stood there
    // moves up to 4. Without a host the layer stays where it was created.
    if (WindowController* host = WindowController::instance.get())
        if (engine::GameObject* windowPopups = host->PopupOverlay.get())
            popups.SetSiblingIndex(windowPopups->GetSiblingIndex() + 1);
    engine::GameObject& blocker = engine::CreateUIObject("PopupBlocker", &popups);
    engine::RectTransform::Ensure(blocker).StretchToParent();
    // A quarter-opaque black sheet over the whole layer. It dims what is beneath and gives the
    // button an area that can be tapped.
    blocker.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.25f});
    // The handler keeps a Ref instead of a bare reference and tests it at each tap, so a tap that
    // arrives after the controller is gone does nothing.
    const engine::Ref<UIController> self(&ui);
    blocker.AddComponent<engine::Button>().onClick().AddPersistentListener([self] {
        if (UIController* u = self.get()) u->HidePopup();
    });
    // Left inactive until ShowPopup needs it; an active sheet would take the taps meant for the
    // interface below.
    blocker.SetActive(false);
    ui.PopupOverlay = &popups;
    ui.PopupBlocker = &blocker;

    engine::GameObject& lost = engine::CreateUIObject("ConnectionLostComponent", &root);
    engine::RectTransform::Ensure(lost).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {520, 64});
    auto& lostBack = lost.AddComponent<engine::UIImage>();
    lostBack.SetSprite(engine::Theme::tooltipSprite());
    lostBack.SetType(engine::UIImage::Type::Sliced);
    lostBack.SetColor(engine::Theme::colors().tooltip);
    // The strip only informs, so its background lets taps through to whatever lies under it.
    lostBack.raycastTarget = false;
    engine::Text& lostText = engine::UIBuilders::Label(
        lost, "Text", "Connection lost", engine::Theme::fontSizes().body, engine::Theme::colors().textOnDark);
    lostText.rectTransform().StretchToParent();
    lostText.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Update switches it on when the backend client reports the loss, and off again afterwards.
    lost.SetActive(false);
    ui.ConnectionLostComponent = &lost;

    // The shop's offer tiles, by the template names the offers' prefabName gives.
    ui.ShopItemPrefabs = {"ShopItem", "ShopItemCrate", "ShopItemDeal", "ShopItemWide"};
    // The position in this list is the numeric value of Data::SkinColor, as GetSkinColor uses it
    // as the index. Reordering the list or the enumeration alone would change the skins' colours.
    ui.skinColors = {
        {1, 1, 1, 1}, {1.0f, 0.84f, 0.20f, 1}, {0.86f, 0.24f, 0.20f, 1}, {0.26f, 0.50f, 0.92f, 1}};
}

void UIController::RegisterTemplates() {
    // Run from BuildInterfaceRoot before anything is built. ShowMessageLog and AddBlocker create
    // their objects by name and return early when they get none, so a missing registration here
    // shows up as a missing line or blocker.
    MessageLogItemCtrl::RegisterTemplate();
    BlockerCtrl::RegisterTemplate();
    WidgetTemplates::Register();
}

// ---- The table ----

const std::vector<UIController::Opener>& UIController::Openers() {
    using L = Data::LocationType;
    // Built at the first call and shared afterwards; callers get a reference to the one list. Each
    // entry holds the opener's name, its template, a heading and a call with sample arguments. The
    // lambdas capture nothing and work on the controller they are given, so the table does not
    // depend on any particular instance. A new opener needs an entry here to reach
    // WindowTemplates.
    static const std::vector<Opener> openers = {
        {"ShowGameOverlayWindow", GameOverlayWindow, "Battle Overlay",
         [](UIController& u) { u.ShowGameOverlayWindow(); }},
        {"ShowResultWindow", ResultWindow, "Result", [](UIController& u) { u.ShowResultWindow(true); }},
        {"ShowMultiplayerResultWindow", ResultWindowMultiplayer, "Versus Result",
         [](UIController& u) { u.ShowMultiplayerResultWindow(true); }},
        {"ShowCompanyLogoWindow", CompanyLogoWindow, "Company Logo",
         [](UIController& u) { u.ShowCompanyLogoWindow(); }},
        {"ShowMainMenuWindow", MainMenuWindow, "Main Menu", [](UIController& u) { u.ShowMainMenuWindow(); }},
        {"ShowBoosterPackPurchaseWindow", BoosterPackPurchaseWindow, "Booster Pack",
         [](UIController& u) { u.ShowBoosterPackPurchaseWindow(106, nullptr); }},
        {"ShowMissionsWindow", MissionsWindow, "Missions", [](UIController& u) { u.ShowMissionsWindow(); }},
        {"ShowLocationsWindow", MissionsWindow, "Missions", [](UIController& u) { u.ShowLocationsWindow(); }},
        {"ShowCampaignLobbyWindow", CampaignLobbyWindow, "Campaign Lobby",
         [](UIController& u) { u.ShowCampaignLobbyWindow(4, L::LOCATION_1); }},
        {"ShowChallengesWindow", ChallengesWindow, "Challenges",
         [](UIController& u) { u.ShowChallengesWindow(); }},
        {"ShowTroopsWindow", TroopsWindow, "Troops",
         [](UIController& u) { u.ShowTroopsWindow("main_menu", TroopsWindowType::TROOPS); }},
        {"ShowTroopsWindowMini", TroopsWindowMini, "Troop",
         [](UIController& u) { u.ShowTroopsWindowMini(56); }},
        {"ShowDeckWindow", DeckWindow, "Deck", [](UIController& u) { u.ShowDeckWindow(4, L::LOCATION_1); }},
        {"ShowTruckWindow", TruckWindow, "Truck", [](UIController& u) { u.ShowTruckWindow(); }},
        {"ShowDailyRewardsWindow", DailyRewardsWindow, "Daily Rewards",
         [](UIController& u) { u.ShowDailyRewardsWindow(); }},
        {"ShowShopWindow", ShopWindow, "Shop", [](UIController& u) { u.ShowShopWindow(0, "main_menu"); }},
        {"ShowInternalPurchaseWindow", InternalPurchaseWindow, "Purchase",
         [](UIController& u) { u.ShowInternalPurchaseWindow({696}); }},
        {"ShowPauseWindow", PauseWindow, "Pause", [](UIController& u) { u.ShowPauseWindow(); }},
        {"ShowTutorialWindow", TutorialWindow, "Tutorial",
         [](UIController& u) {
             u.ShowTutorialWindow("Courage Points", "", "courage_resource_thumb", nullptr, 180);
         }},
        {"ShowTutorialSingleMissionWindow", TutorialSingleMissionWindow, "Tutorial",
         [](UIController& u) {
             u.ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial::WELCOME_MESSAGE);
         }},
        {"ShowTutorialMessageWindow", TutorialMessageWindow, "Tutorial Message",
         [](UIController& u) { u.ShowTutorialMessageWindow("Drag a grenade onto the enemy", 0); }},
        {"ShowMultiplayerWindow", MultiplayerWindow, "Multiplayer",
         [](UIController& u) { u.ShowMultiplayerWindow(); }},
        {"ShowLocalGameWindow", LocalGameWindow, "Local Multiplayer",
         [](UIController& u) { u.ShowLocalGameWindow(); }},
        {"ShowMessageWindow", MessageWindow, "Message",
         [](UIController& u) { u.ShowMessageWindow("Reached maximum!", 2); }},
        {"ShowAlertWindow", AlertWindow, "Alert",
         [](UIController& u) { u.ShowAlertWindow("Alert", "", "OK", "Cancel", nullptr, nullptr, true); }},
        {"ShowSettingsWindow", SettingsWindow, "Settings", [](UIController& u) { u.ShowSettingsWindow(); }},
        {"ShowFeedbackWindow", FeedbackWindow, "Feedback", [](UIController& u) { u.ShowFeedbackWindow(); }},
        {"ShowProfileWindow", ProfileWindow, "Profile", [](UIController& u) { u.ShowProfileWindow(); }},
        {"ShowRewardByAdsWindow", RewardByAdsWindow, "Reward by Ads",
         [](UIController& u) { u.ShowRewardByAdsWindow(); }},
        {"ShowMissionLoadingWindow", MissionLoadingWindow, "Mission Loading",
         [](UIController& u) { u.ShowMissionLoadingWindow(4, L::LOCATION_1); }},
        {"ShowCollectRewardsWindow", CollectRewardsWindow, "Collect Rewards",
         [](UIController& u) { u.ShowCollectRewardsWindow(Data::IntMap(), Data::IntMap(), false); }},
        {"ShowNewRankWindow", NewRankWindow, "New Rank", [](UIController& u) { u.ShowNewRankWindow(2); }},
        {"ShowRateAppWindow", RateAppWindow, "Rate the Game", [](UIController& u) { u.ShowRateAppWindow(); }},
        {"ShowShareAppWindow", ShareAppWindow, "Share the Game",
         [](UIController& u) { u.ShowShareAppWindow(); }},
        {"ShowFuelRewardAdWindow", FuelRewardAdWindow, "Fuel",
         [](UIController& u) { u.ShowFuelRewardAdWindow(4); }},
        {"ShowAdWindow", adWindow, "Advertisement", [](UIController& u) { u.ShowAdWindow(nullptr); }},
        {"ShowLoginWindow", LoginWindow, "Login", [](UIController& u) { u.ShowLoginWindow(); }},
        {"ShowOverlayMessageWindow", OverlayMessageWindow, "Message",
         [](UIController& u) { u.ShowOverlayMessageWindow("Synchronizing.."); }},
        {"ShowPurchaseItemWindow", PurchaseItemWindow, "Purchase",
         [](UIController& u) {
             // The gallery shows the window itself, whatever the player could pay.
             auto options = Make<PurchaseItemWindowOptions>(CASH | COIN | FUEL | OVER | POPUP);
             // Goes straight to Open, past the item lookup and the cost check of the real opener.
             // No item is set, so shopItemId keeps the record's default.
             u.Open(PurchaseItemWindow, options);
         }},
        {"ShowCrateOpenWindow", CrateOpenWindow, "Crate",
         [](UIController& u) { u.ShowCrateOpenWindow(291, 1); }},
        {"ShowDealPopupWindow", DealPopupWindow, "Deal", [](UIController& u) { u.ShowDealPopupWindow(547); }},
        {"ShowRemoveAdsWindow", RemoveAdsWindow, "Remove Ads",
         [](UIController& u) { u.ShowRemoveAdsWindow(); }},
        {"ShowPlayAdsConsentWindow", PlayAdsConsentWindow, "Watch an Ad",
         [](UIController& u) { u.ShowPlayAdsConsentWindow("", "", nullptr); }},
        {"ShowPVPWindow", PVPWindow, "Versus", [](UIController& u) { u.ShowPVPWindow(); }},
        {"ShowSocialMediaWindow", SocialMediaWindow, "Social Media",
         [](UIController& u) { u.ShowSocialMediaWindow(); }},
        {"ShowOtherGamesWindow", OtherGamesWindow, "Other Games",
         [](UIController& u) { u.ShowOtherGamesWindow(3401); }},
        {"ShowSpinWheelWindow", SpinWheelWindow, "Spin Wheel",
         [](UIController& u) { u.ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN); }},
        {"ShowQuestWindow", QuestWindow, "Quests", [](UIController& u) { u.ShowQuestWindow(); }},
        {"ShowLanguageSelectionWindow", LanguageSelectionWindow, "Language",
         [](UIController& u) { u.ShowLanguageSelectionWindow(); }},
        {"ShowTestSuiteWindow", TestSuiteWindow, "Ad Test Suite",
         [](UIController& u) { u.ShowTestSuiteWindow(); }},
        {"ShowItemUnlockedWindow", ItemUnlockedWindow, "Item Unlocked",
         [](UIController& u) { u.ShowItemUnlockedWindow("", "", "", ""); }},
    };
    return openers;
}

std::vector<UIController::WindowTemplate> UIController::WindowTemplates() {
    // Keeps the table's order with one entry per template. insert reports true only for a name not
    // seen yet, so the first heading counts: MissionsWindow is listed for both ShowMissionsWindow
    // and ShowLocationsWindow and comes out once, as "Missions".
    std::vector<WindowTemplate> windows;
    std::set<std::string, std::less<>> seen;
    for (const Opener& opener : Openers())
        if (seen.insert(opener.templateName).second) windows.push_back({opener.templateName, opener.heading});
    // The rate-app opener picks between two windows; the experiment is the one it does not show.
    windows.push_back({RateAppWindowExperiment, "Rate the Game"});
    return windows;
}
