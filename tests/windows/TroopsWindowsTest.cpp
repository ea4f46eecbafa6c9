// The stats panel of the troops, truck and booster views over the shipped catalogue: what it shows for
// each state (hire, upgrade, rank gate, last level, lock; the trucks' select, price table and maxed
// state; the boosters' levels), that the price it shows is the price paid, once, with the quest goal
// counted; the item buttons, preview pages and stat bars; the troops and truck windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "app/Utils.hpp"
#include "data/LevelRecords.hpp"
#include "data/SceneItemData.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UnitPreview.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "units/SceneItemPixelSpriteCtrl.hpp"
#include "windows/ConfigurationItemComponentCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/TroopsWindows.hpp"
#include "windows/TruckWindowCtrl.hpp"
#include "windows/UnitItemButtonCtrl.hpp"
#include "windows/UnitPreviewItemCtrl.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace windows_test {
namespace {

using Type = UnitsStatsComponentCtrl::Type;
using Layout = UnitsStatsComponentCtrl::Layout;

// Puts the store into a known state, builds a stats panel or opens its window, calls the same
// handlers a tap would, and reads the result back from the widgets and the store. The panel
// doesn't follow the store by itself in these tests: after a direct change to it they call
// SelectItem or Refresh before looking. Expected prices and ranks come mostly from the catalogue
// records, with a few truck prices written out as numbers. Hiring, levels, rank and balances live
// in the store, so a test that walks through several cases has to set them anew for each one.
constexpr int kRifleman = 56;
constexpr int kOfficer = 57;  // rank 2, hired for 100 coins
constexpr int kSupplyTruck = 259;
// With the 40 wins that the truck tests set, this model is unlocked and the next one is still
// locked, which gives them one of each.
constexpr int kArmoredTruck = 261;   // 35 wins
constexpr int kCommandTruck = 262;   // 65 wins
constexpr int kUpgradeQuest = 3025;  // "Upgrade troops 5 times"

// Reads the object's own active flag and not its parents', so a button inside a hidden panel can
// still count as shown. A null reference counts as hidden.
template <class T>
bool ShownOf(const engine::Ref<T>& component) {
    return component && component->gameObject().activeSelf();
}

class TroopsPanelTest : public WindowsTest {
protected:
    void SetUp() override {
        TroopsWindows::RegisterTemplates();
        // The units' pixel sheets, which the previews draw.
        SceneItemPixelSpriteCtrl::RegisterTemplates();
        WindowsTest::SetUp();
        // Uses the base class's root, so it has to follow the base SetUp.
        holder = &engine::CreateUIObject("Holder", root.get());
        engine::RectTransform::Ensure(*holder).StretchToParent();
        // Large balances keep the price from deciding the outcome; a test about a refusal lowers
        // them itself.
        store->SetCoinCount(100000);
        store->SetCashCount(1000);
    }
    // Passes -1 instead of an item id, which leaves the first selection to the panel: the first
    // troop, the truck being driven or the first booster. Another call adds a second panel under
    // the same holder.
    UnitsStatsComponentCtrl& Panel(Type type, Layout layout = Layout::FULL) {
        UnitsStatsComponentCtrl& panel = UnitsStatsComponentCtrl::Build(*holder, layout);
        panel.Init(type, -1);
        return panel;
    }
    // Rank follows from experience, so this stores the lowest experience that reaches the rank.
    // The rank must have a record, because the result is dereferenced unchecked.
    void SetRank(int rank) { store->SetXp(items->GetPlayerLevelItem(rank)->requiredXP); }
    int Balance(int costType) const {
        if (costType == 148) return store->coinCount();
        if (costType == 272) return store->cashCount();
        // ADD_FAILURE records the failure without leaving the function, so a value still has to be
        // returned.
        ADD_FAILURE() << "a price in resource " << costType;
        return 0;
    }
    static std::string Label(const UnitsStatsComponentCtrl& panel) { return panel.ActionLabel->text(); }
    // Returns a copy, so a price taken before a click stays the same when the panel refreshes
    // afterwards.
    static ResourceItemOptions Price(const UnitsStatsComponentCtrl& panel) { return panel.CostItem->data; }

