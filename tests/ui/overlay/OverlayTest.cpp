// The battle overlay and its unit buttons: the markers' arithmetic, the buttons' state table against the
// battle's wallets, the preparation fill on game time, taps and their analytics, the buttons the deck
// gives, the gas mask, the range circle, the target marker, the aiming modes, Escape and the finish
// control.

#include <memory>
#include <string>
#include <vector>

#include "../UiTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/MissionItemData.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/AdController.hpp"
#include "services/AnalyticsController.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/OverlayPlacement.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"

namespace ui_test {
namespace {

// The rifleman tests look this id up in the overlay and stop if no button comes back, so the deck
// that OverlayTest opens with has to hold it.
constexpr int kRifleman = 56;
constexpr int kGasMask = 68;
constexpr int kPillbox = 297;  // drag and drop, range from the front unit, costs 45 courage
// A cost type, not an item with a button: it is compared with cost.costType to make sure that
// filling the courage wallet is what makes the rifleman affordable.
constexpr int kCourage = 151;

TEST(OverlayPlacementTest, TrenchButtonScaleAndClamp) {
    struct Row {
        float x, scale;
    };
    // The samples fit 1 + x / 20, held between 0.75 and 1: -2 gives 0.9, -5 reaches the lower
    // limit, and -30 stays there. From 0 rightwards the button keeps its full size.
    for (const Row r : {Row{-30, 0.75f}, Row{-5, 0.75f}, Row{-2, 0.9f}, Row{0, 1}, Row{400, 1}})
        EXPECT_FLOAT_EQ(OverlayPlacement::TrenchButtonScale(r.x), r.scale) << "x " << r.x;
    // The limits are not symmetric: 15 on the left, but the full width passed in on the right, so
    // -40 becomes 15 and 2500 becomes 1920.
    EXPECT_FLOAT_EQ(OverlayPlacement::TrenchButtonX(-40, 1920), 15);
    EXPECT_FLOAT_EQ(OverlayPlacement::TrenchButtonX(600, 1920), 600);
    EXPECT_FLOAT_EQ(OverlayPlacement::TrenchButtonX(2500, 1920), 1920);
}

TEST(OverlayPlacementTest, RangeCircleDiametersUseTheWholeTenthOfTheWidth) {
    // 645 div 10 is 64: 1 x 64 x 2.25 = 144, one and a half times that in a tutorial.
    EXPECT_FLOAT_EQ(OverlayPlacement::DragRangeDiameter(1, false, 645), 144);
    EXPECT_FLOAT_EQ(OverlayPlacement::DragRangeDiameter(1, true, 645), 216);
    // The radius multiplies the tenth only after that has been cut to a whole number: 3000 div 10
    // is 300, and 2.5 x 300 x 2.25 is 1687.5.
    EXPECT_FLOAT_EQ(OverlayPlacement::DragRangeDiameter(2.5f, false, 3000), 2.5f * 300 * 2.25f);
    // Artillery uses a factor of 2 where the drag range uses 2.25: 3 x 64 x 2 = 384.
    EXPECT_FLOAT_EQ(OverlayPlacement::ArtilleryRangeDiameter(3, 645), 384);
    // A width below 10 has a whole tenth of 0, so the circle shrinks to nothing whatever the
    // radius.
    EXPECT_FLOAT_EQ(OverlayPlacement::DragRangeDiameter(1, false, 9), 0);
}

// The second argument is the ground line. The band runs from that line down to 0.5 below it, so
// with a line at -1 each result lies between -1.5 and -1.
TEST(OverlayPlacementTest, TargetStaysOnTheGroundBand) {
    EXPECT_FLOAT_EQ(OverlayPlacement::ClampTargetY(2.0f, -1.0f), -1.0f);   // above: on the line
    EXPECT_FLOAT_EQ(OverlayPlacement::ClampTargetY(-1.2f, -1.0f), -1.2f);  // inside the band
    EXPECT_FLOAT_EQ(OverlayPlacement::ClampTargetY(-3.0f, -1.0f), -1.5f);  // far below: 0.5 below
    EXPECT_EQ(OverlayPlacement::TargetTint(true), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(OverlayPlacement::TargetTint(false), engine::Color(1, 0, 0, 1));
}

class OverlayCameraTest : public UiTest {};

TEST_F(OverlayCameraTest, ProjectionAndWidthFollowTheCamera) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 1.8f;
    cameraObject.transform().SetPosition({0, 0, -10});
    host.Frame();
    // 2 x 1.8 x 16/9 = 6.4 world units across 1920 canvas units: 300 a world unit.
    EXPECT_EQ(OverlayPlacement::TargetWidth(&camera, 1920), 3000);
    // Without a camera the canvas width comes back unchanged. The 3000 above is ten world units at
    // 300 each, so the two cases answer with different measures.
    EXPECT_EQ(OverlayPlacement::TargetWidth(nullptr, 1920), 1920);

    engine::GameObject& layerObject = engine::CreateUIObject("Layer", root.get());
    engine::RectTransform& layer = engine::RectTransform::Ensure(layerObject);
    layer.StretchToParent();
    // With the pivot in the lower left corner, local coordinates count from that corner. The world
    // origin, which the camera looks at, then reads as half of 1920 x 1080; a centred pivot would
    // give 0, 0.
    layer.SetPivot({0, 0});
    host.Frame();
    engine::Vector2 local;
    ASSERT_TRUE(OverlayPlacement::WorldToLayer(&camera, layer, {0, 0, 0}, local));
    EXPECT_NEAR(local.x, 960, 0.5f);
    EXPECT_NEAR(local.y, 540, 0.5f);
    ASSERT_TRUE(OverlayPlacement::WorldToLayer(&camera, layer, {1, -0.5f, 0}, local));
    // One world unit to the right adds 300 to 960, and half a unit down takes 150 from 540.
    EXPECT_NEAR(local.x, 1260, 0.5f);
    EXPECT_NEAR(local.y, 390, 0.5f);
    // The return value tells whether a point was worked out, so a caller has to check it before
    // using the output argument.
    EXPECT_FALSE(OverlayPlacement::WorldToLayer(nullptr, layer, {0, 0, 0}, local));
}

// Decide takes plain flags and returns the whole state, so the rules can be checked without a
// scene or a window. A button is active only if it is affordable, not preparing and not maxed;
// being armed counts only for an active drag-and-drop unit.
TEST(ItemButtonStateTest, DecideTable) {
    using S = ItemButtonCtrl::State;
    struct Row {
        bool affordable, preparing, maxed, dragAndDrop, armed;
        // The four flags are, in order: active, drag panel shown, pressed, maxed. The drag panel
        // and the pressed look appear only together with active, which is why an armed unit that
        // cannot be paid for has all four false.
        S expected;
    };
    const Row rows[] = {
        {true, false, false, false, false, {true, false, false, false}},
        {false, false, false, false, false, {false, false, false, false}},
        {true, true, false, false, false, {false, false, false, false}},
        {true, false, true, false, false, {false, false, false, true}},  // maxed although affordable
        {false, false, true, false, false, {false, false, false, true}},
        {true, false, false, true, false, {true, true, false, false}},    // drag unit, not armed: unpressed
        {true, false, false, true, true, {true, true, true, false}},      // armed: pressed
        {false, false, false, true, true, {false, false, false, false}},  // armed but unaffordable
        {true, true, false, true, true, {false, false, false, false}},    // armed while preparing
    };
    for (const Row& r : rows) {
        const S s = ItemButtonCtrl::Decide(r.affordable, r.preparing, r.maxed, r.dragAndDrop, r.armed);
        EXPECT_TRUE(s == r.expected) << "affordable " << r.affordable << " preparing " << r.preparing
                                     << " maxed " << r.maxed << " drag " << r.dragAndDrop << " armed "
                                     << r.armed;
    }
}

// Records the analytics events.
class RecordingAnalytics : public AnalyticsController {
public:
    std::vector<std::string> events;
    // The name is copied into a string because a string_view does not own its characters, and the
    // events are compared after the call has returned.
    void Track(std::string_view eventName) override { events.emplace_back(eventName); }
};

// Gives each test a catalogue, a store and a scene with a running war. The tests change the
// scene's wallets and flags directly and then call RefreshItemButtons, since a button does not
// follow such a change until it is refreshed.
class OverlayTest : public CatalogueUiTest {
protected:
    void SetUp() override {
        CatalogueUiTest::SetUp();
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
        // RefreshItemButtons does nothing before the war has started, so without this flag the
        // buttons would keep the inactive look they open with.
        scene->warStarted = true;
        scene->currentMission = 4;
    }
    // The environment and the time scale are global and outlive a test. Some tests end with the
    // time scale at 0 or another environment set, and without this reset the next test would start
    // with a frozen clock.
    void TearDown() override {
        Config::ResetToDefaults();
        engine::Time::SetTimeScale(1);
        CatalogueUiTest::TearDown();
    }
    // The check is an EXPECT because Google Test's ASSERT macros return without a value and so do
    // not compile in a function that returns a reference.
    GameOverlayWindowCtrl& Open() {
        Ui().ShowGameOverlayWindow();
        GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // An empty slot is listed as -2, so it shows up as a mismatch instead of being skipped. The
    // value also differs from the -1 that stands for no armed unit.
    std::vector<int> ButtonIds(const GameOverlayWindowCtrl& overlay) {
        std::vector<int> ids;
        for (const auto& b : overlay._itemButtons)
            ids.push_back(b ? b->itemId : -2);
        return ids;
    }
    static float Alpha(const ItemButtonCtrl& b) { return b.Group->alpha; }
    // The body's vertical offset is 0 for a raised button and -8 for a lowered one. Both an
    // inactive button and an armed one are lowered, so the offset alone does not tell them apart;
    // isActive does.
    static float BodyY(const ItemButtonCtrl& b) {
        return engine::RectTransform::Ensure(*b.Container).anchoredPosition().y;
    }

    SceneController* scene = nullptr;
};

TEST_F(OverlayTest, DeckGivesItsButtonsThenTheGasMask) {
    std::vector<int> deck = store->GetDeck();
    ASSERT_FALSE(deck.empty());
    // The mark has to be in the store before the overlay opens, because opening is what clears it.
    store->SetData("is_new_item_" + std::to_string(deck[0]), 1);
    GameOverlayWindowCtrl& overlay = Open();
    std::vector<int> expected = deck;
    expected.push_back(kGasMask);
    EXPECT_EQ(ButtonIds(overlay), expected);
    ASSERT_TRUE(overlay.buttonMask);
    EXPECT_EQ(overlay.buttonMask->itemId, kGasMask);
    EXPECT_EQ(overlay.GetItemButton(deck[0]), overlay._itemButtons[0].get());
    EXPECT_EQ(overlay.GetItemButton(12345), nullptr);
    // The default of -1 separates a mark that was cleared to 0 from one that is not stored at all.
    EXPECT_EQ(store->GetDataInt("is_new_item_" + std::to_string(deck[0]), -1), 0);

    // Reopening for the next battle rebuilds the row, and an empty deck leaves the mask alone.
    for (int id : deck)
        store->RemoveFromDeck(id);
    // The window is closed and given a frame before it is opened again, so that the second opening
    // reads the changed deck and builds its row from it.
    overlay.Close();
    host.Frame();
    GameOverlayWindowCtrl& again = Open();
    host.Frame();
    EXPECT_EQ(ButtonIds(again), std::vector<int>{kGasMask});
    EXPECT_EQ(again.BottomContainer->childCount(), 1);
}

TEST_F(OverlayTest, ButtonFollowsTheWalletAndTheFill) {
    GameOverlayWindowCtrl& overlay = Open();
    ItemButtonCtrl* rifleman = overlay.GetItemButton(kRifleman);
    ASSERT_NE(rifleman, nullptr);
    ASSERT_TRUE(rifleman->_itemData);
    // The price comes from the catalogue record, so the test holds when the unit's cost is
    // changed; only the cost type is fixed, by the next check.
    const int price = rifleman->_itemData->cost.cost;
    ASSERT_EQ(rifleman->_itemData->cost.costType, kCourage);
    EXPECT_EQ(rifleman->PriceText->text(), std::to_string(price));
    EXPECT_EQ(rifleman->PriceText->color(), UIController::couragePointsColor);
    // Inactive until the first refresh.
    EXPECT_FALSE(rifleman->isActive);
    EXPECT_FLOAT_EQ(Alpha(*rifleman), 0.5f);
    EXPECT_FLOAT_EQ(BodyY(*rifleman), -8);

    // One point short and then the exact price pin the boundary: a wallet equal to the price is
    // enough.
    scene->SetCurrentCouragePoints(price - 1);
    overlay.RefreshItemButtons();
    EXPECT_FALSE(rifleman->isActive);
    scene->SetCurrentCouragePoints(price);
    overlay.RefreshItemButtons();
    EXPECT_TRUE(rifleman->isActive);
    EXPECT_FLOAT_EQ(Alpha(*rifleman), 1);
    EXPECT_FLOAT_EQ(BodyY(*rifleman), 0);
    EXPECT_EQ(rifleman->BGColorPanel->color(), rifleman->activeColor);
    EXPECT_FALSE(rifleman->MaxLabel->activeSelf());

    // The fill after a drop: inactive in the filling colour; a paused battle holds it; it ends after
    // prepareTime seconds of game time and the next refresh makes the button active again.
    const float prepare = rifleman->_itemData->prepareTime;
    // The fill has to outlast the single frame that runs before its level is read. If it were
    // already complete, the paused part below would prove nothing.
    ASSERT_GT(prepare, 0.2f);
    rifleman->StartProgressForPrepare();
    overlay.RefreshItemButtons();
    EXPECT_FALSE(rifleman->isActive);
    EXPECT_EQ(rifleman->BGColorPanel->color(), rifleman->fillingColor);
    host.Frame();
    const float early = rifleman->ProgressFiller->fillAmount();
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i)
        host.Frame();
    EXPECT_FLOAT_EQ(rifleman->ProgressFiller->fillAmount(), early);
    EXPECT_TRUE(rifleman->_progressStarted);
    engine::Time::SetTimeScale(1);
    // The frames the fill needs at 60 a second, plus three spare for rounding: a prepareTime of 2
    // would give 123. The 30 paused frames are not subtracted, because they did not move the fill.
    const int frames = static_cast<int>(prepare * 60) + 3;
    for (int i = 0; i < frames; ++i)
        host.Frame();
    EXPECT_FALSE(rifleman->_progressStarted);
    EXPECT_FLOAT_EQ(rifleman->ProgressFiller->fillAmount(), 1);
    EXPECT_FALSE(rifleman->isActive);  // until the next refresh
    overlay.RefreshItemButtons();
    EXPECT_TRUE(rifleman->isActive);
}

TEST_F(OverlayTest, ZeroPrepareTimeEndsInTheNextFrameAndTapsDuringAFillAreIgnored) {
    GameOverlayWindowCtrl& overlay = Open();
    ItemButtonCtrl* rifleman = overlay.GetItemButton(kRifleman);
    ASSERT_NE(rifleman, nullptr);
    auto& analytics = engine::GameObject::Create("Analytics").AddComponent<RecordingAnalytics>();
    scene->SetCurrentCouragePoints(500);
    overlay.RefreshItemButtons();
    ASSERT_TRUE(rifleman->isActive);

    rifleman->StartProgressForPrepare();
    // The button was active just before the fill began and no refresh has run since, so the tap is
    // turned away because of the fill itself.
    rifleman->OnClickThis();  // during the fill: nothing, not even the event
    EXPECT_TRUE(analytics.events.empty());

    // The record is held through a shared pointer, and writing to it would change it for every
    // other holder. The button gets its own copy before prepareTime is set to 0.
    rifleman->_itemData = std::make_shared<Data::SceneItemData>(*rifleman->_itemData);
    rifleman->_itemData->prepareTime = 0;
    // Starting again while the first fill is still running takes up the new time, so one frame is
    // enough to end it.
    rifleman->StartProgressForPrepare();
    host.Frame();
    EXPECT_FALSE(rifleman->_progressStarted);

    // A tap on an active button sends the record's event whatever the battle makes of it.
    overlay.RefreshItemButtons();
    rifleman->OnClickThis();
    ASSERT_FALSE(rifleman->_itemData->analyticsEventName.empty());
    // Exactly one event is expected: the tap during the fill left nothing behind to be sent later.
    EXPECT_EQ(analytics.events, std::vector<std::string>{rifleman->_itemData->analyticsEventName});
    // An inactive button takes no tap.
    rifleman->ChangeState(false);
    rifleman->OnClickThis();
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(OverlayTest, TapAtTheMaximumCountSaysSoAndPaysNothing) {
    GameOverlayWindowCtrl& overlay = Open();
    // Both wallets are filled so that neither unit can be refused for its price, and so that an
    // unwanted payment would show in the balances checked below.
    scene->SetCurrentCouragePoints(500);
    scene->SetCurrentRagePoints(500);
    const auto logLines = [&] {
        std::vector<std::string> lines;
        // Lines already marked for destruction can still be children of the container, so they are
        // left out of the count.
        for (engine::GameObject* line : Ui().MessageLogContainer->children())
            if (!line->isPendingDestroy())
                lines.push_back(line->GetComponent<MessageLogItemCtrl>()->Text->text());
        return lines;
    };
    // A button unit and a drag-and-drop one, each with none allowed on the field: both are drawn
    // maxed and inactive, and a tap on either reaches the battle, which refuses it with the message.
    ItemButtonCtrl* dragged = nullptr;
    // The loop does not stop at the first match, so with several drag-and-drop units the last in
    // the row is taken. The test does not depend on which one it is.
    for (const auto& b : overlay._itemButtons)
        if (b && b->_itemData && b->_itemData->dragAndDrop) dragged = b.get();
    ASSERT_NE(dragged, nullptr);
    ItemButtonCtrl* rifleman = overlay.GetItemButton(kRifleman);
    ASSERT_NE(rifleman, nullptr);
    // With a limit of 0 the unit is at its maximum while none stands on the field, so nothing has
    // to be placed first.
    items->maxCounts.Set(kRifleman, 0);
    items->maxCounts.Set(dragged->itemId, 0);
    overlay.RefreshItemButtons();
    for (ItemButtonCtrl* button : {rifleman, dragged}) {
        EXPECT_FALSE(button->isActive);
        EXPECT_TRUE(button->MaxLabel->activeSelf());
        button->OnClickThis();
    }
    // Two equal messages stay two lines, one for each tap; the log does not merge them.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Reached maximum!", "Reached maximum!"}));
    EXPECT_EQ(scene->currentCouragePoints(), 500);
    EXPECT_EQ(scene->currentRagePoints(), 500);
    EXPECT_EQ(scene->_readyDropUnit, -1);  // not armed
    // An inactive button for any other reason still takes no tap.
    items->maxCounts.Remove(kRifleman);
    scene->SetCurrentCouragePoints(0);
    overlay.RefreshItemButtons();
    rifleman->OnClickThis();
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(OverlayTest, TrenchButtonsOnePerTrenchHoldTheirTimeThenSendTheUnitsOn) {
    GameOverlayWindowCtrl& overlay = Open();
    // A stage whose mission holds trench 1 for 3 seconds.
    auto& stage = engine::GameObject::Create("Stage").AddComponent<StageItemBaseCtrl>();
    auto mission = std::make_shared<Data::MissionItemData>();
    // The array is optional and has to be created before it can be filled. Its index is the trench
    // and its value the seconds to hold, with 0 for no hold.
    mission->holdingTrenches.emplace();
    mission->holdingTrenches->fill(0);
    (*mission->holdingTrenches)[1] = 3;
    stage.SetMissionData(mission);
    // One flag for each trench, matching the hold times. The button sets its flag when the count
    // reaches 0, and a later button for that trench reads it to skip the hold.
    stage.finishedHoldingTrenches.emplace();
    stage.finishedHoldingTrenches->fill(false);
    scene->stage = &stage;

    // Only a run-and-hit unit brings a button, and a trench has one at most.
    Ui().OnUnitReachedTrench(0, false);
    EXPECT_EQ(overlay.GetTrenchActionButton(0), nullptr);
    Ui().OnUnitReachedTrench(0, true);
    TrenchActionButtonCtrl* first = overlay.GetTrenchActionButton(0);
    ASSERT_NE(first, nullptr);
    overlay.ShowTrenchActionButton(0);
    EXPECT_EQ(overlay.GetTrenchActionButton(0), first);
    // Trench 0 has a hold time of 0, so its button is ready at once and shows the icon instead of
    // a timer.
    EXPECT_FALSE(first->isHolding);
    EXPECT_TRUE(first->Icon->activeSelf());

    overlay.ShowTrenchActionButton(1);
    TrenchActionButtonCtrl* held = overlay.GetTrenchActionButton(1);
    ASSERT_NE(held, nullptr);
    // The raw pointer says nothing about whether the button still exists. This reference turns
    // false once the object is destroyed, which is what the check after the tap relies on.
    const engine::Ref<TrenchActionButtonCtrl> heldRef(held);
    EXPECT_TRUE(held->isHolding);
    EXPECT_FALSE(held->Icon->activeSelf());
    EXPECT_EQ(held->TimerText->text(), "3");
    held->OnClickThis();  // ignored while holding
    EXPECT_EQ(overlay.GetTrenchActionButton(1), held);
    host.RunFor(1.05f);
    EXPECT_EQ(held->TimerText->text(), "2");
    engine::Time::SetTimeScale(0);  // a paused battle holds the count
    host.RunFor(2);
    EXPECT_EQ(held->TimerText->text(), "2");
    engine::Time::SetTimeScale(1);
    // Together with the 1.05 seconds before the pause this makes 3.1 seconds of game time, just
    // past the 3 of the hold. The 2 paused seconds add nothing.
    host.RunFor(2.05f);
    EXPECT_EQ(held->TimerText->text(), "0");
    EXPECT_FALSE(held->isHolding);
    EXPECT_TRUE(held->Icon->activeSelf());
    EXPECT_TRUE((*stage.finishedHoldingTrenches)[1]);
    held->OnClickThis();
    // The overlay forgets the button at once, while the object itself goes by the next frame. The
    // frame that follows is therefore needed before the reference is checked.
    EXPECT_EQ(overlay.GetTrenchActionButton(1), nullptr);
    host.Frame();
    EXPECT_FALSE(heldRef);
    // Served once, the hold does not come back for the trench's next button.
    overlay.ShowTrenchActionButton(1);
    EXPECT_FALSE(overlay.GetTrenchActionButton(1)->isHolding);

    // The hold label shows from an inner scale of 0.9 up; a new battle clears the buttons.
    first->SetInnerScale(0.85f);
    EXPECT_FALSE(first->HoldLabel->activeSelf());
    first->SetInnerScale(0.9f);
    EXPECT_TRUE(first->HoldLabel->activeSelf());
    overlay.OnMissionLoaded();
    EXPECT_EQ(overlay.GetTrenchActionButton(0), nullptr);
    EXPECT_EQ(overlay.GetTrenchActionButton(1), nullptr);
    scene->stage.reset();
}

TEST_F(OverlayTest, ArmedDragUnitIsPressedAndRaisesStartDragOnEveryRefresh) {
    GameOverlayWindowCtrl& overlay = Open();
    // A new player's deck holds a drag-and-drop weapon (the grenade).
    ItemButtonCtrl* dragged = nullptr;
    for (const auto& b : overlay._itemButtons)
        if (b && b->_itemData && b->_itemData->dragAndDrop) dragged = b.get();
    ASSERT_NE(dragged, nullptr);
    int starts = 0;
    dragged->OnStartDrag.Add([&] { ++starts; });
    EXPECT_TRUE(dragged->DragNDropPanel->activeSelf());
    scene->SetCurrentCouragePoints(500);
    scene->SetCurrentRagePoints(500);
    // The armed unit is set directly, past the battle's own price checks, so this test covers only
    // how the overlay draws it.
    scene->_readyDropUnit = dragged->itemId;
    overlay.RefreshItemButtons();
    overlay.RefreshItemButtons();
    EXPECT_TRUE(dragged->isActive);
    EXPECT_FLOAT_EQ(BodyY(*dragged), -8);
    // The event comes with each refresh while the unit is armed, not once on arming, so a handler
    // has to cope with repeated calls.
    EXPECT_EQ(starts, 2);
    scene->_readyDropUnit = -1;
    overlay.RefreshItemButtons();
    EXPECT_FLOAT_EQ(BodyY(*dragged), 0);
    EXPECT_EQ(starts, 2);
}

TEST_F(OverlayTest, GasMaskShowsDuringAGasAttackWhileTheMasksAreOff) {
    GameOverlayWindowCtrl& overlay = Open();
    ASSERT_TRUE(overlay.buttonMask);
    struct Row {
        bool gasEnemy, gasUser, masked, shown;
    };
    // The mask shows when either side's gas attack is on and the user's masks are off. The last
    // row has an attack with the masks on, which hides it again.
    for (const Row r : {Row{false, false, false, false}, Row{true, false, false, true},
                        Row{false, true, false, true}, Row{true, false, true, false}}) {
        scene->isGasAttackEnemy = r.gasEnemy;
        scene->isGasAttackUser = r.gasUser;
        scene->isMaskActivatedUser = r.masked;
        overlay.RefreshItemButtons();
        EXPECT_EQ(overlay.buttonMask->gameObject().activeSelf(), r.shown)
            << r.gasEnemy << r.gasUser << r.masked;
    }
    // Before the war starts nothing is refreshed.
    scene->warStarted = false;
    scene->isGasAttackEnemy = false;
    overlay.RefreshItemButtons();
    EXPECT_FALSE(overlay.buttonMask->gameObject().activeSelf());
}

TEST_F(OverlayTest, RangeCircleTargetMarkerAndAimingModes) {
    GameOverlayWindowCtrl& overlay = Open();
    host.Frame();
    // This call goes straight to the overlay, which draws the circle without looking at the
    // wallet. The price check belongs to the scene's method of the same name.
    overlay.ReadyDragAndDropUnit(kPillbox);
    ASSERT_TRUE(overlay.RangeCircle->activeSelf());
    // The result is empty for an item without a drag range, such as the rifleman below, and then
    // no circle is shown. The width of 1920 has to match the canvas for the sizes to agree.
    const auto d = GameOverlayWindowCtrl::DragRangeDiameterFor(kPillbox, 1920);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(engine::RectTransform::Ensure(*overlay.RangeCircle).sizeDelta(), engine::Vector2(*d, *d));
    overlay.ReadyDragAndDropUnit(-1);
    EXPECT_FALSE(overlay.RangeCircle->activeSelf());
    overlay.ReadyDragAndDropUnit(kRifleman);  // no drag range
    EXPECT_FALSE(overlay.RangeCircle->activeSelf());

    overlay.ShowTargetItem(true, {1, 2, 0}, false);
    EXPECT_TRUE(overlay.TargetItem->activeSelf());
    EXPECT_EQ(overlay.TargetItemImage->color(), engine::Color(1, 0, 0, 1));
    overlay.ShowTargetItem(true, {1, 2, 0}, true);
    EXPECT_EQ(overlay.TargetItemImage->color(), engine::Color(0, 1, 0, 1));

    // The mode is entered with the marker still showing from the lines above, so leaving it has to
    // hide the marker as well as the circle.
    overlay.OnArtilleryMode();
    EXPECT_FALSE(overlay.BottomContainer->activeSelf());
    EXPECT_TRUE(overlay.RangeCircle->activeSelf());
    EXPECT_TRUE(overlay.SpecialItemModeExitButton->activeSelf());
    overlay.OnExitArtilleryMode();
    EXPECT_TRUE(overlay.BottomContainer->activeSelf());
    EXPECT_FALSE(overlay.RangeCircle->activeSelf());
    EXPECT_FALSE(overlay.TargetItem->activeSelf());
    overlay.OnAircraftMode();
    overlay.ShowTargetItem(true, {1, 2, 0}, true);
    EXPECT_FALSE(overlay.BottomContainer->activeSelf());
    overlay.OnExitAircraftMode();
    EXPECT_TRUE(overlay.BottomContainer->activeSelf());
    EXPECT_FALSE(overlay.TargetItem->activeSelf());
    EXPECT_FALSE(overlay.SpecialItemModeExitButton->activeSelf());
}

TEST_F(OverlayTest, TheBattlesDragShowsTheRangeCircleAndTheMarkerUntilRelease) {
    GameOverlayWindowCtrl& overlay = Open();
    host.Frame();
    // Unaffordable: nothing is armed and no circle shows.
    scene->SetCurrentCouragePoints(0);
    scene->ReadyDragAndDropUnit(kPillbox);
    EXPECT_FALSE(overlay.RangeCircle->activeSelf());
    scene->SetCurrentCouragePoints(500);
    scene->SetCurrentRagePoints(500);
    overlay.RefreshItemButtons();
    ItemButtonCtrl* grenade = overlay.GetItemButton(195);
    ASSERT_NE(grenade, nullptr);
    grenade->OnClickThis();
    EXPECT_TRUE(overlay.RangeCircle->activeSelf()) << "grenade";
    host.Frames(3);
    EXPECT_TRUE(overlay.RangeCircle->activeSelf()) << "grenade later";
    // The pillbox is armed while the grenade still is, without a release in between, and the
    // circle has to stay visible through the change.
    scene->ReadyDragAndDropUnit(kPillbox);
    EXPECT_TRUE(overlay.RangeCircle->activeSelf());
    scene->OnUpdateDragAndDrop({3, 5, 0});  // far above the ground: refused
    EXPECT_TRUE(overlay.TargetItem->activeSelf());
    EXPECT_EQ(overlay.TargetItemImage->color(), OverlayPlacement::TargetTint(false));
    EXPECT_FLOAT_EQ(overlay._targetItemTargettedPosition.y, 0);  // kept on the ground band
    // Releasing over a refused spot still ends the drag: marker and circle go and the unit is
    // disarmed, so a new tap is needed to try again.
    scene->OnStopDragAndDrop({3, 5, 0});
    EXPECT_FALSE(overlay.TargetItem->activeSelf());
    EXPECT_FALSE(overlay.RangeCircle->activeSelf());
    EXPECT_EQ(scene->_readyDropUnit, -1);
    EXPECT_EQ(scene->currentCouragePoints(), 500);  // nothing placed, nothing paid
}

TEST_F(OverlayTest, EscapeOpensThePauseWindowOnlyWhileTheWarRunsUnpaused) {
    Open();
    host.Frame();
    struct Row {
        bool war, paused, opens;
    };
    // The row that opens the window comes last. A pause window left by an earlier row would still
    // be found by LatestWindow and spoil the rows that expect none.
    for (const Row r : {Row{true, true, false}, Row{false, false, false}, Row{true, false, true}}) {
        scene->warStarted = r.war;
        scene->isPaused = r.paused;
        engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::Key::Escape));
        host.Frame();
        // The key is released before the next row, so that the following KeyDown counts as a new
        // press and not as a key still held.
        engine::Input::Enqueue(engine::InputEvent::KeyUp(engine::Key::Escape));
        host.Frame();
        EXPECT_EQ(Host().LatestWindow(UIController::PauseWindow) != nullptr, r.opens)
            << "war " << r.war << " paused " << r.paused;
    }
}

TEST_F(OverlayTest, EscapeInAVersusMatchAsksToLeaveInsteadOfPausing) {
    // The mode is set before the overlay opens, so the pause button is already hidden when the
    // window first shows.
    scene->isOnMultiplayerMode = true;
    GameOverlayWindowCtrl& overlay = Open();
    EXPECT_FALSE(overlay.PauseButton->activeSelf());
    host.Frame();
    engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::Key::Escape));
    host.Frame();
    engine::Input::Enqueue(engine::InputEvent::KeyUp(engine::Key::Escape));
    host.Frame();
    EXPECT_EQ(Host().LatestWindow(UIController::PauseWindow), nullptr);
    EXPECT_NE(Host().LatestWindow(UIController::AlertWindow), nullptr);
}

