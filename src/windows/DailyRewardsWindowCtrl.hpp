#pragma once
// The daily-rewards calendar (singleton "daily_rewards", UIController::ShowDailyRewardsWindow): one
// tile per day of market list 544 with its state (collected, ready, not yet), a panel with today's or
// tomorrow's reward and the claim button. Later cycles list one day fewer and number their days
// index + 7 x cycle + 4.
//
// A claim hands the day's rewards and gifts, the last entry of each scaled for the cycle, to the
// orchestrator's earned rewards and opens the collection, unlocks the bomber for a linked 545, marks
// the day collected and counts the quest goal COLLECT_DAILY_REWARDS. The window keeps a snapshot of the
// calendar taken at opening and after each claim; a claim asks the store again which day is ready, so
// a window left open across a cycle reset never marks a day of the new cycle blindly.

#include <memory>
#include <vector>

#include "data/IntMap.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIBehaviour.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class DataListComponentCtrl;
class ResourceItemCtrl;

struct SevenDaysRewardItemOptions : UIBehaviourOptions {
    int index = 0;
    int status = 2;
    int cycle = 0;
};

class SevenDaysRewardItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "SevenDaysRewardItem";
    enum Status { COLLECTED = 0, AVAILABLE = 1, NOT_AVAILABLE = 2 };

    engine::Ref<engine::UIImage> BG;
    engine::Ref<engine::Text> DayText;
    engine::Ref<ResourceItemCtrl> ResourceItem;
    engine::Ref<engine::GameObject> LinkedRewardPanel;
    engine::Ref<engine::UIImage> LinkedRewardIcon;
    engine::Ref<engine::Text> LinkedRewardText;
    engine::Ref<engine::GameObject> TickMark;
    int rewardId = 0;
    int index = 0;
    int cycle = 0;
    engine::Color ActiveColor{1, 1, 1, 1};
    engine::Color FinishedColor{1, 1, 1, 1};

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    // The number a day shows: the record's name as a number in cycle 0, index + 7 x cycle + 4 later.
    static int DayNumber(const std::string& name, int index, int cycle);

    static void RegisterTemplate();

private:
    void _SetData(const SevenDaysRewardItemOptions& options);
};

class DailyRewardsWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<DailyRewardsWindowCtrl> instance;

    const char* DailyRewardItem = SevenDaysRewardItemCtrl::kTemplate;
    engine::Ref<DataListComponentCtrl> DailyRewardsDataListComponent;
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::GameObject> TodaysAndTomorrowsRewardPanel;
    engine::Ref<engine::Text> TodaysAndTomorrowsRewardPanelText;
    engine::Ref<ResourceItemCtrl> TodaysAndTomorrowsRewardPanelResourceItem;
    engine::Ref<engine::GameObject> TodaysAndTomorrowsRewardPanelLinkedRewardItem;
    engine::Ref<engine::UIImage> TodaysAndTomorrowsRewardPanelLinkedRewardIcon;
    engine::Ref<engine::Text> TodaysAndTomorrowsRewardPanelLinkedRewardText;

    std::vector<int> collectedDailyRewards;
    int dailyRewardReadyForCollect = -1;
    int tomorrowsReward = -1;
    int cycle = 0;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(std::shared_ptr<ClosableWindowOptions> options);
    int GetStatusOfReward(int rewardId) const;
    void OnClickClaimButton();
    // A copy of `reward` with its last entry scaled for `cycle`: v + m x (v x cycle), truncated.
    static Data::IntMap GetConvertedReward(const Data::IntMap& reward, int cycle);
    Data::IntMap GetConvertedReward(const Data::IntMap& reward) const {
        return GetConvertedReward(reward, cycle);
    }

    // The calendar as listed now (one entry per shown day).
    std::vector<SevenDaysRewardItemOptions> entries() const { return entries_; }

    static void RegisterTemplate();

private:
    void _LoadRewardItems();
    engine::Routine _RefreshClaimButton();
    std::vector<SevenDaysRewardItemOptions> entries_;
    engine::RoutineHandle refresh_;
};