    engine::GameObject* holder = nullptr;
};

// ---- The refresh table ----

struct TroopCase {
    const char* name;
    int id;
    bool hired;
    // The level owned, not the one for sale: 7 means that the panel offers level 8. Above zero it
    // also makes LevelPanel show.
    int level;
    int rank;           // 0: the rank the rifleman's eighth level needs; -1: one below it
    bool action;        // the action button shows
    const char* label;  // its label, when the action panel shows
    bool actionPanel;
    bool rankPanel;
    // Also decides whether the action button can be pressed; a locked item keeps its button in
    // view but disabled.
    bool lockPanel;
};

TEST_F(TroopsPanelTest, TroopModeShowsHireUpgradeRankGateLastLevelAndLock) {
    // The gate is read from level 8 because the gated cases own level 7 and the panel judges the
    // next level.
    const int gate = items->GetUnitLevelItem(8)->unlockRank;
    // The gated case uses the rank below the gate, which has to be at least 1.
    ASSERT_GT(gate, 1);
    const TroopCase cases[] = {
        {"not hired: hire at the hire cost, no rank gate", kOfficer, false, 0, 2, true, "HIRE", true, false,
         false},
        {"hired: the next level's cost", kOfficer, true, 0, 2, true, "UPGRADE", true, false, false},
        {"the next level needs a rank above the player's", kRifleman, true, 7, -1, false, "UPGRADE", true,
         true, false},
        {"the same at that rank", kRifleman, true, 7, 0, true, "UPGRADE", true, false, false},
        {"at the top level", kRifleman, true, 19, 1, true, "", false, false, false},
        {"locked (rank 2 unit at rank 1)", kOfficer, false, 0, 1, true, "HIRE", true, false, true},
    };
    // One panel serves the whole table, so each case also checks that nothing shown for the
    // previous one is left behind.
    UnitsStatsComponentCtrl& panel = Panel(Type::TROOP);
    for (const TroopCase& c : cases) {
        SCOPED_TRACE(c.name);
        store->HireTroop(c.id, c.hired);
        store->SetItemLevel(c.id, c.level);
        // Turns the table's markers into ranks: with a gate of 5, 0 would give 5 and -1 would give
        // 4, while other values are used as they stand.
        SetRank(c.rank == 0 ? gate : c.rank == -1 ? gate - 1 : c.rank);
        // Comes after the store changes so that the panel reads them. Neighbouring cases reuse the
        // same unit, so selecting the item already selected has to refresh it too.
        panel.SelectItem(c.id);
        // In the top-level case the button's own flag stays on although ActionPanel, checked next,
        // is hidden.
        EXPECT_EQ(ShownOf(panel.ActionButton), c.action);
        EXPECT_EQ(Shown(panel.ActionPanel), c.actionPanel);
        if (c.actionPanel) {
            EXPECT_EQ(Label(panel), c.label);
        }
        EXPECT_EQ(Shown(panel.NeedPlayerRankPanel), c.rankPanel);
        if (c.rankPanel) {
            EXPECT_EQ(panel.NeedPlayerRankInfoText->text(), std::to_string(gate));
        }
        EXPECT_EQ(Shown(panel.UnlockedInfoPanel), c.lockPanel);
        // The two obstacles act differently: a rank gate on the next level hides the button but
        // leaves it interactable, while a lock shows it disabled.
        EXPECT_EQ(panel.ActionButton->interactable(), !c.lockPanel);
        EXPECT_EQ(Shown(panel.LevelPanel), c.level > 0);
        EXPECT_EQ(panel.UnitNameText->text(), items->GetSceneItemById(c.id)->name);
    }
    // The hire case's colour and price, then the same unit once hired.
    store->HireTroop(kOfficer, false);
    // The loop ended with this unit at rank 1; level, hire state and rank are all set again so
    // that the price checks don't depend on the table's order.
    store->SetItemLevel(kOfficer, 0);
    SetRank(2);
    panel.SelectItem(kOfficer);
    EXPECT_EQ(panel.ActionButtonBG->color(), panel.ActionButtonColorHire);
    // A hire is priced by the unit's own record, an upgrade by the shared level table, so the two
    // prices below come from different places.
    const Data::CostData hire = *items->GetSceneItemById(kOfficer)->hireCost;
    EXPECT_EQ(Price(panel).itemId, hire.costType);
    EXPECT_EQ(Price(panel).count, hire.cost);
    store->HireTroop(kOfficer, true);
    panel.Refresh();
    EXPECT_EQ(panel.ActionButtonBG->color(), panel.ActionButtonColorNormal);
    // Hiring leaves the unit at level 0, so the next price is that of level 1.
    EXPECT_EQ(Price(panel).count, items->GetUnitLevelItem(1)->cost.cost);
    // The locked case's texts.
    SetRank(1);
    store->HireTroop(kOfficer, false);
    panel.Refresh();
    EXPECT_EQ(panel.UnlockedInfoText->text(), "Unlocks at Player Rank");
    EXPECT_EQ(panel.UnlockedRankText->text(), "2");
}

TEST_F(TroopsPanelTest, TruckModeSelectsUpgradesByTheTruckTableAndMaxesOut) {
    // Enough for the truck that needs 35 wins and too few for the one that needs 65.
    store->SetWins(Data::LocationType::LOCATION_1, 40);
    UnitsStatsComponentCtrl& panel = Panel(Type::TRUCK);
    ASSERT_EQ(panel._selectedItemId, kSupplyTruck) << "the truck the player drives";
    EXPECT_EQ(Label(panel), "UPGRADE");
    EXPECT_TRUE(ShownOf(panel.ActionButton));
    EXPECT_FALSE(Shown(panel.SelectButton));

    panel.SelectItem(kArmoredTruck);
    // Select and upgrade exclude each other: a truck that isn't being driven offers Select, and
    // the upgrade appears once it is chosen.
    EXPECT_TRUE(Shown(panel.SelectButton)) << "another unlocked truck";
    EXPECT_FALSE(ShownOf(panel.ActionButton));
    EXPECT_FALSE(Shown(panel.ActionPanel));
    // No Refresh follows, so the handler has to update the panel itself as well as the store.
    panel.OnClickSelectButton();
    EXPECT_EQ(store->GetSelectedTruck(), kArmoredTruck);
    EXPECT_FALSE(Shown(panel.SelectButton));
    EXPECT_TRUE(ShownOf(panel.ActionButton));
    ASSERT_NE(Ui().MessageLogContainer.get(), nullptr);
    bool logged = false;
    // Looks through the log's lines for the message instead of expecting it at a fixed place.
    for (engine::GameObject* line : Ui().MessageLogContainer->children())
        if (auto* text = line->GetComponentInChildren<engine::Text>(true);
            text && text->text() == "Vehicle changed.")
            logged = true;
    EXPECT_TRUE(logged);

    panel.SelectItem(kCommandTruck);
    EXPECT_TRUE(Shown(panel.UnlockedInfoPanel)) << "65 wins needed";
    EXPECT_EQ(panel.UnlockedInfoText->text(), "Unlocks at Campaign");
    EXPECT_EQ(panel.UnlockedRankText->text(), "65");
    EXPECT_FALSE(panel.ActionButton->interactable());

    panel.SelectItem(kArmoredTruck);
    // One below the last level, so the panel prices level 19. The amount, 5100, is a truck price,
    // while the kind of resource agrees with the unit table's entry for that level.
    store->SetItemLevel(kArmoredTruck, 18);
    panel.Refresh();
    EXPECT_EQ(Price(panel).count, 5100);
    EXPECT_EQ(Price(panel).itemId, items->GetUnitLevelItem(19)->cost.costType);
    EXPECT_FALSE(Shown(panel.MaxedPanel));
    // At the last level there is nothing left to buy, so the maxed panel takes the place of the
    // price.
    store->SetItemLevel(kArmoredTruck, 19);
    panel.Refresh();
    EXPECT_TRUE(Shown(panel.MaxedPanel));
    EXPECT_FALSE(Shown(panel.ActionPanel));
}

TEST_F(TroopsPanelTest, BoosterModeUpgradesToLevelTenAndTheReinforcementHasNoAction) {
    UnitsStatsComponentCtrl& panel = Panel(Type::BOOSTERS, Layout::BOOSTERS);
    EXPECT_EQ(panel._selectedItemId, 106) << "the first button selects itself";
    // Level 9 is the last with something to buy: the panel prices level 10, and at 10 the action
    // panel goes away.
    store->SetBoosterLevel(106, 9);
    panel.Refresh();
    EXPECT_TRUE(Shown(panel.ActionPanel));
    EXPECT_FALSE(ShownOf(panel.DropCostItem));
    EXPECT_EQ(Price(panel).count, items->GetBooster2xProductionLevelItem(10)->cost.cost);
    store->SetBoosterLevel(106, 10);
    panel.Refresh();
    EXPECT_FALSE(Shown(panel.ActionPanel));
    // This one has a pack record, which supplies its name, but no upgrade to price.
    panel.SelectItem(658);
    EXPECT_EQ(panel.UnitNameText->text(), items->GetBoosterPackItem(658)->name);
    EXPECT_FALSE(Shown(panel.ActionPanel)) << "no booster levels to buy";
}

// ---- Paying ----

struct PayCase {
    const char* name;
    Type type;
    int id;
    // False makes the case a hire; true makes it an upgrade from the level below.
    bool hired;
    int level;
};

// Takes the price from the panel, clicks once and compares it with what left the balance, so a
// panel that shows one table and charges by another would fail, as would a double charge.
TEST_F(TroopsPanelTest, ThePriceShownIsThePricePaidOnceAndUpgradesCountTheQuestGoal) {
    store->SetWins(Data::LocationType::LOCATION_1, 40);
    // Together with the 40 wins this keeps locks and rank gates out of the way, leaving price and
    // payment to test.
    SetRank(10);
    const PayCase cases[] = {
        {"hire", Type::TROOP, kOfficer, false, 0},
        {"unit upgrade", Type::TROOP, kOfficer, true, 3},
        {"truck upgrade", Type::TRUCK, kSupplyTruck, true, 4},
        {"booster upgrade", Type::BOOSTERS, 107, true, 2},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's panel at once, before the next is built. The holder goes
        // with it, so the pointer has to be replaced before Panel uses it again.
        engine::DestroyImmediate(holder);
        holder = &engine::CreateUIObject("Holder", root.get());
        store->HireTroop(c.id, c.hired);
        // Boosters keep their level apart from units and trucks, so the setter here and the getter
        // at the end have to match the type.
        if (c.type == Type::BOOSTERS)
            store->SetBoosterLevel(c.id, c.level);
        else
            store->SetItemLevel(c.id, c.level);
        UnitsStatsComponentCtrl& panel =
            Panel(c.type, c.type == Type::BOOSTERS ? Layout::BOOSTERS : Layout::FULL);
        panel.SelectItem(c.id);
        // Taken before the click, after which the panel may already offer the next level at
        // another price.
        const ResourceItemOptions shown = Price(panel);
        const int before = Balance(shown.itemId);
        // The count carries over from case to case, so the check compares the change and not the
        // total.
        const int quest = Utils::GetQuestProgressValue(kUpgradeQuest);
        panel.OnClickActionButton();
        EXPECT_EQ(before - Balance(shown.itemId), shown.count);
        // Unit and truck upgrades count towards the goal; the hire and the booster don't. Over the
        // four cases the count therefore grows by 0, 1, 1 and 0.
        const bool upgrade = c.hired && c.type != Type::BOOSTERS;
        EXPECT_EQ(Utils::GetQuestProgressValue(kUpgradeQuest), quest + (upgrade ? 1 : 0));
        if (c.type == Type::BOOSTERS) {
            EXPECT_EQ(store->GetBoosterLevel(c.id), c.level + 1);
        } else if (c.hired) {
            EXPECT_EQ(store->GetItemLevel(c.id), c.level + 1);
        } else {
            EXPECT_TRUE(store->IsTroopHired(c.id));
        }
    }
}

TEST_F(TroopsPanelTest, ARefusedUpgradeChangesNothingAndCountsNoGoal) {
    // Ten coins fall short of the next level's price, and the click is still made: the button
    // isn't what stops the purchase.
    store->SetCoinCount(10);
    store->SetItemLevel(kRifleman, 3);
    UnitsStatsComponentCtrl& panel = Panel(Type::TROOP);
    panel.SelectItem(kRifleman);
    EXPECT_EQ(panel.CostItem->CountText->color(), engine::Theme::colors().danger) << "marked unaffordable";
    panel.OnClickActionButton();
    // Coins, level and goal are checked together because a refusal halfway would leave one of them
    // changed.
    EXPECT_EQ(store->coinCount(), 10);
    EXPECT_EQ(store->GetItemLevel(kRifleman), 3);
    EXPECT_EQ(Utils::GetQuestProgressValue(kUpgradeQuest), 0);
    auto* message = dynamic_cast<MessageWindowCtrl*>(Host().LatestWindow(UIController::MessageWindow));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText->text(), "Not enough Coins!");
}

