/*
 * Shows the outcome of a battle and leads the player on from it. RegisterTemplate builds the
 * hierarchy and binds the buttons; SetOptions then fills it from the current scene and the item
 * data, choosing panels and buttons by victory or defeat. On victory a timer later swaps the
 * banner for the main panel and starts its animation, whose last event may reveal the
 * advertisement offer. OK, retry and upgrade take what they need from the scene before they unload
 * or restart it, and close the window last. The offer's extra coins go into the scene's earned
 * rewards, which the OK path collects.
 */
#include "windows/ResultWindowCtrl.hpp"

#include <algorithm>
#include <cmath>

#include "battle/SceneController.hpp"
#include "common/UtilsBase.hpp"
#include "data/ItemData.hpp"
#include "data/Items.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorController.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "services/AdController.hpp"
#include "services/MediationController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MissionCaption.hpp"
#include "windows/ResultWindowAnimatorReceiverCtrl.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<ResultWindowCtrl> ResultWindowCtrl::instance;

namespace {

constexpr int kCoins = 148;
constexpr int kXp = 155;
constexpr int kFuel = 257;
constexpr float kBannerSeconds = 3;

using WindowParts::SetShown;

int MissionCost() {
    // Without item data the mission counts as costing nothing.
    return Items::instance ? Items::instance->missionCost : 0;
}

// The tutorial learns that a new mission was reached, once it has the hook.
template <class T>
void TellReachedNewMission(T& tutorial) {
    // The test is settled at compile time and depends on T being a template parameter: with a
    // concrete type, a missing member would be a compile error instead of a false condition.
    if constexpr (requires { tutorial.OnReachedNewMission(); }) tutorial.OnReachedNewMission();
}

// Adds one resource tile to the panel and returns it, or null when the template gives no object or
// the object has no ResourceItemCtrl.
ResourceItemCtrl* AddTile(engine::GameObject& panel, int itemId, int count, bool glow) {
    engine::GameObject* object = engine::Instantiate(ResourceItemCtrl::kTemplate, &panel, true);
    ResourceItemCtrl* tile = object ? object->GetComponent<ResourceItemCtrl>() : nullptr;
    if (tile == nullptr) return nullptr;
    ResourceItemOptions options;
    options.itemId = itemId;
    options.count = count;
    options.glowNeeded = glow;
    tile->SetData(options);
    return tile;
}

// Looks for the first deck unit that is also in the list of upgradeable units. Missing item or
// store data counts as no, which keeps the hint hidden.
bool DeckUnitUpgradeable() {
    const Items* items = Items::instance;
    const LocalStore* store = LocalStore::instance;
    if (items == nullptr || store == nullptr) return false;
    const std::vector<int> upgradeable = items->GetUpgradeAvailableUnits();
    for (const int id : store->GetDeck())
        if (std::find(upgradeable.begin(), upgradeable.end(), id) != upgradeable.end()) return true;
    return false;
}

}  // namespace

// Multiplies in double and drops the fraction: 1.5 x 25 coins is 37.5 and gives 37. The clamp to
// 2e9 either way keeps the cast within int, since converting an out-of-range double is undefined;
// an infinite or NaN product gives 0.
int ResultWindowCtrl::RewardByAdCount(float multiplier, int coins) {
    const double offer = static_cast<double>(multiplier) * coins;
    return std::isfinite(offer) ? static_cast<int>(std::clamp(std::trunc(offer), -2e9, 2e9)) : 0;
}

// A missing entry gives 0, and RewardByAdCount then makes an offer of 0 coins.
float ResultWindowCtrl::RewardByAdMultiplier() {
    const Items* items = Items::instance;
    const auto item = items ? items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER") : nullptr;
    return item ? UtilsBase::GetFloat(item->data, {"C", "v"}, 0) : 0;
}

void ResultWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void ResultWindowCtrl::OnDestroy() {
    // Stops a banner timer that is still running when the window is destroyed within its 3
    // seconds.
    engine::Timer::Cancel(bannerTimer_);
    // Cleared only if it still points here: a newer window may have put itself in instance in its
    // Awake, and that reference must survive.
    if (instance.get() == this) instance.reset();
}

void ResultWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // The cast gives null for a record of another type, and _SetOptions treats a null record as a
    // defeat.
    _SetOptions(std::dynamic_pointer_cast<ResultWindowOptions>(record));
}

