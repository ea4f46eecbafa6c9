/*
 * Lists the player's quests on a daily and an achievements page, with a track of token rewards
 * above the daily one. Opening the window, changing the tab and claiming a quest all end in
 * _LoadItemsList, which marks the tab, refreshes the track and fills the rows. Rows and track keep
 * little state: they read progress and claims afresh from the catalogue, the scene and LocalStore.
 * A row reaches its window by walking up its parents, and the track redraws itself when the UI
 * controller announces a changed token count.
 */
#include "windows/QuestWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "store/LocalStore.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<QuestWindowCtrl> QuestWindowCtrl::instance;

namespace {

using UI = SettingsGroupUi;
using Data::QuestGoals;
constexpr int kQuestList = 707;
// Rewards with this id go to a row's token slot, and those with another id go to its reward slot.
constexpr int kStreakToken = 719;

// Null without the item catalogue, so callers test the result before they use it.
std::shared_ptr<Data::QuestItemData> Quest(int id) {
    const Items* items = Items::instance;
    return items ? items->GetQuestItem(id) : nullptr;
}

// Gives an empty list when the catalogue or the entry is missing, so callers simply loop over
// nothing.
std::vector<int> QuestList() {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(kQuestList) : nullptr;
    return list ? list->GetItems() : std::vector<int>();
}

// Without a store no quest counts as claimed.
bool Claimed(int questId) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->IsQuestClaimed(questId);
}

void CloseMainMenu() {
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(menu))
        menu->Close();
}

// The search starts at the object itself and gives null for a row that does not sit under a quest
// window.
QuestWindowCtrl* WindowAbove(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o != nullptr; o = o->parent())
        if (auto* window = o->GetComponent<QuestWindowCtrl>()) return window;
    return nullptr;
}

// Points into the current scene's own list, so it is fetched anew in each method and never kept
// beyond it. Null means there is no scene, which is different from a scene with an empty list.
const std::vector<Data::QuestStreakItemData>* Streaks() {
    const SceneController* scene = SceneController::Current();
    return scene ? &scene->questStreaks : nullptr;
}

}  // namespace

// ---- A row ----

void QuestItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    // Just the id is kept; the quest is looked up again at each use. Without data the id is 0.
    _questId = data ? data->id : 0;
    _Refresh();
}

void QuestItemCtrl::_Refresh() {
    const auto quest = Quest(_questId);
    // An id without a quest leaves the row's widgets as they were.
    if (!quest) return;
    Utils::ChangeText(DescriptionText.get(), quest->description);
    // Both slots must exist before either is filled. A slot holds one reward, so of several lines
    // meant for the same slot the last one stays visible.
    if (ResourceItemCtrl* tokens = QuestStreakTokenResourceItem.get())
        if (ResourceItemCtrl* reward = RewardResourceItem.get())
            for (const Data::RewardData& line : quest->rewards) {
                const int id = static_cast<int>(line.resourceItemId);
                (id == kStreakToken ? tokens : reward)->SetData({id, line.count});
            }
    const int p = Utils::GetQuestProgressValue(_questId);
    const int q = quest->linkedQuestGoalValue;
    Utils::ChangeText(ProgressText.get(), std::to_string(p) + "/" + std::to_string(q));
    // With a progress of 3 and a goal of 5 the text reads 3/5 and the bar stands at 0.6; without
    // the casts, integer division would give 0. A goal of 0 gives an empty bar instead of a
    // division by zero.
    if (ProgressPanelCtrl* bar = ProgressPanel.get())
        bar->SetProgress(q != 0 ? static_cast<float>(p) / static_cast<float>(q) : 0.0f);
    const bool claimed = Claimed(_questId);
    WindowParts::SetShown(GoButton, p != q);
    // A claimed quest has paid: its claim button goes with it.
    WindowParts::SetShown(ClaimButton, p >= q && !claimed);
    WindowParts::SetShown(FinishedPanel, claimed);
}