TEST_F(TroopsPanelTest, NextAndPreviousStopAtTheEnds) {
    UnitsStatsComponentCtrl& panel = Panel(Type::TROOP);
    ASSERT_EQ(panel._selectedItemId, panel._ids.front());
    // Already on the first unit, so the step back has to leave the selection alone and not wrap
    // round to the last.
    panel.OnClickPreviousButton();
    EXPECT_EQ(panel._selectedItemId, panel._ids.front());
    panel.OnClickNextButton();
    EXPECT_EQ(panel._selectedItemId, panel._ids[1]);
    EXPECT_TRUE(Shown(dynamic_cast<UnitItemButtonCtrl*>(panel.DataList->GetItem(panel._ids[1]))->Selection));
    // Jumps to the last unit to try the other end, where the list must not wrap to the first.
    panel.SelectItem(panel._ids.back());
    panel.OnClickNextButton();
    EXPECT_EQ(panel._selectedItemId, panel._ids.back());
    EXPECT_EQ(std::count(panel._ids.begin(), panel._ids.end(), 68), 0) << "no gas mask among the troops";
}

// ---- The list items ----

TEST_F(TroopsPanelTest, AnItemButtonsTapClearsItsNewMarkAlsoWhenSelected) {
    // Stored before the panel is built, so the button finds the mark when it is first filled.
    store->SetData(UnitItemButtonCtrl::NewItemKey(kRifleman), true);
    UnitsStatsComponentCtrl& panel = Panel(Type::TROOP);
    auto* button = dynamic_cast<UnitItemButtonCtrl*>(panel.DataList->GetItem(kRifleman));
    ASSERT_NE(button, nullptr);
    // The tap below changes no selection, so the mark has to be cleared by the tap itself and not
    // as a result of selecting.
    ASSERT_EQ(panel._selectedItemId, kRifleman);
    EXPECT_TRUE(Shown(button->NewLabel));
    EXPECT_FALSE(Shown(button->NewIndicator)) << "the label, not the dot";
    button->OnClickThis();
    EXPECT_FALSE(store->GetDataBool(UnitItemButtonCtrl::NewItemKey(kRifleman), true));
    EXPECT_FALSE(Shown(button->NewLabel));
    // An unlocked unit not hired shows the dot.
    SetRank(2);
    store->HireTroop(kOfficer, false);
    auto* officer = dynamic_cast<UnitItemButtonCtrl*>(panel.DataList->GetItem(kOfficer));
    // The button was filled while the unit was still locked at the starting rank, so it needs a
    // refresh to see the new one.
    officer->Refresh();
    EXPECT_TRUE(Shown(officer->NewIndicator));
    EXPECT_FALSE(Shown(officer->LockImage));
}

