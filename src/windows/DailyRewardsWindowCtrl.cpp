/*
 * Builds the daily-reward window and its day tiles, and carries out a claim. Opening the window
 * leads to _LoadRewardItems, which copies the store's state into members, turns each calendar id
 * into an entry and hands copies to the list, whose tiles then draw themselves from those options.
 * A delayed routine fills the claim button and the lower panel from the same members. A claim pays
 * out, marks the day in the store and loads again, so the display follows the store and is not
 * patched by hand. Tiles and panel share ShowReward, so both scale an amount in the same way.
 */
#include "windows/DailyRewardsWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<DailyRewardsWindowCtrl> DailyRewardsWindowCtrl::instance;

namespace {

using UI = SettingsGroupUi;

// The first id is matched against linkedRewards, the second is the scene item that supplies the
// name and thumbnail to display; they belong to different lookups and cannot be swapped.
constexpr int kBomber = 545;
constexpr int kBomberUnit = 411;

// Returns null when Items does not exist yet or has no such day, so callers test the result before
// drawing or paying.
std::shared_ptr<Data::DailyRewardItemData> Record(int id) {
    const Items* items = Items::instance;
    return items ? items->GetDailyRewardItem(id) : nullptr;
}

// The entry a day shows: the last of its rewards, replaced by the last of its gifts when it has gifts.
const Data::IntMap* ShownMap(const Data::DailyRewardItemData& record) {
    // The returned pointer refers into the record, so the caller must keep the record alive while
    // using it. Null stands for a day with neither gifts nor rewards, so an empty map is never
    // returned.
    if (!record.gifts.Empty()) return &record.gifts;
    if (!record.rewards.Empty()) return &record.rewards;
    return nullptr;
}

// Shows the day's entry scaled for the cycle on `item`; hides it when the day has none.
void ShowReward(ResourceItemCtrl* item, const Data::DailyRewardItemData& record, int cycle) {
    if (item == nullptr) return;
    const Data::IntMap* map = ShownMap(record);
    // The active state is set in both cases, so an item hidden for an earlier day comes back when
    // the next one has an entry.
    item->gameObject().SetActive(map != nullptr);
    if (map == nullptr) return;
    // The scaled copy needs a name of its own because `last` refers into it until SetData has been
    // called. back() needs at least one entry, which holds because ShownMap gives null in place of
    // an empty map.
    const Data::IntMap scaled = DailyRewardsWindowCtrl::GetConvertedReward(*map, cycle);
    const auto& last = scaled.Entries().back();
    item->SetData({last.first, last.second});
}

// Gives an empty string when Items or the unit is missing, so callers can pass the result straight
// to a label.
std::string BomberName() {
    const Items* items = Items::instance;
    const auto unit = items ? items->GetSceneItemById(kBomberUnit) : nullptr;
    return unit ? unit->name : std::string();
}

// Without an image or a current UI controller the image keeps the sprite it has.
void SetSprite(engine::UIImage* image, const std::string& name) {
    if (image == nullptr) return;
    if (UIController* ui = UIController::Current()) image->SetSprite(ui->GetSpriteByName(name));
}

}  // namespace

// ---- One day ----

int SevenDaysRewardItemCtrl::DayNumber(const std::string& name, int index, int cycle) {
    // Cycle 0 ignores the index and relies on the record's name being a number. Later cycles
    // ignore the name: index 2 in cycle 1 gives 2 + 7 + 4 = 13.
    return cycle == 0 ? Utils::ParseStringToInt(name) : index + 7 * cycle + 4;
}

// The base gets the options first. Options of another type stop there and leave the tile's own
// fields and look unchanged.
void SevenDaysRewardItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (auto options = std::dynamic_pointer_cast<SevenDaysRewardItemOptions>(data)) _SetData(*options);
}