void QuestItemCtrl::OnClickClaimButton() {
    const auto quest = Quest(_questId);
    // Checked again at the tap, since the row may have been drawn before the progress or the claim
    // changed. This also keeps a second tap from paying twice.
    if (!quest || Claimed(_questId) || Utils::GetQuestProgressValue(_questId) < quest->linkedQuestGoalValue)
        return;
    Utils::ClaimQuest(_questId);
    // The reload comes after the claim so that it sees it: a claimed achievement drops out of the
    // list. It also clears the rows, this one possibly among them, so nothing here may touch the
    // row afterwards.
    if (QuestWindowCtrl* window = WindowAbove(gameObject())) window->_LoadItemsList();
}

void QuestItemCtrl::OnClickGoButton() {
    const auto quest = Quest(_questId);
    QuestWindowCtrl* window = WindowAbove(gameObject());
    UIController* ui = UIController::Current();
    // Everything the cases need is looked up first, while the row still sits under its window and
    // before any of them closes it.
    if (!quest || window == nullptr || ui == nullptr) return;
    switch (static_cast<QuestGoals>(quest->linkedQuestGoalId)) {
        case QuestGoals::CASH_TO_BOOSTER:
        case QuestGoals::ITEM_PURCHASE:
            window->Close();
            ui->ShowShopWindow(-1, "main_menu");
            break;
        case QuestGoals::COLLECT_DAILY_REWARDS:
            window->Close();
            ui->ShowDailyRewardsWindow();
            break;
        case QuestGoals::COMPLETE_MISSION:
        case QuestGoals::DESTROY_ENEMY:
            window->Close();
            CloseMainMenu();
            // The menu object can still exist after it was closed, and then its own handler opens
            // the missions, just as a tap in the menu would. Without a menu the window is opened
            // directly.
            if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get())
                menu->OnClickMissionsButton();
            else
                ui->ShowMissionsWindow();
            break;
        case QuestGoals::PLAY_CAMPAIGN:
            // Nothing is opened here; closing both windows is all the navigation this goal needs.
            window->Close();
            CloseMainMenu();
            break;
        case QuestGoals::UNLOCK_SLOT: {
            window->Close();
            CloseMainMenu();
            const LocalStore* store = LocalStore::instance;
            const int wins = store ? store->GetWins(Data::LocationType::LOCATION_1) : 0;
            // The deck opens for the mission after those already won: 4 wins give mission 5, and
            // no store gives mission 1.
            ui->ShowDeckWindow(wins + 1, Data::LocationType::LOCATION_1);
            break;
        }
        case QuestGoals::UPGRADE_TROOP:
            window->Close();
            CloseMainMenu();
            ui->ShowTroopsWindow("", TroopsWindowType::TROOPS);
            break;
        default:
            break;  // LOGIN, PLAYER_REACHES_LEVEL: nowhere to go
    }
}

// ---- The streak track ----

void QuestStreakCtrl::Awake() {
    if (UIController* ui = UIController::Current()) {
        // Remembered so that OnDestroy unsubscribes from this very controller, whatever Current()
        // returns by then.
        listening_ = ui;
        // The callback holds a bare pointer to this component, so it must be removed before the
        // component goes. Passing `this` as the owner is what lets OnDestroy find it.
        ui->OnChangeQuestStreakCountEvent.Add([this] { Init(); }, this);
    }
}

void QuestStreakCtrl::OnDestroy() {
    if (UIController* ui = listening_.get()) ui->OnChangeQuestStreakCountEvent.RemoveOwner(this);
}

// The reset period less the seconds since the last login, never below 0. With a period of 1000
// seconds, 300 elapsed leave 700, while 1200 elapsed leave 0 and not -200.
int QuestStreakCtrl::SecondsToReset() {
    const SceneController* scene = SceneController::Current();
    const LocalStore* store = LocalStore::instance;
    if (scene == nullptr || store == nullptr) return 0;
    const engine::DateTime last = store->GetLastLoginTimeStamp();
    const engine::DateTime now = engine::WallClock::Now();
    if (last == now) return 0;
    // Counted in 64 bits, so that a very long absence does not overflow an int before the result
    // is limited.
    const long long elapsed = static_cast<long long>(now.SecondsSince(last));
    return static_cast<int>(std::max<long long>(0, scene->_questStreakResetTime - elapsed));
}

