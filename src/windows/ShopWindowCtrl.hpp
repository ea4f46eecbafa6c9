#pragma once
// The shop (template "ShopWindow", singleton "shop_window") and the internal purchase window (template
// "InternalPurchaseWindow", a pop-up over the current window): one class, the second with
// isInternalWindow set. The shop lists the shop sets 308 (the deals: only the current one), 285, 696,
// 287, 664 and 350 in this order, each a market list of offers laid out by its arrangement; an opening
// with includedShopSets shows only the sets it names.
//
// During a battle every opening pauses the battle and counts itself (internalWindowCount); each closing
// counts down (not below 0) and the last one resumes the battle and hides the coin and cash panels.
// A shop opened from the main menu offers the reward-by-ads window at every second closing (the
// preference flag "reward_by_ads_window_showed" toggles), unless a purchase was made meanwhile. The back
// button returns to the deck window when the shop was opened from it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class DataListComponentCtrl;
struct ShopWindowOptions;
namespace Data {
class ShopItemData;
}

// One layout of a shop set: its lists in order and how many offers each takes (-1: all not yet placed).
class ShopSetArrangementItemCtrl : public engine::Component {
public:
    std::vector<engine::Ref<DataListComponentCtrl>> DataLists;
    std::vector<int> distribution;
    // The width the parts' grids fill.
    float width = 1560;

    // Splits the offers over the lists by `distribution`. A list whose part receives no offer is
    // cleared and stays empty.
    void SetData(const std::vector<std::shared_ptr<UIBehaviourOptions>>& data);
    // The parts the distribution cuts from `count` offers: (start, count) per distribution entry.
    static std::vector<std::pair<int, int>> Parts(const std::vector<int>& distribution, int count);
};

// One shop set in the shop's list (template "ShopSetItem"); its record's id is the market list's id.
class ShopSetItemCtrl : public UIBehaviour {
public:
    engine::Ref<engine::Text> TitleText;
    std::vector<engine::Ref<ShopSetArrangementItemCtrl>> Arrangements;
    engine::Ref<engine::GameObject> LoadingLabel;
    int listId = 0;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Refresh();
    // The offer ids the set shows now (the deals set: only the current deal).
    static std::vector<int> ShownItems(int listId);

    static void RegisterTemplate();
};

// A list item that hosts one offer's tile inside itself; an unlock pack of a location already open
// removes itself from its list.
class ShopItemMapCtrl : public UIBehaviour {
public:
    std::shared_ptr<Data::ShopItemData> shopItemData;
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
};

class ShopWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int kShopSets[] = {308, 285, 696, 287, 664, 350};

    // The shop window made last, and the number of shop windows open during the running battle.
    static inline engine::Ref<ShopWindowCtrl> instance;
    static inline int internalWindowCount = 0;

    bool isInternalWindow = false;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<engine::GameObject> MiddleContainer;
    std::shared_ptr<ShopWindowOptions> _options;
    std::string _fromWindow;
    int _focusToItem = -1;
    bool showAdsWindow = false;

    void Awake() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Refresh();
    void Close() override;
    void OnClickBackButton() override;
    // Scrolls the list so that the set's top shows, then shows MiddleContainer.
    void FocusToItem(ShopSetItemCtrl* shopSetItem);

    // The shop set ids an opening shows, in display order.
    static std::vector<int> ShownSets(const std::vector<int>* includedShopSets);

    static void RegisterTemplates();

private:
    void RenderItems();
    engine::Routine SettleList();
    engine::RoutineHandle _settle;
};
