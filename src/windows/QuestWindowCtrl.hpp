#pragma once
// The quest window (UIController::ShowQuestWindow, on the popup layer): the daily quests (tab 0) with
// the quest-streak track, and the achievements (tab 1). Each row shows the quest's progress, a go
// button to where its goal is earned while the quest is not at its target, and a claim button once it
// is; a claimed quest shows its finished panel (an achievement leaves its page once claimed).
//
// Daily page: the daily quests of market list 707 unlocked at the player's first-location wins, one per
// goal (the one with the highest unlockMission, the later of equals), in the order their goals first
// appear. Achievements page: by goal (709 to 718), then list order, the unclaimed achievements.
//
// A quest pays once: the claim button hides once the quest is claimed, and a claim of a claimed quest,
// or of one short of its target, does nothing.
//
// The streak track: one step per SceneController::questStreaks entry, its reward and token threshold;
// a step whose threshold the tokens reach can be claimed once until the daily reset (tokens are not
// spent); the countdown shows the time left until that reset. It redraws whenever the token count is
// saved.

#include <memory>
#include <vector>

#include "common/DataTypes.hpp"
#include "data/CalendarRecords.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIBehaviour.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class CountDownTimerCtrl;
class DataListComponentCtrl;
class ProgressPanelCtrl;
class ResourceItemCtrl;
class TabComponentCtrl;
class UIController;

class QuestItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "QuestItem";

    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<ProgressPanelCtrl> ProgressPanel;
    engine::Ref<ResourceItemCtrl> QuestStreakTokenResourceItem;
    engine::Ref<ResourceItemCtrl> RewardResourceItem;
    engine::Ref<engine::GameObject> GoButton;
    engine::Ref<engine::GameObject> ClaimButton;
    engine::Ref<engine::GameObject> FinishedPanel;
    int _questId = 0;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnClickGoButton();
    void OnClickClaimButton();

    static void RegisterTemplate();

private:
    void _Refresh();
};

class QuestStreakCtrl : public engine::Component {
public:
    std::vector<engine::Ref<ResourceItemCtrl>> ResourceItems;
    std::vector<engine::Ref<engine::Text>> RequiredTokenTexts;
    std::vector<engine::Ref<engine::GameObject>> NotificationPanels;
    std::vector<engine::Ref<engine::GameObject>> Ticks;
    engine::Ref<CountDownTimerCtrl> CountDownTimerUI;
    engine::Ref<ProgressPanelCtrl> ProgressPanel;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    void OnClickStreakItem(int index);
    bool IsQuestStreakClaimed(int index) const;
    void ClaimQuestStreak(int index);
    // Seconds left until the daily reset, or 0 when it is due (or no login time differs from now).
    static int SecondsToReset();

private:
    engine::Ref<UIController> listening_;
};

class QuestWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<QuestWindowCtrl> instance;

    const char* QuestItemPrefab = QuestItemCtrl::kTemplate;
    engine::Ref<TabComponentCtrl> TabComponent;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<QuestStreakCtrl> QuestStreak;
    std::shared_ptr<QuestWindowOptions> _options;
    Data::QuestType _questType = Data::QuestType::DAILY;

    // The quests each page lists, in order.
    static std::vector<int> DailyQuestIds();
    static std::vector<int> AchievementQuestIds();
    // The streak steps the battle scene carries: 2, 4, 7 and 10 tokens.
    static std::vector<Data::QuestStreakItemData> DefaultQuestStreaks();

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<QuestWindowOptions>& options);
    void OnSelectTab();
    void Refresh() { _LoadItemsList(); }
    void Close() override { ClosableWindowCtrl::Close(); }
    void OnClickBackButton() override { ClosableWindowCtrl::OnClickBackButton(); }
    void _LoadItemsList();

    // The ids listed now.
    const std::vector<int>& listed() const { return listed_; }

    static void RegisterTemplate();

private:
    void _RefreshQuestStreak();
    void _FillQuestItems(const std::vector<int>& ids);
    std::vector<int> listed_;
};