// Draws the tile from its options and the day's record. The three fields are stored before the
// lookup, so they are up to date even when the record is missing and nothing is redrawn.
void SevenDaysRewardItemCtrl::_SetData(const SevenDaysRewardItemOptions& options) {
    rewardId = options.id;
    index = options.index;
    cycle = options.cycle;
    const auto record = Record(rewardId);
    if (!record) return;
    Utils::ChangeText(DayText.get(), std::to_string(DayNumber(record->name, index, cycle)));
    // This must come before the COLLECTED check below: ShowReward switches the item on, and a
    // collected day then switches it off again. In the other order a collected tile would show its
    // reward.
    ShowReward(ResourceItem.get(), *record, cycle);
    const bool linked = !record->linkedRewards.empty();
    WindowParts::SetShown(LinkedRewardPanel, linked);
    // front() is reached only when `linked` is true, as it must not be called on an empty list.
    if (linked && record->linkedRewards.front() == kBomber) {
        Utils::ChangeText(LinkedRewardText.get(), BomberName());
        SetSprite(LinkedRewardIcon.get(), "item_thumb_bomber");
    }
    if (options.status == COLLECTED)
        if (ResourceItemCtrl* item = ResourceItem.get()) item->gameObject().SetActive(false);
    // Three looks by status: FinishedColor for a collected day, white for the one that can be
    // claimed, and ActiveColor for days that are not available yet.
    if (engine::UIImage* bg = BG.get())
        bg->SetColor(options.status == COLLECTED   ? FinishedColor
                     : options.status == AVAILABLE ? engine::Color{1, 1, 1, 1}
                                                   : ActiveColor);
    WindowParts::SetShown(TickMark, options.status == COLLECTED);
}

// ---- The window ----

void DailyRewardsWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void DailyRewardsWindowCtrl::OnDestroy() {
    // A newer window may have taken over `instance` in its Awake before this one is destroyed, so
    // the reference is cleared only while it still points here.
    if (instance.get() == this) instance.reset();
}

void DailyRewardsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // The move comes last because the base call above still needs the pointer.
    _SetOptions(std::move(record));
}

// The options are not read: whatever is passed, the window loads its content from the store.
void DailyRewardsWindowCtrl::_SetOptions(std::shared_ptr<ClosableWindowOptions>) {
    _LoadRewardItems();
}

// Works on the members that _LoadRewardItems fills, not on the store, so they must be current
// before the call. The collected list is checked first, so an id that is both collected and ready
// counts as COLLECTED.
int DailyRewardsWindowCtrl::GetStatusOfReward(int rewardId) const {
    if (std::find(collectedDailyRewards.begin(), collectedDailyRewards.end(), rewardId) !=
        collectedDailyRewards.end())
        return SevenDaysRewardItemCtrl::COLLECTED;
    if (rewardId == dailyRewardReadyForCollect) return SevenDaysRewardItemCtrl::AVAILABLE;
    return SevenDaysRewardItemCtrl::NOT_AVAILABLE;
}

// With a multiplier of 0.5, an amount of 15 in cycle 1 becomes 15 + 0.5 x 15 = 22.5, stored as 22.
// In cycle 0 the added part is zero and the amount stays 15. Entries before the last keep their
// amounts, and an empty map comes back empty.
Data::IntMap DailyRewardsWindowCtrl::GetConvertedReward(const Data::IntMap& reward, int cycle) {
    Data::IntMap converted = reward;
    if (converted.Empty()) return converted;
    const auto& last = converted.Entries().back();
    // Held as a double so that v x cycle is not computed in int, and the fraction is kept until
    // the final cast.
    const double v = last.second;
    converted.Set(last.first, static_cast<int>(v + Config::dailyRewardCycleMultiplier * (v * cycle)));
    return converted;
}

