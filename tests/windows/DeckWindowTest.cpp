// The deck window and the deck cards over the shipped catalogue: adding, removing, a full deck and a
// locked unit with their messages, the slot offered for an advertisement, the help panel, and the cards
// in the units' list order; the second card form (DeckContentItemCtrl) with its deck contents panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "app/Utils.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/InfoComponentCtrl.hpp"
#include "windows/DeckContentItemCtrl.hpp"
#include "windows/DeckContentsCtrl.hpp"
#include "windows/DeckUnitItemCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/SlotItemCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/TroopsWindows.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace windows_test {
namespace {

constexpr int kRifleman = 56;
constexpr int kOfficer = 57;        // rank 2, 100 coins
constexpr int kMachineGunner = 59;  // rank 3
constexpr int kSniper = 58;         // rank 4
constexpr int kParatrooper = 250;   // rage points, dropped by dragging
constexpr int kSlotQuest = 3029;    // "Unlock 3 troop slots"

// The ids of a list's shown items in their on-screen order.
std::vector<int> Order(const DataListComponentCtrl& list) {
    // The sibling index comes first in each pair, so the plain sort puts items in their on-screen
    // order and the id only breaks ties: (2, 58), (0, 56), (1, 57) comes out as 56, 57, 58. Hidden
    // items are skipped because a list can keep a card it no longer shows.
    std::vector<std::pair<int, int>> placed;
    for (const auto& [id, item] : list.items())
        if (item && item->gameObject().activeSelf())
            placed.emplace_back(item->gameObject().GetSiblingIndex(), id);
    std::sort(placed.begin(), placed.end());
    std::vector<int> ids;
    for (const auto& [index, id] : placed)
        ids.push_back(id);
    return ids;
}

// Every test starts from the same state: the XP of player level 4, three units hired besides the
// rifleman, and a deck of the rifleman alone. Tests that need another deck or level change it
// before they open the window.
class DeckTest : public WindowsTest {
protected:
    void SetUp() override {
        TroopsWindows::RegisterTemplates();
        WindowsTest::SetUp();
        // Level 4 is enough for the three units hired below and one short of rank 5, so the
        // grenadier stays locked until a test raises the XP.
        store->SetXp(items->GetPlayerLevelItem(4)->requiredXP);
        for (int id : {kOfficer, kMachineGunner, kSniper})
            store->HireTroop(id, true);
        // A deck of the rifleman alone.
        for (int id : store->GetDeck())
            store->RemoveFromDeck(id);
        store->AddToDeck(kRifleman);
    }
    // Stores the wins before the window is shown, then passes wins + 1 to it, so 10 wins open it
    // with 11. The default of 10 is above the seven wins up to which the help panel opens by
    // itself.
    DeckWindowCtrl* OpenDeck(int wins = 10) {
        store->SetWins(Data::LocationType::LOCATION_1, wins);
        Ui().ShowDeckWindow(wins + 1, Data::LocationType::LOCATION_1);
        return DeckWindowCtrl::instance.get();
    }
    DeckUnitItemCtrl* Card(DeckWindowCtrl& deck, int id) {
        // The cast gives null for an item of another class, so callers that dereference the result
        // at once rely on the id having a unit card in the list.
        return dynamic_cast<DeckUnitItemCtrl*>(deck.TroopsDataList->GetItem(id));
    }
    // The latest message window's text and seconds, or "" when none is open.
    std::string Message() {
        auto* window = Latest<ClosableWindowCtrl>(UIController::MessageWindow);
        // When no message has been shown yet, Latest gives null here, and that has to count as not
        // open.
        if (!Open(window)) return "";
        const auto options = std::dynamic_pointer_cast<MessageWindowOptions>(window->options);
        // The time is cut to whole seconds and joined to the text, so one comparison checks both:
        // a "Slot full" notice lasting one second reads "Slot full 1".
        return options ? options->message + " " + std::to_string(static_cast<int>(options->time)) : "";
    }
    // Closes only the latest message, then lets its hide animation run so that the next Message()
    // does not pick up the old text. The frames run even when nothing was open.
    void CloseMessages() {
        if (auto* window = Latest<ClosableWindowCtrl>(UIController::MessageWindow); Open(window))
            window->Close();
        host.Frames(30);
    }
};

// One tap handler gives four results, depending on the unit: one in the deck leaves it, a hired
// one joins if a slot is free, a locked one brings a message, and an open but unhired one opens
// the mini window.
TEST_F(DeckTest, CardsAddRemoveAndRefuseWithTheirMessages) {
    DeckWindowCtrl* deck = OpenDeck();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(store->GetDeck(), std::vector<int>{kRifleman});
    // The default passed here is false, so a flag that was never written fails the check.
    EXPECT_TRUE(store->GetDataBool("deck_window_opened_first_time", false));
    DeckUnitItemCtrl* rifleman = Card(*deck, kRifleman);
    ASSERT_NE(rifleman, nullptr);
    EXPECT_TRUE(rifleman->isSelected) << "ticked: in the deck";

    deck->OnClickItem(*rifleman);
    EXPECT_TRUE(store->GetDeck().empty()) << "a ticked hired unit is taken out";
    EXPECT_FALSE(Shown(rifleman->ToggleGraphic));
    // The card fetched before the first tap is used again, so the test relies on the window
    // keeping this object when the deck changes.
    deck->OnClickItem(*rifleman);
    EXPECT_EQ(store->GetDeck(), std::vector<int>{kRifleman}) << "and put back while a slot is free";

    const int slots = items->troopsSlots();
    // The steps below count on three slots: the rifleman, the officer and the machine gunner fill
    // them, and the sniper is the first to be refused.
    ASSERT_EQ(slots, 3);
    deck->OnClickItem(*Card(*deck, kOfficer));
    deck->OnClickItem(*Card(*deck, kMachineGunner));
    EXPECT_EQ(static_cast<int>(store->GetDeck().size()), slots);
    EXPECT_EQ(Message(), "");
    deck->OnClickItem(*Card(*deck, kSniper));
    EXPECT_EQ(Message(), "Slot full 1");
    EXPECT_FALSE(Card(*deck, kSniper)->isSelected);
    CloseMessages();

    // A locked unit (rank 5) and an unhired open one (the grenadier is rank 5 too: lower the bar).
    constexpr int kGrenadier = 252;
    deck->OnClickItem(*Card(*deck, kGrenadier));
    EXPECT_EQ(Message(), "Locked! 2");
    CloseMessages();
    // Only the stored XP changes and the deck window is not opened again, so the tap has to judge
    // the lock by the current XP.
    store->SetXp(items->GetPlayerLevelItem(5)->requiredXP);
    deck->OnClickItem(*Card(*deck, kGrenadier));
    EXPECT_EQ(Message(), "") << "an unhired unit is not a deck change";
    auto* mini = Latest<TroopsWindowCtrl>(UIController::TroopsWindowMini);
    ASSERT_TRUE(Open(mini));
    EXPECT_EQ(mini->_selectedItemId, kGrenadier);
    // The three earlier units still fill the deck: opening the mini window has not added the
    // grenadier.
    EXPECT_EQ(static_cast<int>(store->GetDeck().size()), slots);
}

TEST_F(DeckTest, TheStripAndTheListFollowTheUnitListWhateverTheOrderOfJoining) {
    // The rifleman is taken out so that it can join last. The units then join as 58, 57, 56, the
    // exact reverse of the order expected on screen.
    store->RemoveFromDeck(kRifleman);
    for (int id : {kSniper, kOfficer, kRifleman})
        ASSERT_TRUE(store->AddToDeck(id));
    DeckWindowCtrl* deck = OpenDeck();
    EXPECT_EQ(Order(*deck->DeckDataList), (std::vector<int>{kRifleman, kOfficer, kSniper}));
    // Taking one out and putting it back keeps the order, also for reused cards.
    deck->DeselectItem(kOfficer);
    // The officer is now the last to join, yet its card must return to the middle, between the
    // rifleman and the sniper.
    deck->OnClickItem(*Card(*deck, kOfficer));
    EXPECT_EQ(Order(*deck->DeckDataList), (std::vector<int>{kRifleman, kOfficer, kSniper}));
    const std::vector<int> units = Order(*deck->TroopsDataList);
    std::vector<int> expected = DeckContentsCtrl::UnitList();
    // The window's list is expected to hold the ids of UnitList in the same order, except 68. If
    // 68 were not in UnitList, this erase would change nothing.
    expected.erase(std::remove(expected.begin(), expected.end(), 68), expected.end());
    EXPECT_EQ(units, expected);
}

TEST_F(DeckTest, TheFirstClosedSlotCarriesTheAdvertisementOfferFromFiveWinsOnce) {
    struct Case {
        int wins;
        int boughtByAds;
        bool offer;
    } cases[] = {{4, -1, false}, {5, -1, true}, {5, 3504, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins) + ", bought " + std::to_string(c.boughtByAds));
        // The purchase is stored before the window opens, because the offer is checked right after
        // opening.
        store->SetSlotPurchasedByAds(c.boughtByAds);
        DeckWindowCtrl* deck = OpenDeck(c.wins);
        // This pointer is static and so is shared by all openings. The last row follows one that
        // had an offer, so it also shows that the earlier slot is not left in it.
        SlotItemCtrl* offer = SlotItemCtrl::SlotHavingPurchaseByAds.get();
        EXPECT_EQ(offer != nullptr, c.offer);
        if (offer) {
            EXPECT_EQ(offer->GetId(), 3504) << "the first closed slot of the list";
            EXPECT_TRUE(Shown(offer->PurchaseByAdsPanel));
        }
        if (c.boughtByAds != -1) {
            auto* bought = dynamic_cast<SlotItemCtrl*>(deck->SlotItemsPanel->GetItem(c.boughtByAds));
            ASSERT_NE(bought, nullptr);
            EXPECT_FALSE(Shown(bought->LockedPanel)) << "the bought slot is open";
            // The bought slot counts on top of the usual three: 3 + 1 = 4.
            EXPECT_EQ(items->troopsSlots(), 4);
        }
        deck->Close();
        host.Frames(30);
    }
}