void QuestStreakCtrl::Init() {
    const auto* steps = Streaks();
    const LocalStore* store = LocalStore::instance;
    // Without a scene the track stays as it was. A missing store, in contrast, counts as 0 tokens
    // and the drawing goes on.
    if (steps == nullptr) return;
    int most = 0;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const Data::QuestStreakItemData& step = (*steps)[i];
        // The largest threshold sets the scale of the bar. Taking the maximum instead of the last
        // entry keeps this right when the steps are not in rising order.
        most = std::max(most, step.requiredToken);
        // The scene's list may be longer than the widgets built for it, so each widget list is
        // checked on its own. A step without widgets still counts towards the scale.
        if (i < ResourceItems.size())
            if (ResourceItemCtrl* item = ResourceItems[i].get())
                item->SetData({static_cast<int>(step.reward.resourceItemId), step.reward.count});
        if (i < RequiredTokenTexts.size())
            Utils::ChangeText(RequiredTokenTexts[i].get(), std::to_string(step.requiredToken));
    }
    // A remaining time of 0 leaves the countdown untouched instead of starting it at zero.
    if (CountDownTimerCtrl* timer = CountDownTimerUI.get())
        if (const int remaining = SecondsToReset(); remaining > 0) timer->SetTime(remaining);
    const int tokens = store ? store->GetQuestStreakTokenCount() : 0;
    // With a largest threshold of 10, 5 tokens give 0.5, and 12 tokens are held at 1. Without a
    // positive threshold the bar stays empty, which also avoids dividing by zero.
    if (ProgressPanelCtrl* bar = ProgressPanel.get())
        bar->SetProgress(
            most > 0 ? std::clamp(static_cast<float>(tokens) / static_cast<float>(most), 0.0f, 1.0f) : 0.0f);
    // Runs over the marks and not over the steps, so a mark beyond the end of the list is neither
    // claimed nor reached and gets hidden.
    for (std::size_t i = 0; i < NotificationPanels.size() && i < Ticks.size(); ++i) {
        const bool claimed = IsQuestStreakClaimed(static_cast<int>(i));
        const bool reached = i < steps->size() && tokens >= (*steps)[i].requiredToken;
        // The dot means a reward is waiting, and it gives way to the tick once that is claimed.
        // With thresholds 2, 4, 7 and 10 and 5 tokens, the first two steps show the dot until they
        // are claimed.
        WindowParts::SetShown(NotificationPanels[i], !claimed && reached);
        WindowParts::SetShown(Ticks[i], claimed);
    }
}

bool QuestStreakCtrl::IsQuestStreakClaimed(int index) const {
    const auto* steps = Streaks();
    const LocalStore* store = LocalStore::instance;
    // An index outside the list is simply not claimed, which Init relies on when it asks about
    // surplus marks.
    if (steps == nullptr || store == nullptr || index < 0 || index >= static_cast<int>(steps->size()))
        return false;
    // The key is built from the step's id, not its position, so moving steps within the list does
    // not move their claims.
    return store->GetDataBool("streak_" + std::to_string((*steps)[index].id), false);
}

void QuestStreakCtrl::OnClickStreakItem(int index) {
    const auto* steps = Streaks();
    const LocalStore* store = LocalStore::instance;
    if (steps == nullptr || store == nullptr || index < 0 || index >= static_cast<int>(steps->size())) return;
    // ClaimQuestStreak checks neither the claim nor the tokens, so this test is what prevents
    // early and repeated payment.
    if (IsQuestStreakClaimed(index) || store->GetQuestStreakTokenCount() < (*steps)[index].requiredToken)
        return;
    ClaimQuestStreak(index);
    Init();
}

void QuestStreakCtrl::ClaimQuestStreak(int index) {
    SceneController* scene = SceneController::Current();
    LocalStore* store = LocalStore::instance;
    if (scene == nullptr || store == nullptr || index < 0 ||
        index >= static_cast<int>(scene->questStreaks.size()))
        return;
    // A copy, so that the id written at the end stays valid even if the reward calls in between
    // change the scene's list.
    const Data::QuestStreakItemData step = scene->questStreaks[index];
    // A step with no reward, meaning id 0 and no positive count, pays nothing and is not marked as
    // claimed.
    if (step.reward.count <= 0 && static_cast<int>(step.reward.resourceItemId) == 0) return;
    Data::IntMap reward;
    reward.Add(static_cast<int>(step.reward.resourceItemId), step.reward.count);
    scene->AddToEarnedRewards(reward);
    scene->CheckAndUpdateEarnedRewards(true);
    // Written after the payment, under the same key that IsQuestStreakClaimed reads; the two must
    // be built alike.
    store->SetData("streak_" + std::to_string(step.id), true);
}

