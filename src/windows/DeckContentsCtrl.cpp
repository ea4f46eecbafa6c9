/*
 * Draws the two halves of the deck editor by turning saved ids into card records and handing them
 * to list components. Control enters through OnEnable() or a card's tap; a tap that changes the
 * deck writes LocalStore first and then draws both lists again, since the cards are built from
 * what the store returns. RenderTroops(bool) can itself write to the deck, when it finds it empty.
 * Without its list or the store, a render returns before it touches anything.
 */
#include "windows/DeckContentsCtrl.hpp"

#include <algorithm>
#include <memory>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/DeckContentItemCtrl.hpp"

namespace {

constexpr int kTroopsList = 159;
constexpr int kGasMask = 68;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::shared_ptr<DeckContentItemOptions> Card(int id, DeckContentItemCtrl::Type type,
                                             bool interactable = true) {
    auto card = std::make_shared<DeckContentItemOptions>();
    card->id = id;
    card->type = type;
    card->interactable = interactable;
    return card;
}

}  // namespace

std::vector<int> DeckContentsCtrl::UnitList() {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(kTroopsList) : nullptr;
    return list ? list->GetItems() : std::vector<int>();
}

// Walks `order` backwards and moves each item it finds to the front, so the last one moved is the
// first of `order`. With {5, 7, 9} the moves are 9, 7, 5 and the result is 5, 7, 9. Items whose
// ids are not in `order` end up behind the others.
void DeckContentsCtrl::ReorderByMarketList(DataListComponentCtrl& list, const std::vector<int>& order) {
    for (auto id = order.rbegin(); id != order.rend(); ++id)
        if (UIBehaviour* item = list.GetItem(*id)) item->gameObject().SetAsFirstSibling();
}

void DeckContentsCtrl::OnEnable() {
    if (UIController::Current() != nullptr) Init();
}

void DeckContentsCtrl::Init() {
    RenderUnitItems();
    RenderTroops();
}

void DeckContentsCtrl::RenderUnitItems() {
    DataListComponentCtrl* list = UnitsItemsDataList.get();
    LocalStore* store = LocalStore::instance;
    if (list == nullptr || store == nullptr) return;
    list->Clear();
    const std::vector<int> deck = store->GetDeck();
    const std::vector<int> units = UnitList();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = DeckContentItem;
    for (int id : units) {
        if (id == kGasMask || Contains(deck, id)) continue;
        // A locked unit still gets a card, but one that is not interactable.
        options->list.push_back(Card(id, DeckContentItemCtrl::Type::UNIT_ITEM, !Utils::IsItemLocked(id)));
    }
    list->SetData(options);
    ReorderByMarketList(*list, units);
}

void DeckContentsCtrl::RenderTroops() {
    RenderTroops(true);
}

void DeckContentsCtrl::RenderTroops(bool repairEmptyDeck) {
    DataListComponentCtrl* list = TroopsDataList.get();
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (list == nullptr || store == nullptr || items == nullptr) return;
    list->Clear();
    const std::vector<int> deck = store->GetDeck();
    if (deck.empty() && repairEmptyDeck) {
        store->AddToDeck(kDefaultUnit);
        // The nested call reads the deck afresh. Passing false ends the recursion after one step
        // even if the deck is still empty.
        RenderTroops(false);
        return;
    }
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = DeckContentItem;
    for (int id : deck)
        if (id != kGasMask) options->list.push_back(Card(id, DeckContentItemCtrl::Type::DECK_ITEM));
    // With 6 slots and 4 deck units, 2 are free and get the ids 0 and -1. The size is cast to int
    // so that a deck larger than the slot count gives a negative number, for which the loop adds
    // nothing.
    const int free = items->troopsSlots() - static_cast<int>(deck.size());
    for (int i = 0; i < free; ++i)
        options->list.push_back(Card(-i, DeckContentItemCtrl::Type::EMPTY));
    list->SetData(options);
    ReorderByMarketList(*list, UnitList());
}

void DeckContentsCtrl::OnClickUnitItem(int itemId) {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    if (!store->IsTroopHired(itemId)) {
        if (UIController* ui = UIController::Current()) ui->ShowMessageWindow("Troop is not hired!", 2);
        return;
    }
    store->AddToDeck(itemId);
    RenderUnitItems();
    RenderTroops();
}

void DeckContentsCtrl::OnClickRemoveUnitItem(int itemId) {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    store->RemoveFromDeck(itemId);
    if (DataListComponentCtrl* list = TroopsDataList.get()) list->Remove(itemId);
    RenderUnitItems();
    RenderTroops();
}