void ResultWindowCtrl::_SetOptions(const std::shared_ptr<ResultWindowOptions>& record) {
    _options = record;
    const bool victory = record && record->victory;
    // Allows one collection for this opening; ShowCollectRewards sets it.
    _collectRewardsWindowShowed = false;
    if (SoundController* sound = SoundController::instance.get()) sound->StopGamePlayBGM();

    SetShown(MainPanel, !victory);
    SetShown(VictoryBigPanel, victory);
    _isVictory = victory;
    // Defeat shows the main panel at once, so its animation starts here. The victory trigger waits
    // for ShowBanner, because the animator sits on the panel that is still hidden.
    if (engine::Animator* animator = Animator.get(); animator && !victory) animator->SetTrigger("defeat");

    SceneController* scene = SceneController::Current();
    UtilsUi::ChangeText(TitleText.get(), victory ? "Victory" : "Defeat");
    // Without a current scene both counters read 0.
    UtilsUi::ChangeText(SpentText.get(), std::to_string(scene ? scene->totalExpense : 0));
    UtilsUi::ChangeText(DeathsText.get(), std::to_string(scene ? scene->deathCount : 0));

    SetShown(RetryButton, !victory);
    SetShown(UpgradeButton, !victory);
    SetShown(OKButton, victory);
    // Stays hidden until the victory clip raises ShowRewardByAdPanel.
    SetShown(GetRewardByAdPanel, false);
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->DeactivateAllItemButtons(nullptr);
    // Must follow the outcome's own choice above, since it takes back the retry button that a
    // defeat has just shown. A versus defeat is left with the upgrade button alone.
    if (scene && scene->isOnMultiplayerMode) {
        SetShown(RetryButton, false);
        SetShown(NextButton, false);
    }

    if (const std::optional<MissionCaption> caption = CurrentMissionCaption("MISSION")) {
        UtilsUi::ChangeText(MissionLabel.get(), caption->label);
        UtilsUi::ChangeText(MissionText.get(), caption->text);
    }

    // The stage's winning sequence opens the window before the victory records the win, so these are
    // the rewards the victory queues (a first win's, or a replay's).
    const Items* items = Items::instance;
    // Null without item data or a scene; the code below then adds no reward tiles and leaves the
    // offer's count as it was.
    const auto rewards = items && scene
                             ? items->GetRewardsFromMission(scene->currentMission, scene->currentMissionType)
                             : nullptr;
    const auto gifts = items && scene ? items->GetGiftsFromMission(scene->currentMission) : nullptr;
    // Forgets the coin tile of an earlier call before the row is rebuilt, so the log line and the
    // advertisement's callback cannot use an old one.
    _coinResourceItem.reset();
    engine::GameObject* panel = RewardsPanel.get();
    if (victory && rewards && !rewards->Empty() && panel) {
        UtilsUi::ClearAllChildren(*panel);
        for (const auto& [itemId, count] : rewards->Entries()) {
            // Coins and XP are shown without the glow; other rewards get it.
            ResourceItemCtrl* tile = AddTile(*panel, itemId, count, itemId != kXp && itemId != kCoins);
            if (itemId == kCoins) _coinResourceItem = tile;
        }
    }
    // Gifts join the same row after the rewards, without glow. A coin gift does not become
    // _coinResourceItem, so the advertisement's extra coins are added to the reward's tile.
    if (victory && gifts && !gifts->Empty() && panel)
        for (const auto& [itemId, count] : gifts->Entries())
            AddTile(*panel, itemId, count, false);

    // One line a scripted run can find: the outcome, the frame, the coins on show.
    engine::Debug::Log(std::string("result window: ") + (victory ? "victory" : "defeat") + " at frame " +
                       std::to_string(engine::Engine::frameCount()) + ", coins shown " +
                       std::to_string(_coinResourceItem ? _coinResourceItem->data.count : 0));
    if (TutorialSingleMissionController* tutorial = TutorialSingleMissionController::instance.get())
        TellReachedNewMission(*tutorial);

    if (victory) {
        SetShown(HintPanel, false);
    } else {
        SetShown(HintPanel, DeckUnitUpgradeable());
        // Shows the same fuel cost that OnClickRetryButton charges, as both read MissionCost.
        if (ResourceItemCtrl* cost = RetryButtonResourceItem.get()) cost->SetData({kFuel, MissionCost()});
    }

    const float multiplier = RewardByAdMultiplier();
    // With a multiplier of 2 and a reward of 100 coins the offer is 200 on top of the reward. It
    // is worked out after a defeat too, but ShowRewardByAdPanel reveals it after a victory only.
    if (rewards) _rewardByAdCount = RewardByAdCount(multiplier, rewards->Get(kCoins, 0));
    if (ResourceItemCtrl* offer = GetRewardByAdResourceItem.get()) offer->SetData({kCoins, _rewardByAdCount});

    if (MediationController* mediation = MediationController::instance.get()) mediation->ShowBannerAd();
    if (engine::UIImage* bg = BG.get()) bg->SetColor(victory ? victoryColor : defeatColor);

    // Options may be set again while a banner timer runs; without the cancel the old timer would
    // end the new banner early, or start the victory animation after a defeat.
    engine::Timer::Cancel(bannerTimer_);
    if (victory) {
        const engine::Ref<ResultWindowCtrl> self(this);
        // The callback holds a Ref, not a bare pointer, and does nothing if the window has gone
        // when the 3 seconds are over.
        bannerTimer_ = engine::Timer::Register(
            kBannerSeconds,
            [self] {
                if (ResultWindowCtrl* window = self.get()) window->ShowBanner(false);
            },
            nullptr, false, false, &gameObject());
    }
}