TEST_F(OverlayTest, FinishControlOnlyInADevelopmentBuild) {
    // The environment is set before each opening, and the window is closed in between, so each
    // check sees a control set up for its own environment.
    Config::env = Data::ENVIRONMENT::PRODUCTION;
    GameOverlayWindowCtrl& overlay = Open();
    EXPECT_FALSE(overlay.FinishButton->activeSelf());
    overlay.Close();
    host.Frame();
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    EXPECT_TRUE(Open().FinishButton->activeSelf());
}

TEST_F(OverlayTest, CourageOfferPaysOnceThenCoolsDownForTenSeconds) {
    // Development builds show the simulated advertisement window; its finish button pays.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    GameOverlayWindowCtrl& overlay = Open();
    scene->SetCurrentCouragePoints(990);
    overlay.OnCLickCouragePointsByRewardedAdButton();
    EXPECT_TRUE(overlay._couragePointsByRewardedAdPending);
    EXPECT_EQ(scene->currentCouragePoints(), 990);  // nothing before the reward

    // The reward handler is called directly in place of finishing the advertisement window, which
    // keeps the test to the overlay's part: pay, clear the pending flag, start the cool-down.
    overlay._OnCouragePointsByRewardedAd();
    ASSERT_GT(items->courageRewardedAdRewardCount, 0);
    EXPECT_EQ(scene->currentCouragePoints(), 990 + items->courageRewardedAdRewardCount);  // no cap
    EXPECT_FALSE(overlay._couragePointsByRewardedAdPending);
    EXPECT_TRUE(overlay._couragePointsByRewardedAdProgressStarted);

    // During the cool-down a tap asks for nothing, even with the battle paused (real time runs on).
    engine::Time::SetTimeScale(0);
    host.Frame();
    overlay.OnCLickCouragePointsByRewardedAdButton();
    EXPECT_FALSE(overlay._couragePointsByRewardedAdPending);
    for (int i = 0; i < 5 * 60; ++i)
        host.Frame();
    // 300 frames at 60 a second are 5 of the 10 seconds. The one frame run before the tap adds
    // less than 0.002, well inside the tolerance.
    EXPECT_NEAR(overlay.CouragePointsAdFiller->fillAmount(), 0.5f, 0.02f);
    // With the frames before, this makes 603 in all, or 10.05 seconds, so the cool-down is over
    // although the time scale is still 0.
    for (int i = 0; i < 5 * 60 + 2; ++i)
        host.Frame();
    EXPECT_FALSE(overlay._couragePointsByRewardedAdProgressStarted);
    overlay.OnCLickCouragePointsByRewardedAdButton();
    EXPECT_TRUE(overlay._couragePointsByRewardedAdPending);
}

}  // namespace
}  // namespace ui_test
