#pragma once
// The stand-alone deck editor: the units not in the deck (UnitsItemsDataList, a tap adds a hired unit)
// and the deck with its free slots (TroopsDataList, a card's remove button takes the unit out), both in
// the order of the units' market list 159 whatever order they joined in. Built from DeckContentItem
// cards; every render reads the saved deck.
//
// An empty deck gets unit 56 before it is drawn; when 56 cannot join (locked or not hired) the empty
// deck is drawn and no second attempt is made. A unit not hired shows "Troop is not hired!" for 2 s; a
// full deck leaves a tapped unit out without a message.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class DataListComponentCtrl;

class DeckContentsCtrl : public engine::Component {
public:
    static constexpr int kDefaultUnit = 56;

    const char* DeckContentItem = "DeckContentItem";
    engine::Ref<DataListComponentCtrl> TroopsDataList;
    engine::Ref<DataListComponentCtrl> UnitsItemsDataList;
    engine::Ref<engine::GameObject> UnitsContainer;
    engine::Ref<engine::GameObject> TroopsContainer;

    // Renders both lists when enabled while the interface controller exists.
    void OnEnable() override;
    void Init();
    void RenderUnitItems();
    void RenderTroops();
    void OnClickUnitItem(int itemId);
    void OnClickRemoveUnitItem(int itemId);

    // Moves the items of `list` whose ids are in `order` so they stand in that order, first to last
    // (ids the list does not hold are skipped).
    static void ReorderByMarketList(DataListComponentCtrl& list, const std::vector<int>& order);
    // The units of market list 159, in list order.
    static std::vector<int> UnitList();

private:
    void RenderTroops(bool repairEmptyDeck);
};