TEST_F(DeckTest, WatchingTheAdvertisementOpensTheSlotAndCountsTheGoal) {
    DeckWindowCtrl* deck = OpenDeck(5);
    SlotItemCtrl* offer = SlotItemCtrl::SlotHavingPurchaseByAds.get();
    ASSERT_NE(offer, nullptr);
    offer->OnClickThis();
    auto* consent = Latest<ClosableWindowCtrl>(UIController::PlayAdsConsentWindow);
    ASSERT_TRUE(Open(consent));
    const auto options = std::dynamic_pointer_cast<PlayAdsConsentWindowOptions>(consent->options);
    ASSERT_TRUE(options && options->callback);
    EXPECT_EQ(options->title, "UNLOCK?");
    EXPECT_EQ(options->description, "Watch ads to unlock a slot only for this level ");
    // Calling the callback directly takes the place of watching to the end, so this test needs no
    // advertisement window. The store, the quest value and the slot's lock must all have changed
    // by the time it returns, since no frame runs before the checks.
    options->callback();
    EXPECT_EQ(store->GetSlotPurchasedByAds(), 3504);
    EXPECT_EQ(Utils::GetQuestProgressValue(kSlotQuest), 1);
    EXPECT_EQ(SlotItemCtrl::SlotHavingPurchaseByAds.get(), nullptr) << "one slot by advertisement at a time";
    EXPECT_FALSE(Shown(dynamic_cast<SlotItemCtrl*>(deck->SlotItemsPanel->GetItem(3504))->LockedPanel));

    // An advertisement that ends after the window has gone still opens the slot.
    store->ResetSlotPurchasedByAds();
    // The offer was cleared by the purchase, so after the reset the deck has to be shown again
    // before a slot carries it and can be tapped.
    deck = OpenDeck(5);
    SlotItemCtrl::SlotHavingPurchaseByAds->OnClickThis();
    // The shared pointer keeps the options, and the callback inside them, alive after the windows
    // have closed.
    const auto later = std::dynamic_pointer_cast<PlayAdsConsentWindowOptions>(
        Latest<ClosableWindowCtrl>(UIController::PlayAdsConsentWindow)->options);
    deck->Close();
    host.Frames(30);
    // Without this check the late callback might run while the deck is still active, and the test
    // would only repeat the case above.
    ASSERT_FALSE(ClosableWindowCtrl::IsActive(DeckWindowCtrl::instance.get()));
    later->callback();
    EXPECT_EQ(store->GetSlotPurchasedByAds(), 3504);
}