// Takes a new snapshot and rebuilds the list from it. It runs on opening, after a claim, and when
// a claim finds the snapshot out of date. Without the store or Items it returns early and the
// previous snapshot stays.
void DailyRewardsWindowCtrl::_LoadRewardItems() {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return;
    // These four members have to be set before the loop, since GetStatusOfReward compares each id
    // with them.
    dailyRewardReadyForCollect = store->GetDailyRewardReadyForCollect();
    collectedDailyRewards = store->GetCollectedDailyRewards();
    tomorrowsReward = store->GetTomorrowsReward();
    cycle = store->GetDailyRewardCycle();
    entries_.clear();
    const std::vector<int> calendar = items->GetSevenDaysRewards();
    for (std::size_t n = 0; n < calendar.size(); ++n) {
        SevenDaysRewardItemOptions entry;
        entry.id = calendar[n];
        entry.index = static_cast<int>(n);
        entry.cycle = cycle;
        entry.status = GetStatusOfReward(calendar[n]);
        entries_.push_back(entry);
    }
    // Removing the last entry after the loop leaves the other indexes, and so their day numbers,
    // as they were: seven ids give entries 0 to 5. The empty check is needed because pop_back on
    // an empty vector is undefined.
    if (cycle > 0 && !entries_.empty()) entries_.pop_back();
    if (DataListComponentCtrl* list = DailyRewardsDataListComponent.get()) {
        list->Clear();
        auto options = std::make_shared<DataListComponentOptions>();
        options->prefab = DailyRewardItem;
        // Each tile gets its own copy, so clearing entries_ on the next load does not touch
        // options the list may still hold.
        for (const SevenDaysRewardItemOptions& entry : entries_)
            options->list.push_back(std::make_shared<SevenDaysRewardItemOptions>(entry));
        list->SetData(options);
    }
    // Stops a refresh that is still waiting, so two loads in quick succession leave one routine
    // running and the delay starts again.
    StopCoroutine(refresh_);
    refresh_ = StartCoroutine(_RefreshClaimButton(), "DailyRewardsWindowCtrl._RefreshClaimButton");
}

// Reads the members after the wait, not when it is started, so it shows the snapshot as it stands
// at that moment.
engine::Routine DailyRewardsWindowCtrl::_RefreshClaimButton() {
    // Real time, like the rest of the window: it may open over a paused battle.
    co_await engine::WaitForSecondsRealtime(0.1f);
    // The value -1 means that no day can be claimed now; tomorrowsReward uses the same mark for no
    // day to announce.
    const bool ready = dailyRewardReadyForCollect != -1;
    if (engine::Button* button = ClaimButton.get()) button->SetInteractable(ready);
    // A ready day takes precedence over tomorrow's. If both are -1 the lookup is skipped, the
    // record is null and the panel is hidden, while the button has already been disabled above.
    const int shown = ready ? dailyRewardReadyForCollect : tomorrowsReward;
    const auto record = shown != -1 ? Record(shown) : nullptr;
    WindowParts::SetShown(TodaysAndTomorrowsRewardPanel, record != nullptr);
    if (!record) co_return;
    Utils::ChangeText(TodaysAndTomorrowsRewardPanelText.get(),
                      ready ? "TODAY'S REWARD" : "TOMORROW'S REWARD");
    ShowReward(TodaysAndTomorrowsRewardPanelResourceItem.get(), *record, cycle);
    const bool linked = !record->linkedRewards.empty();
    WindowParts::SetShown(TodaysAndTomorrowsRewardPanelLinkedRewardItem, linked);
    if (linked && record->linkedRewards.back() == kBomber) {
        const Items* items = Items::instance;
        const auto unit = items ? items->GetSceneItemById(kBomberUnit) : nullptr;
        if (unit) SetSprite(TodaysAndTomorrowsRewardPanelLinkedRewardIcon.get(), unit->renderData.thumbName);
        Utils::ChangeText(TodaysAndTomorrowsRewardPanelLinkedRewardText.get(), BomberName());
    }
}

