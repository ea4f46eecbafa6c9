#pragma once
// The deck window (UIController::ShowDeckWindow, a new window each time): every unit as a card
// (TroopsDataList, ticked when in the deck), the deck strip (DeckDataList), the slots of market list 704
// (SlotItemsPanel) with the one-mission slot offered for a rewarded advertisement, and the battle
// button that pays the mission's fuel and starts it.
//
// The window keeps no deck of its own: every render reads the saved deck, so what the troops mini
// window changes (hire, unequip) shows after Refresh. Both lists follow market list 159's order.
//
// A card of the unit list: a locked unit shows "Locked!" for 2 s; a hired unit in the deck is taken out;
// a hired unit not in it is put in, or "Slot full" shows for 1 s; any other unit (not hired yet), like
// a card of the deck strip, opens the troops mini window for it.
//
// Opening the window stores true under "deck_window_opened_first_time"; up to 7 wins in the first
// location the help panel opens by itself, without its blocker for that one opening.

#include <memory>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

class DataListComponentCtrl;
class DeckUnitItemCtrl;
class InfoComponentCtrl;

class DeckWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int kSlotsList = 704;
    static constexpr int kFuel = 257;
    static constexpr int kHelpUntilWins = 7;

    static engine::Ref<DeckWindowCtrl> instance;

    // true: the slot bought by advertisement is a saved slot id; false: the orchestrator's per-run
    // switch.
    bool newStyle = true;
    const char* DeckUnitItem = "DeckUnitItem";
    const char* SlotItem = "SlotItem";
    engine::Ref<DataListComponentCtrl> TroopsDataList;
    engine::Ref<DataListComponentCtrl> SlotItemsPanel;
    engine::Ref<DataListComponentCtrl> SlotPurchaseItemsPanel;
    engine::Ref<DataListComponentCtrl> DeckDataList;
    engine::Ref<InfoComponentCtrl> InfoComponent;
    int _selectedMission = 0;
    Data::LocationType _selectedLocationType = Data::LocationType::LOCATION_1;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Refresh();
    void RenderUnitItems();
    void RenderDeckItems();
    void RenderSlotItems();
    void OnClickItem(DeckUnitItemCtrl& item);
    void DeselectItem(int itemId);
    void OnClickBattleButton();
    void OnClickOKButton() { OnClickBackButton(); }
    void OnClickBackButton() override;
    // Unlocks the slot that carries the advertisement offer (nothing when none does).
    void UnlockSlotsByAds();
    // Unlocks that slot: saved as the slot bought by advertisement (newStyle), or the orchestrator's
    // switch; then the cards, slots and deck strip are drawn again.
    void UnlockSlotsByAds(int slotId);
    void UnlockSlotsByPurchase();

    static void RegisterTemplates();
};