TEST_F(DeckTest, TheHelpOpensByItselfUpToSevenWins) {
    // Seven wins is the last count at which the help opens by itself and eight the first at which
    // it stays shut, so the pair pins both sides of the limit.
    for (const auto& [wins, opens] : {std::pair{7, true}, {8, false}}) {
        SCOPED_TRACE(wins);
        DeckWindowCtrl* deck = OpenDeck(wins);
        ASSERT_TRUE(deck->InfoComponent);
        EXPECT_EQ(deck->InfoComponent->selected(), opens);
        EXPECT_TRUE(deck->InfoComponent->blocker) << "the blocker is back for the next opening";
        deck->Close();
        host.Frames(30);
    }
}

TEST_F(DeckTest, TheMiniWindowOverTheDeckHiresIntoItAndUnequips) {
    constexpr int kGrenadier = 252;  // rank 5, 500 coins
    store->SetXp(items->GetPlayerLevelItem(5)->requiredXP);
    store->SetCoinCount(1000);
    // With the rifleman gone the deck is empty, so the newly hired unit is sure to find a free
    // slot.
    store->RemoveFromDeck(kRifleman);
    DeckWindowCtrl* deck = OpenDeck();
    DeckUnitItemCtrl* card = Card(*deck, kGrenadier);
    ASSERT_TRUE(Shown(card->NewIndicator)) << "not hired yet";
    deck->OnClickItem(*card);
    host.Frames(10);  // the panel is built after 0.1 s
    auto* mini = Latest<TroopsWindowCtrl>(UIController::TroopsWindowMini);
    ASSERT_TRUE(Open(mini));
    // For an open, unhired unit this button hires it. The hire, the redraw of the deck behind and
    // the place in the strip are all checked before another frame runs, so they must happen within
    // this call.
    mini->UnitsStatsComponent->OnClickActionButton();
    EXPECT_TRUE(store->IsTroopHired(kGrenadier));
    EXPECT_FALSE(Shown(Card(*deck, kGrenadier)->NewIndicator)) << "the deck window was redrawn";
    const std::vector<int> strip = Order(*deck->DeckDataList);
    EXPECT_NE(std::find(strip.begin(), strip.end(), kGrenadier), strip.end()) << "a free slot took it";

    host.Frames(30);
    deck->OnClickItem(*Card(*deck, kGrenadier));  // a hired unit in the deck: out
    deck->OnClickItem(*Card(*deck, kGrenadier));  // and in again
    // A tap on a hired unit changes the deck and does not open the mini window, so the window is
    // asked for directly here.
    Ui().ShowTroopsWindowMini(kGrenadier);
    host.Frames(10);
    mini = Latest<TroopsWindowCtrl>(UIController::TroopsWindowMini);
    ASSERT_TRUE(Shown(mini->UnequipButton));
    mini->OnClickUnequipButton();
    const std::vector<int> after = store->GetDeck();
    EXPECT_EQ(std::find(after.begin(), after.end(), kGrenadier), after.end());
    // Unequipping also starts closing the mini window, and the flag is read before any frame can
    // finish that.
    EXPECT_TRUE(mini->isClosing);
}