// ---- The window ----

std::vector<int> QuestWindowCtrl::DailyQuestIds() {
    const LocalStore* store = LocalStore::instance;
    const int wins = store ? store->GetWins(Data::LocationType::LOCATION_1) : 0;
    // The two lists run in parallel: kept[n] is the quest chosen so far for goals[n]. The page
    // therefore shows one quest per goal, in the order in which the goals first appear.
    std::vector<int> goals;
    std::vector<int> kept;
    for (int id : QuestList()) {
        const auto quest = Quest(id);
        // A quest counts as unlocked once the wins reach its unlockMission, so with 6 wins a quest
        // of mission 6 passes and one of mission 7 does not.
        if (!quest || quest->type == Data::QuestType::ACHIEVEMENT || wins < quest->unlockMission) continue;
        const auto at = std::find(goals.begin(), goals.end(), quest->linkedQuestGoalId);
        if (at == goals.end()) {
            goals.push_back(quest->linkedQuestGoalId);
            kept.push_back(id);
            continue;
        }
        int& held = kept[static_cast<std::size_t>(at - goals.begin())];
        // The quest that unlocks latest wins its goal, and of two equal ones the later in the
        // list. With 6 wins and quests of missions 1, 5 and 9 for one goal, 9 is still locked and
        // 5 takes the place of 1. The held id was found before it was stored, so its quest can be
        // read without a check.
        if (quest->unlockMission >= Quest(held)->unlockMission) held = id;
    }
    return kept;
}

std::vector<int> QuestWindowCtrl::AchievementQuestIds() {
    std::vector<int> ids;
    const std::vector<int> list = QuestList();
    // Going goal by goal groups the rows in the order of the enum, with catalogue order inside a
    // goal. A quest whose goal lies outside these two bounds is not listed, and a claimed one
    // disappears from the page.
    for (int goal = static_cast<int>(QuestGoals::CASH_TO_BOOSTER);
         goal <= static_cast<int>(QuestGoals::UPGRADE_TROOP); ++goal)
        for (int id : list)
            if (const auto quest = Quest(id); quest && quest->type != Data::QuestType::DAILY &&
                                              quest->linkedQuestGoalId == goal && !Claimed(id))
                ids.push_back(id);
    return ids;
}

void QuestWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void QuestWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void QuestWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<QuestWindowOptions>(record));
}

void QuestWindowCtrl::_SetOptions(const std::shared_ptr<QuestWindowOptions>& record) {
    // A missing record, or one of another type, is replaced by a default one, so the options can
    // be read without a check.
    _options = record ? record : std::make_shared<QuestWindowOptions>();
    _questType = _options->selectedQuestType;
    // The tab bar shows the page without raising its selection event (that would load the page twice).
    if (TabComponentCtrl* tabs = TabComponent.get())
        tabs->selectedTabIndex = _questType == Data::QuestType::DAILY ? 0 : 1;
    _LoadItemsList();
}

void QuestWindowCtrl::OnSelectTab() {
    const TabComponentCtrl* tabs = TabComponent.get();
    const int index = tabs ? tabs->selectedTabIndex : -1;
    // An index other than 0 or 1 keeps the current page, which is then loaded again.
    if (index == 0) _questType = Data::QuestType::DAILY;
    if (index == 1) _questType = Data::QuestType::ACHIEVEMENT;
    _LoadItemsList();
}

void QuestWindowCtrl::_LoadItemsList() {
    // Tab 0 is the daily page and tab 1 the achievements. _SetOptions and OnSelectTab use the same
    // numbering, so the three have to change together.
    if (TabComponentCtrl* tabs = TabComponent.get())
        for (std::size_t i = 0; i < tabs->tabs.size(); ++i)
            if (TabItemButtonCtrl* tab = tabs->tabs[i].get())
                tab->SetSelected(static_cast<int>(i) == (_questType == Data::QuestType::DAILY ? 0 : 1));
    _RefreshQuestStreak();
    _FillQuestItems(_questType == Data::QuestType::DAILY ? DailyQuestIds() : AchievementQuestIds());
}