// Swaps the two panels so that one of them is shown. The main panel is activated before the
// trigger is set, because the animator is a component of that panel.
void ResultWindowCtrl::ShowBanner(bool bannerShown) {
    SetShown(VictoryBigPanel, bannerShown);
    SetShown(MainPanel, !bannerShown);
    if (engine::Animator* animator = Animator.get(); animator && !bannerShown)
        animator->SetTrigger("victory");
}

void ResultWindowCtrl::ShowRewardByAdPanel() {
    const SceneController* scene = SceneController::Current();
    // Runs from the clip's event at 0.8 seconds. Mission 4 gets no offer and mission 5 is the
    // first that does; a defeat or a missing scene keeps the panel hidden.
    SetShown(GetRewardByAdPanel, scene && scene->currentMission > 4 && _isVictory);
}

void ResultWindowCtrl::ShowCollectRewards() {
    // Later calls return here, so the rewards are handed over once. The flag is set even when
    // there is no scene, so such a call uses up the one chance.
    if (_collectRewardsWindowShowed) return;
    if (SceneController* scene = SceneController::Current()) scene->CheckAndUpdateEarnedRewards(false);
    _collectRewardsWindowShowed = true;
}

namespace {

// Leaving a versus battle ends its match: the opponent's side and a local game's connection.
void EndVersusMatch(bool versus) {
    // Does nothing outside a versus battle. Callers must read the mode before UnloadMission and
    // pass it in, as this runs after the unload.
    if (MultiplayerController* match = MultiplayerController::instance.get(); versus && match)
        match->DestroyQuickGame();
}

}  // namespace

void ResultWindowCtrl::OnClickOKButton() {
    SceneController* scene = SceneController::Current();
    // Read before the unload.
    const int mission = scene ? scene->currentMission : 0;
    const bool versus = scene && scene->isOnMultiplayerMode;
    if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
    UIController* ui = UIController::Current();
    // The menu is opened before the mission is unloaded, and only for a mission number above 0.
    if (mission > 0 && ui) ui->ShowMainMenuWindow();
    if (scene) scene->UnloadMission();
    EndVersusMatch(versus);
    // A missing store counts as not rated, so the rate window can still appear.
    const bool rated = LocalStore::instance && LocalStore::instance->GetDataBool("rated_app", false);
    if ((mission == 6 || mission == 14 || mission == 21 || mission == 31) && !rated && ui)
        ui->ShowRateAppWindow();
    ShowCollectRewards();
    // Looked up after ShowCollectRewards, so that a collection window opened by that call is
    // found. If it is active, the rank window is left to it; otherwise the scene is asked
    // directly.
    CollectRewardsWindowCtrl* collect = CollectRewardsWindowCtrl::instance.get();
    if (collect && collect->IsActive())
        collect->ShowNewRankWindow();
    else if (scene)
        scene->CheckAndUpdateEarnedRewards(true);
    Close();
}

void ResultWindowCtrl::OnClickRetryButton() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    // When the cost cannot be paid, the fuel offer opens and this window stays, so the player can
    // press retry again. The advertisement and the restart come only after the cost has been
    // taken.
    if (!scene->UseCost(kFuel, MissionCost(), "main_menu")) {
        if (UIController* ui = UIController::Current()) ui->ShowFuelRewardAdWindow(scene->currentMission);
        return;
    }
    if (AdController* ads = AdController::instance.get()) ads->ShowNonRewardAd();
    scene->RestartMission();
    Close();
}