// Pays out the ready day. The checks come before any change, so a claim that returns early has
// paid nothing and marked nothing.
void DailyRewardsWindowCtrl::OnClickClaimButton() {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr || dailyRewardReadyForCollect == -1) return;
    // The store decides again: the snapshot may be older than a cycle reset.
    const int day = store->GetDailyRewardReadyForCollect();
    // On a mismatch the click only reloads, and the player has to claim again from the refreshed
    // view. This also covers a store that now answers -1.
    if (day != dailyRewardReadyForCollect) {
        _LoadRewardItems();
        return;
    }
    const auto record = Record(day);
    if (!record) return;
    if (SceneController* scene = SceneController::Current()) {
        // Both maps are paid in full, though a tile shows just one entry: a day with gifts and
        // rewards hands over both. The overload without a cycle argument uses the cycle of the
        // snapshot.
        scene->AddToEarnedRewards(GetConvertedReward(record->rewards));
        scene->AddToEarnedGifts(GetConvertedReward(record->gifts));
        scene->CheckAndUpdateEarnedRewards(true);
    }
    for (int linked : record->linkedRewards)
        if (linked == kBomber) store->UnlockBomber();
    // Marked before the reload, because _LoadRewardItems reads the store: the other way round the
    // window would go on showing the day as it was before the claim.
    store->SetDailyRewardCollected(day);
    _LoadRewardItems();
    Utils::AchieveQuestGoal(Data::QuestGoals::COLLECT_DAILY_REWARDS);
}

// Registers the builder for one tile. The children are made first and the controller is added at
// the end, when there are objects to assign to its fields.
void SevenDaysRewardItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({190, 250});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::barSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        engine::Text& day =
            UI::Label(root, "DayText", "1", {0.5f, 1}, {0, -30}, {170, 50}, engine::Theme::fontSizes().body,
                      c.text, engine::TextAnchor::MiddleCenter, true);
        // Instantiate can give null here, so the placement and the component lookup are both
        // guarded. The tile then has no reward item, which ShowReward accepts.
        engine::GameObject* resource = engine::Instantiate(ResourceItemCtrl::kTemplate, &root, true);
        if (resource)
            UI::Place(*resource, {0.5f, 0.5f}, {0, -5}, engine::RectTransform::Ensure(*resource).sizeDelta());
        engine::GameObject& linked = engine::CreateUIObject("LinkedRewardPanel", &root);
        UI::Place(linked, {0.5f, 0}, {0, 34}, {180, 50});
        engine::GameObject& linkedIconObject = engine::CreateUIObject("LinkedRewardIcon", &linked);
        UI::Place(linkedIconObject, {0, 0.5f}, {26, 0}, {44, 44});
        auto& linkedIcon = linkedIconObject.AddComponent<engine::UIImage>();
        linkedIcon.SetPreserveAspect(true);
        engine::Text& linkedText =
            UI::Label(linked, "LinkedRewardText", "", {0.5f, 0.5f}, {24, 0}, {130, 44},
                      engine::Theme::fontSizes().small, c.text, engine::TextAnchor::MiddleLeft);
        engine::GameObject& tick = engine::CreateUIObject("TickMark", &root);
        UI::Place(tick, {1, 1}, {-30, -30}, {44, 44});
        auto& tickImage = tick.AddComponent<engine::UIImage>();
        tickImage.SetSprite(engine::Theme::circleSprite());
        tickImage.SetColor(c.success);
        UI::Label(tick, "Tick", "OK", {0.5f, 0.5f}, {0, 0}, {44, 44}, engine::Theme::fontSizes().small,
                  c.textOnDark, engine::TextAnchor::MiddleCenter, true);
        auto& item = root.AddComponent<SevenDaysRewardItemCtrl>();
        item.BG = &bg;
        item.DayText = &day;
        item.ResourceItem = resource ? resource->GetComponent<ResourceItemCtrl>() : nullptr;
        item.LinkedRewardPanel = &linked;
        item.LinkedRewardIcon = &linkedIcon;
        item.LinkedRewardText = &linkedText;
        item.TickMark = &tick;
        // The theme's colours replace the white defaults of the class, without which the three
        // states would share one background colour.
        item.ActiveColor = c.secondary;
        item.FinishedColor = c.barFill;
    });
}