void QuestWindowCtrl::_RefreshQuestStreak() {
    QuestStreakCtrl* streak = QuestStreak.get();
    if (streak == nullptr) return;
    // The track is hidden on the achievements page but still brought up to date below.
    streak->gameObject().SetActive(_questType == Data::QuestType::DAILY);
    streak->Init();
}

void QuestWindowCtrl::_FillQuestItems(const std::vector<int>& ids) {
    listed_ = ids;
    DataListComponentCtrl* list = DataList.get();
    if (list == nullptr) return;
    list->Clear();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = QuestItemPrefab;
    for (int id : ids) {
        auto row = std::make_shared<UIBehaviourOptions>();
        // The row receives nothing but the id; QuestItemCtrl::SetData finds the rest from it.
        row->id = id;
        options->list.push_back(row);
    }
    list->SetData(options);
}

// ---- Templates ----

namespace {

// A progress bar of `size` at `position` under `parent`, its filler growing from the left.
ProgressPanelCtrl& Bar(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& cell = engine::CreateUIObject(name, &parent);
    UI::Place(cell, anchor, position, size);
    // Built full, so the filler is shown; the panel then sets its width.
    engine::ProgressBarParts parts = engine::UIBuilders::ProgressBar(cell, size, 1);
    // Tied to the full height and the left edge, with the pivot on the left and a width of 0, so
    // that a growing width extends to the right.
    parts.fill->rectTransform().Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& bar = cell.AddComponent<ProgressPanelCtrl>();
    bar.Filler = parts.fill;
    // The filler's full width is 8 less than the bar, so a bar of 420 fills up to 412 and one of
    // 1080 up to 1072.
    bar.fillerFullWidth = size.x - 8;
    if (parts.label) parts.label->gameObject().SetActive(false);
    return bar;
}

ResourceItemCtrl* Resource(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                           float scale) {
    engine::GameObject* object = engine::Instantiate(ResourceItemCtrl::kTemplate, &parent, true);
    // Without the template the caller gets null and stores it; the methods that fill the slots
    // check for that.
    if (object == nullptr) return nullptr;
    engine::RectTransform& rect =
        UI::Place(*object, anchor, position, engine::RectTransform::Ensure(*object).sizeDelta());
    rect.SetLocalScale({scale, scale, 1});
    return object->GetComponent<ResourceItemCtrl>();
}

// Sets both the size of the default table and the number of step widgets the window template
// builds.
constexpr int kSteps = 4;
// The ids 1 to 4 end up in the stored claim keys, so they must stay distinct, and giving an id to
// another step would hand over its claim. The thresholds are 2, 4, 7 and 10 tokens.
const Data::QuestStreakItemData kDefaultSteps[kSteps] = {
    {1, 2, Data::RewardData(Data::ResourceItemIDs::COIN, 100)},
    {2, 4, Data::RewardData(Data::ResourceItemIDs::FUEL, 4)},
    {3, 7, Data::RewardData(Data::ResourceItemIDs::CASH, 3)},
    {4, 10, Data::RewardData(Data::ResourceItemIDs::CASH, 8)},
};

}  // namespace

std::vector<Data::QuestStreakItemData> QuestWindowCtrl::DefaultQuestStreaks() {
    // Returns a fresh copy, so a caller may change its list without touching the defaults.
    return {std::begin(kDefaultSteps), std::end(kDefaultSteps)};
}

void QuestItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const float body = engine::Theme::fontSizes().body;
        engine::RectTransform::Ensure(root).SetSizeDelta({1400, 120});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::barSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.SetColor(c.rowOdd);
        engine::Text& description = UI::Label(root, "DescriptionText", "", {0, 0.5f}, {290, 22}, {540, 50},
                                              body, c.text, engine::TextAnchor::MiddleLeft, true);
        ProgressPanelCtrl& bar = Bar(root, "ProgressPanel", {0, 0.5f}, {230, -28}, {420, 30});
        engine::Text& progress = UI::Label(root, "ProgressText", "", {0, 0.5f}, {520, -28}, {140, 40},
                                           engine::Theme::fontSizes().small, c.textMuted);
        ResourceItemCtrl* tokens = Resource(root, {1, 0.5f}, {-560, 0}, 0.7f);
        ResourceItemCtrl* reward = Resource(root, {1, 0.5f}, {-420, 0}, 0.7f);
        // GO, CLAIM and the DONE panel are built on the same spot; _Refresh decides what is shown
        // there.
        engine::ButtonParts go = UI::Button(root, "GoButton", "GO", {1, 0.5f}, {-170, 0}, {220, 86});
        engine::ButtonParts claim = UI::Button(root, "ClaimButton", "CLAIM", {1, 0.5f}, {-170, 0}, {220, 86},
                                               engine::ButtonStyle::Success);
        engine::GameObject& finished = engine::CreateUIObject("FinishedPanel", &root);
        UI::Place(finished, {1, 0.5f}, {-170, 0}, {220, 86});
        UI::Label(finished, "Done", "DONE", {0.5f, 0.5f}, {0, 0}, {220, 86}, body, c.success,
                  engine::TextAnchor::MiddleCenter, true);
        auto& item = root.AddComponent<QuestItemCtrl>();
        item.DescriptionText = &description;
        item.ProgressText = &progress;
        item.ProgressPanel = &bar;
        item.QuestStreakTokenResourceItem = tokens;
        item.RewardResourceItem = reward;
        item.GoButton = go.root;
        item.ClaimButton = claim.root;
        item.FinishedPanel = &finished;
        UI::OnTap(go, UI::Call(item, &QuestItemCtrl::OnClickGoButton));
        UI::OnTap(claim, UI::Call(item, &QuestItemCtrl::OnClickClaimButton));
    });
}