void ResultWindowCtrl::OnClickUpgradeButton() {
    // Opens the troops window first and then takes the battle down. Unlike OK, this path does not
    // collect rewards; its button is shown after a defeat only.
    if (UIController* ui = UIController::Current()) ui->ShowTroopsWindow("", TroopsWindowType::TROOPS);
    SceneController* scene = SceneController::Current();
    const bool versus = scene && scene->isOnMultiplayerMode;
    if (scene) scene->UnloadMission();
    EndVersusMatch(versus);
    Close();
}

void ResultWindowCtrl::OnClickGetButton() {
    const engine::Ref<ResultWindowCtrl> self(this);
    // Copied at the click, so the amount credited is the one on offer then, whatever happens to
    // the window before the advertisement ends.
    const int extra = _rewardByAdCount;
    adRequest.Request([self, extra] {
        // The coins are earned even when the window has gone meanwhile.
        if (ResultWindowCtrl* window = self.get()) {
            SetShown(window->GetRewardByAdPanel, false);
            // Raises the number on the tile to the new total: 100 shown plus 200 extra becomes
            // 300. This is display only; the credit is the AddToEarnedRewards call below.
            if (ResourceItemCtrl* coins = window->_coinResourceItem.get())
                coins->SetData({kCoins, coins->data.count + extra});
        }
        // Kept outside the window check, so it does not depend on the window still existing. The
        // coins join the other earned rewards and wait there to be collected.
        Data::IntMap reward;
        reward.Add(kCoins, extra);
        if (SceneController* scene = SceneController::Current()) scene->AddToEarnedRewards(reward);
    });
}

void ResultWindowCtrl::Close() {
    // Makes a second call harmless: the banner is hidden and CloseEvent runs once per closing.
    if (isClosing) return;
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
    ClosableWindowCtrl::Close();
    // Called directly because neither clip of the result animation raises a CloseEvent.
    CloseEvent();
}

namespace {

// The result animation: "defeat" and "victory" pop the main panel in; their events play the sounds and
// offer the advertisement.
std::shared_ptr<const engine::AnimatorController> ResultAnimation() {
    // Built at the first call and then shared by the later windows, which is why it is handed out
    // as const.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "ResultWindow";
        c->defaultState = "Idle";
        // Both clips scale the panel from 0.85 to 1.04 at 0.18 seconds and settle at 1 by 0.3. The
        // clip runs on to 1 second, which leaves time for the victory event at 0.8; a length below
        // that would cut the offer off.
        const auto pop = [](const char* name) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            clip->length = 1.0f;
            clip->curves.push_back({"", engine::AnimProperty::LocalScaleXY,
                                    engine::AnimationCurve::Points({{0, 0.85f}, {0.18f, 1.04f}, {0.3f, 1}},
                                                                   engine::AnimationCurve::Mode::Smooth)});
            return clip;
        };
        auto victory = pop("Victory");
        // The fanfare starts with the clip, the appear sound falls on the moment the pop settles,
        // and the offer follows half a second later.
        victory->events = {
            {0.0f, "PlayVictorySound"}, {0.3f, kAppearSoundEvent}, {0.8f, "ShowRewardByAdPanel"}};
        auto defeat = pop("Defeat");
        defeat->events = {{0.0f, kAppearSoundEvent}};
        c->states.push_back({"Idle", nullptr, 1});
        c->states.push_back({"Victory", victory, 1});
        c->states.push_back({"Defeat", defeat, 1});
        // The trigger names must match the strings given to SetTrigger in _SetOptions and
        // ShowBanner.
        c->transitions.push_back({"*", "Victory", "victory", -1});
        c->transitions.push_back({"*", "Defeat", "defeat", -1});
        return c;
    }();
    return controller;
}

// Creates a child of fixed size. Both anchors are the same point and the pivot is the centre, so
// position is the offset of the child's centre from that point.
engine::GameObject& Area(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(object).Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return object;
}