// ---- The second card form ----

class DeckContentsTest : public DeckTest {
protected:
    void SetUp() override {
        DeckTest::SetUp();
        engine::GameObject& object = engine::CreateUIObject("DeckContents", root.get());
        // The object stays inactive until both lists are assigned, so the panel does not become
        // active with null lists.
        object.SetActive(false);
        engine::GameObject& units = engine::CreateUIObject("Units", &object);
        engine::GameObject& troops = engine::CreateUIObject("Troops", &object);
        contents = &object.AddComponent<DeckContentsCtrl>();
        contents->UnitsItemsDataList = &units.AddComponent<DataListComponentCtrl>();
        contents->TroopsDataList = &troops.AddComponent<DataListComponentCtrl>();
        object.SetActive(true);
    }
    // Serves both lists of the panel, since one unit id can have a card among the offered units
    // and another in the deck.
    DeckContentItemCtrl* Item(DataListComponentCtrl& list, int id) {
        return dynamic_cast<DeckContentItemCtrl*>(list.GetItem(id));
    }
    DeckContentsCtrl* contents = nullptr;
};

TEST_F(DeckContentsTest, AnEmptyDeckGetsTheRiflemanAndCardsAddAndRemove) {
    store->RemoveFromDeck(kRifleman);
    // Init finds the deck empty and puts the rifleman into the store itself, not just on screen.
    contents->Init();
    EXPECT_EQ(store->GetDeck(), std::vector<int>{kRifleman});
    DataListComponentCtrl& deck = *contents->TroopsDataList;
    // Three slots give one unit and two empty cards. The empty ones count down from 0, which keeps
    // their ids distinct within the list.
    EXPECT_EQ(Order(deck), (std::vector<int>{kRifleman, 0, -1}));

    // The first empty slot is id 0: a tap on it is not a unit.
    Item(deck, 0)->OnClickThis();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(store->GetDeck(), std::vector<int>{kRifleman});

    Item(*contents->UnitsItemsDataList, kSniper)->OnClickThis();
    Item(*contents->UnitsItemsDataList, kOfficer)->OnClickThis();
    // The sniper was tapped first, but this panel too follows the unit list. The two taps have
    // filled the slots, so the empty cards 0 and -1 are no longer shown.
    EXPECT_EQ(Order(deck), (std::vector<int>{kRifleman, kOfficer, kSniper}));
    // The offered card is hidden, not dropped: GetItem must still find it here, and it shows again
    // once the officer leaves the deck.
    EXPECT_EQ(Item(*contents->UnitsItemsDataList, kOfficer)->gameObject().activeSelf(), false);

    Item(deck, kOfficer)->OnClickRemoveButton();
    EXPECT_EQ(store->GetDeck(), (std::vector<int>{kRifleman, kSniper}));
    EXPECT_TRUE(Item(*contents->UnitsItemsDataList, kOfficer)->gameObject().activeSelf());

    store->HireTroop(kOfficer, false);
    Item(*contents->UnitsItemsDataList, kOfficer)->OnClickThis();
    // The deck window opens the mini window for an unhired unit, while this card form answers with
    // a two-second message.
    EXPECT_EQ(Message(), "Troop is not hired! 2");
}