TEST_F(TroopsPanelTest, PreviewPagesFollowTheirClosenessAndShowTheLock) {
    UnitsStatsComponentCtrl& panel = Panel(Type::TROOP);
    auto* locked = dynamic_cast<UnitPreviewItemCtrl*>(panel.UnitPreviewItemsDataList->GetItem(kOfficer));
    ASSERT_NE(locked, nullptr);
    // No rank has been set in this test, so the rank 2 unit is still locked. Its preview is also
    // drawn in grey.
    EXPECT_TRUE(Shown(locked->LockIcon));
    ASSERT_TRUE(locked->_armatureUI);
    const auto* grey = locked->_armatureUI->GetComponent<SceneItemPixelUIPrefabCtrl>();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->isGrayscale);
    auto* rifleman = dynamic_cast<UnitPreviewItemCtrl*>(panel.UnitPreviewItemsDataList->GetItem(kRifleman));
    EXPECT_FALSE(Shown(rifleman->LockIcon));
    auto* transition = rifleman->gameObject().GetComponent<UnitPreviewItemTransitionCtrl>();
    ASSERT_NE(transition, nullptr);
    auto* image = rifleman->gameObject().GetComponentInChildren<engine::RawImage>(true);
    ASSERT_NE(image, nullptr);
    // Selection begins between 0.97 and 0.98. The last value goes back to 0.5, so a page that
    // stayed selected after moving away would fail.
    for (const auto& [closeness, selected] : {std::pair{0.97f, false}, {0.98f, true}, {0.5f, false}}) {
        SCOPED_TRACE(closeness);
        // Called directly with a closeness, so the result doesn't depend on scrolling or on
        // frames.
        transition->OnTransition(*rifleman, closeness);
        EXPECT_EQ(rifleman->_isSelected, selected);
        // The image is tinted white on the selected page and black on the others.
        const engine::Color expected = selected ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
        EXPECT_EQ(image->color(), expected);
    }
    // Pages are numbered in their own order: the one of the third unit is page 2.
    EXPECT_EQ(panel.PageOf(panel._ids[2]), 2);
}