void QuestWindowCtrl::RegisterTemplate() {
    // The row template has to be known before the list is asked to build rows from it.
    QuestItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::QuestWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const float small = engine::Theme::fontSizes().small;
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "QUESTS", {1500, 960});
        engine::GameObject& content = frame.content->gameObject();

        // The tab bar: daily and achievements; the streak track belongs to the daily page.
        engine::GameObject& tabsObject = engine::CreateUIObject("TabComponent", &content);
        UI::Place(tabsObject, {0.5f, 1}, {0, -45}, {1400, 80});
        // Kept inactive until the window holds its references, so the tab bar does not start up
        // half built.
        tabsObject.SetActive(false);
        auto& tabs = tabsObject.AddComponent<TabComponentCtrl>();
        UI::TabButtons(tabsObject, tabs, {"DAILY", "ACHIEVEMENTS"}, 360, {340, 72});
        // No page is chosen yet; _SetOptions sets the real index on opening.
        tabs.selectedTabIndex = -1;

        engine::GameObject& streakObject = engine::CreateUIObject("QuestStreak", &content);
        UI::Place(streakObject, {0.5f, 1}, {0, -190}, {1400, 180});
        auto& streakBg = streakObject.AddComponent<engine::UIImage>();
        streakBg.SetSprite(engine::Theme::barSprite());
        streakBg.SetType(engine::UIImage::Type::Sliced);
        streakBg.SetColor(c.rowEven);
        ProgressPanelCtrl& track = Bar(streakObject, "ProgressPanel", {0.5f, 0.5f}, {-20, -40}, {1080, 26});
        engine::GameObject& timerObject = engine::CreateUIObject("CountDownTimerUI", &streakObject);
        UI::Place(timerObject, {1, 0.5f}, {-110, -40}, {200, 50});
        engine::Text& timerText =
            UI::Label(timerObject, "TimerText", "", {0.5f, 0.5f}, {0, 0}, {200, 50}, small, c.textMuted);
        auto& timer = timerObject.AddComponent<CountDownTimerCtrl>();
        timer.TimerText = &timerText;
        std::vector<engine::Ref<ResourceItemCtrl>> rewards;
        std::vector<engine::Ref<engine::Text>> thresholds;
        std::vector<engine::Ref<engine::GameObject>> notices, ticks;
        std::vector<engine::ButtonParts> stepButtons;
        for (int i = 0; i < kSteps; ++i) {
            // Spaces the steps evenly, 1080 / 4 = 270 apart: -310, -40, 230 and 500. The bar is
            // centred at -20 and runs from -560 to 520, so the last step stands just inside its
            // right end.
            const float x = -560 + (i + 1) * 1080.0f / kSteps - 20;
            engine::ButtonParts step = UI::Button(streakObject, "Step" + std::to_string(i), "", {0.5f, 0.5f},
                                                  {x, 30}, {120, 100}, engine::ButtonStyle::Secondary);
            stepButtons.push_back(step);
            // Added even when it is null, so that position i in each of these lists belongs to
            // step i.
            rewards.emplace_back(Resource(*step.root, {0.5f, 0.5f}, {0, 0}, 0.6f));
            thresholds.emplace_back(&UI::Label(streakObject, "RequiredTokenText" + std::to_string(i), "",
                                               {0.5f, 0.5f}, {x, -72}, {80, 36}, small, c.text));
            engine::GameObject& notice =
                engine::CreateUIObject("NotificationPanel" + std::to_string(i), step.root);
            UI::Place(notice, {1, 1}, {-6, -6}, {30, 30});
            auto& dot = notice.AddComponent<engine::UIImage>();
            dot.SetSprite(engine::Theme::circleSprite());
            dot.SetColor(c.danger);
            notices.emplace_back(&notice);
            engine::GameObject& tick = engine::CreateUIObject("Tick" + std::to_string(i), step.root);
            UI::Place(tick, {0.5f, 0.5f}, {0, 0}, {120, 100});
            // An opacity of 0.55 lets the reward under the tick show through.
            tick.AddComponent<engine::UIImage>().SetColor({0.27f, 0.68f, 0.33f, 0.55f});
            UI::Label(tick, "Text", "OK", {0.5f, 0.5f}, {0, 0}, {120, 100}, small, c.textOnDark,
                      engine::TextAnchor::MiddleCenter, true);
            ticks.emplace_back(&tick);
        }
        auto& streak = streakObject.AddComponent<QuestStreakCtrl>();
        streak.ResourceItems = rewards;
        streak.RequiredTokenTexts = thresholds;
        streak.NotificationPanels = notices;
        streak.Ticks = ticks;
        streak.CountDownTimerUI = &timer;
        streak.ProgressPanel = &track;
        // A second loop, because the taps need the track component, which is added after the step
        // widgets exist.
        for (int i = 0; i < kSteps; ++i) {
            const engine::Ref<QuestStreakCtrl> self(&streak);
            // `i` is captured by value, since the loop variable is gone when the tap comes. The
            // reference gives null once the track is destroyed, and the tap then does nothing.
            UI::OnTap(stepButtons[static_cast<std::size_t>(i)], [self, i] {
                if (QuestStreakCtrl* s = self.get()) s->OnClickStreakItem(i);
            });
        }

        engine::GameObject& rows = engine::CreateUIObject("DataList", &content);
        UI::Place(rows, {0.5f, 1}, {0, -620}, {1400, 560});
        auto& column = rows.AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = 10;
        column.childAlignment = engine::TextAnchor::UpperCenter;
        // Rows keep their own height of 120 instead of being spread over the column: three of them
        // with two gaps of 10 take 380.
        column.childForceExpandHeight = false;
        column.childForceExpandWidth = false;
        auto& list = rows.AddComponent<DataListComponentCtrl>();

        auto& window = root.AddComponent<QuestWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.TabComponent = &tabs;
        window.DataList = &list;
        window.QuestStreak = &streak;
        tabsObject.SetActive(true);
        const engine::Ref<QuestWindowCtrl> self(&window);
        // Attached after the tab bar is activated, so a selection raised during activation cannot
        // load a page before the window has its options.
        tabs.onSelectTab.Add([self] {
            // A tab change while the window is closing must not fill the list again.
            if (QuestWindowCtrl* w = self.get(); w && !w->isClosing) w->OnSelectTab();
        });
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &QuestWindowCtrl::Close));
    });
}