TEST_F(DeckContentsTest, CardsShowByIdAndType) {
    using T = DeckContentItemCtrl::Type;
    struct Case {
        const char* name;
        int id;
        T type;
        bool lock, thumb, price, remove, dragMark;
    } cases[] = {
        {"locked slot", -10000, T::EMPTY, true, false, false, false, false},
        {"empty slot", -1000, T::EMPTY, false, false, false, false, false},
        {"offered unit", kRifleman, T::UNIT_ITEM, false, true, true, false, false},
        {"offered drag-and-drop unit", kParatrooper, T::UNIT_ITEM, true, true, true, false, true},
        {"unit in the deck", kRifleman, T::DECK_ITEM, false, true, false, true, false},
        {"lobby card", kRifleman, T::DECK_ITEM_FOR_LOBBY_WINDOW, false, true, false, false, false},
    };
    store->SetItemLevel(kRifleman, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new card, so no row can pass on what an earlier SetData left behind.
        engine::GameObject* object = engine::Instantiate(DeckContentItemCtrl::kTemplate, root.get(), true);
        ASSERT_NE(object, nullptr);
        auto& card = *object->GetComponent<DeckContentItemCtrl>();
        auto options = std::make_shared<DeckContentItemOptions>();
        options->id = c.id;
        options->type = c.type;
        options->interactable = c.id != kParatrooper;
        card.SetData(options);
        EXPECT_EQ(Shown(card.LockImage), c.lock);
        EXPECT_EQ(card.Thumb->gameObject().activeSelf(), c.thumb);
        EXPECT_EQ(card.PriceText->gameObject().activeSelf(), c.price);
        EXPECT_EQ(Shown(card.RemoveButton), c.remove);
        EXPECT_EQ(Shown(card.DragNDropPanel), c.dragMark);
        // The rifleman is at level 2 in all of its rows, yet only the lobby card may show the
        // level panel.
        EXPECT_EQ(Shown(card.LevelPanel), c.type == T::DECK_ITEM_FOR_LOBBY_WINDOW);
        EXPECT_EQ(card.CanvasGroup->alpha, c.id == kParatrooper ? 0.5f : 1.0f);
        if (c.price) {
            EXPECT_EQ(card.PriceText->color(), c.id == kParatrooper ? UIController::ragePointsColor
                                                                    : UIController::couragePointsColor);
        }
        engine::DestroyImmediate(object);
    }
}

TEST_F(DeckContentsTest, ALobbyCardOpensTheMiniWindowAndEmptyOnesDoNothing) {
    // The empty cards are tapped first because the check for no mini window only means something
    // before the lobby card below has opened one.
    for (int id : {-1000, -10000}) {
        engine::GameObject* object = engine::Instantiate(DeckContentItemCtrl::kTemplate, root.get(), true);
        auto options = std::make_shared<DeckContentItemOptions>();
        options->id = id;
        options->type = DeckContentItemCtrl::Type::EMPTY;
        object->GetComponent<DeckContentItemCtrl>()->SetData(options);
        object->GetComponent<DeckContentItemCtrl>()->OnClickThis();
        EXPECT_EQ(Latest<ClosableWindowCtrl>(UIController::TroopsWindowMini), nullptr);
    }
    engine::GameObject* object = engine::Instantiate(DeckContentItemCtrl::kTemplate, root.get(), true);
    auto options = std::make_shared<DeckContentItemOptions>();
    options->id = kOfficer;
    options->type = DeckContentItemCtrl::Type::DECK_ITEM_FOR_LOBBY_WINDOW;
    object->GetComponent<DeckContentItemCtrl>()->SetData(options);
    object->GetComponent<DeckContentItemCtrl>()->OnClickThis();
    auto* mini = Latest<TroopsWindowCtrl>(UIController::TroopsWindowMini);
    ASSERT_TRUE(Open(mini));
    EXPECT_EQ(mini->_selectedItemId, kOfficer);
}

}  // namespace
}  // namespace windows_test