// A caption and its value, side by side.
engine::Text& Stat(engine::GameObject& parent, const char* name, const char* caption, float x) {
    // The box is 360 wide: the caption stops 130 short of the right edge and the value takes the
    // last 120, which leaves a gap of 10 between them. Returns the value's text, for the window to
    // fill in.
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::GameObject& box = Area(parent, name, {0.5f, 1}, {x, -250}, {360, 70});
    engine::Text& label =
        engine::UIBuilders::Label(box, "Caption", caption, engine::Theme::fontSizes().body, c.textMuted);
    label.rectTransform().StretchToParent({0, 0}, {130, 0});
    label.SetAlignment(engine::TextAnchor::MiddleRight);
    engine::Text& value =
        engine::UIBuilders::Label(box, "Value", "0", engine::Theme::fontSizes().title, c.text);
    value.rectTransform().Set({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {120, 0});
    value.SetAlignment(engine::TextAnchor::MiddleLeft);
    value.SetFontStyle(engine::FontStyle::Bold);
    return value;
}

// Makes a tile at 0.7 of its size, placed from the parent's centre. Returns null if the template
// gives no object; the window stores that null and tests for it before setting data.
ResourceItemCtrl* Tile(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject* object = engine::Instantiate(ResourceItemCtrl::kTemplate, &parent, true);
    if (object == nullptr) return nullptr;
    engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, rect.sizeDelta());
    rect.SetLocalScale({0.7f, 0.7f, 1});
    return object->GetComponent<ResourceItemCtrl>();
}

}  // namespace

void ResultWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::ResultWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();

        // The backdrop over the lane, tinted by the outcome; it takes the taps.
        engine::GameObject& bgObject = engine::CreateUIObject("BG", &root);
        engine::RectTransform::Ensure(bgObject).StretchToParent();
        auto& bg = bgObject.AddComponent<engine::UIImage>();

        engine::GameObject& banner = Area(root, "VictoryBigPanel", {0.5f, 0.5f}, {0, 40}, {1920, 300});
        auto& band = banner.AddComponent<engine::UIImage>();
        band.SetColor({0.12f, 0.1f, 0.05f, 0.85f});
        // Lets taps on the band pass through to the backdrop behind it.
        band.raycastTarget = false;
        engine::Text& big = engine::UIBuilders::Label(banner, "Label", "VICTORY!", 180, {1, 0.84f, 0.3f, 1});
        big.rectTransform().StretchToParent();
        big.SetAlignment(engine::TextAnchor::MiddleCenter);
        big.SetFontStyle(engine::FontStyle::Bold);

        engine::GameObject& main = Area(root, "MainPanel", {0.5f, 0.5f}, {0, 0}, {1240, 900});
        auto& face = main.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::panelSprite());
        face.SetType(engine::UIImage::Type::Sliced);
        face.SetColor(c.panel);
        engine::GameObject& header = Area(main, "Header", {0.5f, 1}, {0, -70}, {1220, 124});
        auto& headerImage = header.AddComponent<engine::UIImage>();
        headerImage.SetSprite(engine::Theme::tabSprite());
        headerImage.SetType(engine::UIImage::Type::Sliced);
        headerImage.SetColor(c.header);
        engine::Text& title = engine::UIBuilders::Label(header, "TitleText", "", 76, c.textOnDark);
        title.rectTransform().StretchToParent();
        title.SetAlignment(engine::TextAnchor::MiddleCenter);
        title.SetFontStyle(engine::FontStyle::Bold);

        engine::Text& missionLabel =
            WindowParts::BandLabel(main, "MissionLabel", "", sizes.body, c.textMuted, 140, 44, true);
        // Replaces the band placement with one that meets in the middle: the label's right edge is
        // 8 left of centre and the text's left edge 8 right of it, so the pair reads as one line
        // with a gap of 16.
        missionLabel.rectTransform().Set({0.5f, 1}, {0.5f, 1}, {1, 1}, {-8, -140}, {400, 44});
        missionLabel.SetAlignment(engine::TextAnchor::MiddleRight);
        engine::Text& missionText =
            WindowParts::BandLabel(main, "MissionText", "", sizes.title, c.text, 132, 60, true);
        missionText.rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0, 1}, {8, -132}, {400, 60});
        missionText.SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Text& spent = Stat(main, "SpentPanel", "Courage spent", -230);
        engine::Text& deaths = Stat(main, "DeathsPanel", "Units lost", 230);

        engine::GameObject& rewards = Area(main, "RewardsPanel", {0.5f, 1}, {0, -400}, {1100, 160});
        auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 24;
        row.childAlignment = engine::TextAnchor::MiddleCenter;
        // With control and expansion off, the tiles keep their own size and are centred as a
        // group, however many there are.
        row.childControlWidth = false;
        row.childControlHeight = false;
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = false;

        // Overlaps the rewards row on purpose of space: tiles are added after a victory only and
        // the hint is shown after a defeat only, so the two do not appear together.
        engine::GameObject& hint = Area(main, "HintPanel", {0.5f, 1}, {0, -410}, {1000, 120});
        auto& hintBack = hint.AddComponent<engine::UIImage>();
        hintBack.SetSprite(engine::Theme::tooltipSprite());
        hintBack.SetType(engine::UIImage::Type::Sliced);
        hintBack.SetColor(c.tooltip);
        hintBack.raycastTarget = false;
        engine::Text& hintText = engine::UIBuilders::Label(
            hint, "Label", "Upgrade your troops to get stronger!", sizes.body, c.textOnDark);
        hintText.rectTransform().StretchToParent({20, 0}, {20, 0});
        hintText.SetAlignment(engine::TextAnchor::MiddleCenter);

        engine::GameObject& offer = Area(main, "GetRewardByAdPanel", {0.5f, 0}, {0, 300}, {620, 110});
        engine::ButtonParts get =
            engine::UIBuilders::MakeButton(offer, "WATCH AD", {620, 110}, engine::ButtonStyle::Success);
        get.root->SetName("GetButton");
        engine::RectTransform::Ensure(*get.root).StretchToParent();
        // Leaves 200 units on the right for the tile. The button reaches 310 from its centre, so
        // the text ends at 110 and the tile centred at 220 lies beyond it.
        get.label->rectTransform().StretchToParent({12, 4}, {200, 4});
        ResourceItemCtrl* offerTile = Tile(*get.root, {220, 0});

        engine::ButtonParts ok = WindowParts::BottomButton(main, "OKButton", "OK", {0, 110}, {420, 120},
                                                           engine::ButtonStyle::Success);
        engine::ButtonParts next =
            WindowParts::BottomButton(main, "NextButton", "NEXT", {300, 110}, {300, 120});
        next.root->SetActive(false);
        // Retry and upgrade, each 420 wide, span -440 to -20 and 20 to 440. They lie over the
        // place of the OK button, which works because a victory shows OK and a defeat shows these.
        engine::ButtonParts retry =
            WindowParts::BottomButton(main, "RetryButton", "RETRY", {-230, 110}, {420, 120});
        retry.label->rectTransform().StretchToParent({12, 4}, {150, 4});
        ResourceItemCtrl* retryTile = Tile(*retry.root, {130, 0});
        engine::ButtonParts upgrade = WindowParts::BottomButton(main, "UpgradeButton", "UPGRADE", {230, 110},
                                                                {420, 120}, engine::ButtonStyle::Secondary);

        auto& animator = main.AddComponent<engine::Animator>();
        animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
        animator.SetController(ResultAnimation());
        // Has to be on the animator's own object, since the clip's events are raised there.
        main.AddComponent<ResultWindowAnimatorReceiverCtrl>();

        // Added once the parts exist. Its references are filled only after AddComponent returns,
        // so code in Awake must not rely on them.
        auto& window = root.AddComponent<ResultWindowCtrl>();
        window.MainPanel = &main;
        window.VictoryBigPanel = &banner;
        window.Animator = &animator;
        window.TitleText = &title;
        window.SpentText = &spent;
        window.DeathsText = &deaths;
        window.OKButton = ok.root;
        window.NextButton = next.root;
        window.RetryButton = retry.root;
        window.UpgradeButton = upgrade.root;
        window.MissionLabel = &missionLabel;
        window.MissionText = &missionText;
        window.RewardsPanel = &rewards;
        window.HintPanel = &hint;
        window.GetRewardByAdPanel = &offer;
        window.GetRewardByAdResourceItem = offerTile;
        window.RetryButtonResourceItem = retryTile;
        window.BG = &bg;
        // Both tints are partly transparent, so the battlefield stays visible behind the panel;
        // they replace the opaque white defaults.
        window.victoryColor = {0.10f, 0.16f, 0.08f, 0.78f};
        window.defeatColor = {0.22f, 0.05f, 0.04f, 0.80f};
        WindowParts::Bind(ok.button, window, &ResultWindowCtrl::OnClickOKButton);
        WindowParts::Bind(retry.button, window, &ResultWindowCtrl::OnClickRetryButton);
        WindowParts::Bind(upgrade.button, window, &ResultWindowCtrl::OnClickUpgradeButton);
        WindowParts::Bind(get.button, window, &ResultWindowCtrl::OnClickGetButton);
    });
}