void DailyRewardsWindowCtrl::RegisterTemplate() {
    // The tile template is registered along with the window because the list creates its tiles
    // from that name, passed on through DailyRewardItem.
    SevenDaysRewardItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::DailyRewardsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "DAILY REWARDS", {1560, 820});
        engine::GameObject& content = frame.content->gameObject();
        // Seven tiles of 190 take 1330 of the row's 1500, which leaves 170 for the gaps; a wider
        // tile or a longer calendar needs a wider row.
        engine::GameObject& days =
            UI::Row(content, "DailyRewardsDataList", {0.5f, 1}, {0, -170}, {1500, 260}, 16);
        auto& list = days.AddComponent<DataListComponentCtrl>();

        engine::GameObject& panel = engine::CreateUIObject("TodaysAndTomorrowsRewardPanel", &content);
        UI::Place(panel, {0.5f, 0}, {-200, 190}, {560, 200});
        auto& panelBg = panel.AddComponent<engine::UIImage>();
        panelBg.SetSprite(engine::Theme::barSprite());
        panelBg.SetType(engine::UIImage::Type::Sliced);
        panelBg.SetColor(c.rowOdd);
        engine::Text& panelText = UI::Label(panel, "TodaysAndTomorrowsRewardPanelText", "TODAY'S REWARD",
                                            {0.5f, 1}, {0, -34}, {520, 50}, engine::Theme::fontSizes().body,
                                            c.text, engine::TextAnchor::MiddleCenter, true);
        engine::GameObject* resource = engine::Instantiate(ResourceItemCtrl::kTemplate, &panel, true);
        if (resource)
            UI::Place(*resource, {0.5f, 0}, {-110, 70}, engine::RectTransform::Ensure(*resource).sizeDelta());
        engine::GameObject& linked = engine::CreateUIObject("LinkedRewardItem", &panel);
        UI::Place(linked, {0.5f, 0}, {120, 70}, {260, 80});
        engine::GameObject& linkedIconObject = engine::CreateUIObject("LinkedRewardIcon", &linked);
        UI::Place(linkedIconObject, {0, 0.5f}, {40, 0}, {72, 72});
        auto& linkedIcon = linkedIconObject.AddComponent<engine::UIImage>();
        linkedIcon.SetPreserveAspect(true);
        engine::Text& linkedText =
            UI::Label(linked, "LinkedRewardText", "", {0.5f, 0.5f}, {40, 0}, {170, 60},
                      engine::Theme::fontSizes().body, c.text, engine::TextAnchor::MiddleLeft);
        engine::ButtonParts claim = UI::Button(content, "ClaimButton", "CLAIM", {0.5f, 0}, {340, 190},
                                               {320, 110}, engine::ButtonStyle::Success);

        auto& window = root.AddComponent<DailyRewardsWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.DailyRewardsDataListComponent = &list;
        window.ClaimButton = claim.button;
        // The text, reward item and linked item are children of this panel, so hiding it in
        // _RefreshClaimButton hides them too.
        window.TodaysAndTomorrowsRewardPanel = &panel;
        window.TodaysAndTomorrowsRewardPanelText = &panelText;
        window.TodaysAndTomorrowsRewardPanelResourceItem =
            resource ? resource->GetComponent<ResourceItemCtrl>() : nullptr;
        window.TodaysAndTomorrowsRewardPanelLinkedRewardItem = &linked;
        window.TodaysAndTomorrowsRewardPanelLinkedRewardIcon = &linkedIcon;
        window.TodaysAndTomorrowsRewardPanelLinkedRewardText = &linkedText;
        WindowParts::Bind(claim.button, window, &DailyRewardsWindowCtrl::OnClickClaimButton);
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &DailyRewardsWindowCtrl::Close));
    });
}