TEST_F(TroopsPanelTest, StatBarsShowLevelValuesAndHideWithoutAValue) {
    // Small fixtures on the shared records: a range of 1.25, and a booster of 10 to 20 seconds.
    const auto rifleman = items->GetSceneItemById(kRifleman);
    // Range and its maximum are made equal, so the level can't change the value. The bar shows
    // 1.25 as 12, which is ten times the range without the fraction.
    rifleman->attackRange = 1.25f;
    rifleman->attackRangeMax = 1.25f;
    const auto booster = items->GetBoosterPackItem(107);
    // At level 3 of 10 the duration is 10 + 3/10 of the 10 seconds between the ends, so 13. The
    // bar is filled to 13/20 = 0.65, and the next level's 14 seconds reach 14/20 = 0.7.
    booster->duration = 10;
    booster->durationMax = 20;
    store->SetBoosterLevel(107, 3);

    ConfigurationItemComponentCtrl& bar = ConfigurationItemComponentCtrl::Build(*holder, "Bar", "BAR", 760);
    // Widths are compared as shares of this one, so the test doesn't depend on the bar's layout.
    const float full = bar._barFullWidth;
    ASSERT_GT(full, 0);
    auto width = [](const engine::Ref<engine::GameObject>& filler) {
        return engine::RectTransform::Ensure(*filler).sizeDelta().x;
    };
    bar.SetData(kRifleman, Data::ItemStatType::RANGE);
    EXPECT_EQ(bar.ValueText->text(), "12");
    EXPECT_TRUE(bar.gameObject().activeSelf());
    bar.SetData(107, Data::ItemStatType::DURATION);
    EXPECT_EQ(bar.ValueText->text(), "13");
    EXPECT_NEAR(width(bar.ProgressFiller), 0.65f * full, 0.01f);
    EXPECT_NEAR(width(bar.ProgressFillerNextLevel), 0.7f * full, 0.01f);
    // The truck deals no damage: its damage bar hides; an id without a record hides it too.
    bar.SetData(kSupplyTruck, Data::ItemStatType::DAMAGE);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    // Filling the same bar with a stat that has a value must bring it back, since the previous
    // call hid it.
    bar.SetData(kRifleman, Data::ItemStatType::HEALTH);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    bar.SetData(99999, Data::ItemStatType::HEALTH);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

// ---- The windows ----

class TroopsWindowTest : public TroopsPanelTest {
protected:
    // Expects the window to have been asked for already. The template name tells the full window
    // from the mini one, which share a class.
    TroopsWindowCtrl* Troops(const char* templateName) {
        host.Frames(10);  // the panel is built after 0.1 s
        return Latest<TroopsWindowCtrl>(templateName);
    }
};

TEST_F(TroopsWindowTest, TheFullWindowOpensOnTheFirstUnitOrTruck) {
    Ui().ShowTroopsWindow("main_menu", TroopsWindowType::TROOPS);
    TroopsWindowCtrl* window = Troops(UIController::TroopsWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isMiniWindow);
    EXPECT_EQ(window->UnitsStatsComponent->_selectedItemId, kRifleman);
    EXPECT_EQ(window->UnitsStatsComponent->type, Type::TROOP);
    window->Close();
    // Lets the closed window go before the same template is shown again for the trucks.
    host.Frames(30);
    Ui().ShowTroopsWindow("main_menu", TroopsWindowType::TRUCK);
    // Looked up anew, because the old pointer belongs to the window that was closed.
    window = Troops(UIController::TroopsWindow);
    EXPECT_EQ(window->UnitsStatsComponent->type, Type::TRUCK);
    EXPECT_EQ(window->UnitsStatsComponent->_selectedItemId, kSupplyTruck);
}

TEST_F(TroopsWindowTest, HiringInTheMiniWindowClosesItAndUpgradingKeepsIt) {
    SetRank(2);
    store->HireTroop(kOfficer, false);
    // The mini window is opened for one given unit, so it has to start on that one and not on the
    // first of the list.
    Ui().ShowTroopsWindowMini(kOfficer);
    TroopsWindowCtrl* window = Troops(UIController::TroopsWindowMini);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMiniWindow);
    UnitsStatsComponentCtrl& panel = *window->UnitsStatsComponent;
    EXPECT_EQ(panel._selectedItemId, kOfficer);
    EXPECT_TRUE(Shown(panel._activedArmatureUIPrefab)) << "the large preview";
    panel.OnClickActionButton();
    EXPECT_TRUE(store->IsTroopHired(kOfficer));
    // The hire has done what this window was opened for, so it leaves by itself; further down, the
    // upgrade has to leave it open for more.
    EXPECT_TRUE(window->isClosing);

    host.Frames(30);
    Ui().ShowTroopsWindowMini(kOfficer);
    window = Troops(UIController::TroopsWindowMini);
    // The same button now upgrades, since the unit is hired: level 0 becomes 1.
    window->UnitsStatsComponent->OnClickActionButton();
    EXPECT_EQ(store->GetItemLevel(kOfficer), 1);
    EXPECT_FALSE(window->isClosing);
}

TEST_F(TroopsWindowTest, TheTruckWindowPricesByTheTruckTableAndPicksSkins) {
    store->SetWins(Data::LocationType::LOCATION_1, 40);
    // With level 2 owned, the click below buys level 3.
    store->SetItemLevel(kSupplyTruck, 2);
    Ui().ShowTruckWindow();
    host.Frames(10);
    TruckWindowCtrl* window = TruckWindowCtrl::instance.get();
    ASSERT_NE(window, nullptr);
    UnitsStatsComponentCtrl& panel = *window->UnitsStatsComponent;
    ASSERT_EQ(panel._selectedItemId, kSupplyTruck);
    const int coins = store->coinCount();
    panel.OnClickActionButton();
    EXPECT_EQ(coins - store->coinCount(), 300) << "the truck table's third level, as shown";

    store->isSkinColorsUnlocked = false;
    // With the colours locked, the list shrinks to the default one instead of becoming empty.
    EXPECT_EQ(TruckWindowCtrl::SkinEntries(), std::vector<Data::SkinColor>{Data::SkinColor::DEFAULT});
    store->isSkinColorsUnlocked = true;
    EXPECT_EQ(TruckWindowCtrl::SkinEntries(),
              (std::vector<Data::SkinColor>{Data::SkinColor::DEFAULT, Data::SkinColor::BLUE,
                                            Data::SkinColor::RED, Data::SkinColor::YELLOW}));
    // One pick has to reach both the store and the button's icon.
    window->OnSelectSkinColor(Data::SkinColor::RED);
    EXPECT_EQ(store->GetSelectedSkin(), Data::SkinColor::RED);
    EXPECT_EQ(window->SkinButtonIcon->color(), Ui().GetSkinColor(Data::SkinColor::RED));

    // A locked model is not driven; an unlocked one is, and the window leaves.
    window->OnSelectTruck(kCommandTruck);
    // Choosing a model only marks it; this click is what would start driving it. At 40 wins the
    // truck that needs 65 is refused, so both the stored truck and the window stay as they were.
    window->OnClickSelectButton();
    EXPECT_EQ(store->GetSelectedTruck(), kSupplyTruck);
    EXPECT_FALSE(window->isClosing);
    window->OnSelectTruck(kArmoredTruck);
    window->OnClickSelectButton();
    EXPECT_EQ(store->GetSelectedTruck(), kArmoredTruck);
    EXPECT_TRUE(window->isClosing);
}

}  // namespace
}  // namespace windows_test
