// The resource, reward, gift and booster tiles, the tooltip bubble, the info toggle and the progress
// bar's label, on the shipped catalogue.

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UiTestSupport.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/InfoComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/RewardItemCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"

namespace {

// Builds interface widgets, most of them from their templates, feeds them data and reads back what
// they show: texts, colours, sprites and which child objects are active. Most tests create a
// widget under the shared root, call SetData and check its fields at once. Those that involve a
// countdown, a delay or a tap also advance the host. Pictures are found by name among the
// interface's sprites, and a locked tile answers through the interface's message log, so both are
// shared state that the fixture prepares or reads.
class TilesTest : public ui_test::CatalogueUiTest {
protected:
    void SetUp() override {
        CatalogueUiTest::SetUp();
        // Named sprites stand in for the interface's pictures.
        for (const char* name : {"booster_shield_icon", "crate_booster_icon", "coin_icon", "fuel_icon"}) {
            // A name without a texture is enough, because the tests compare sprite names.
            // rage_points_icon is not in this list, so item 152 has to get its picture from
            // elsewhere.
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            Ui().sprites.push_back(sprite);
        }
    }

    // T has to be a component that GetComponent finds on the template's root object. The null
    // check is an EXPECT because googletest's fatal assertions work only in functions that return
    // void.
    template <class T>
    T& Make(const char* templateName) {
        engine::GameObject* object = engine::Instantiate(templateName, root.get(), true);
        EXPECT_NE(object, nullptr) << templateName;
        return *object->GetComponent<T>();
    }
    // Returns the texts in child order. An object marked for destruction can still be among the
    // children, so such lines are left out and the result holds just the lines that remain. Each
    // child has to carry a MessageLogItemCtrl.
    std::vector<std::string> LogLines() {
        std::vector<std::string> out;
        for (engine::GameObject* line : Ui().MessageLogContainer->children())
            if (!line->isPendingDestroy())
                out.push_back(line->GetComponent<MessageLogItemCtrl>()->Text->text());
        return out;
    }
};

TEST(ItemIconNameTest, FixedNamesFirstThenTheResourceRecord) {
    // Without a catalogue only the fixed table answers.
    EXPECT_EQ(ItemIconName(107), "booster_shield_icon");
    EXPECT_EQ(ItemIconName(545), "item_thumb_bomber");
    // Item 148 gets its name from its resource record, so without the catalogue the answer is
    // empty. With the catalogue loaded the same call gives coin_icon, as the end of the next test
    // shows.
    EXPECT_EQ(ItemIconName(148), "");
}

TEST_F(TilesTest, AResourceTileShowsItsIconAndCountInTheResourcesColour) {
    struct Case {
        int itemId;
        const char* sprite;  // null: no picture
        engine::Color color;
    };
    const Case cases[] = {
        {148, "coin_icon", UIController::coinColor},
        {257, "fuel_icon", {1, 1, 1, 1}},
        {535, "crate_booster_icon", {1, 1, 1, 1}},  // a table id: white even if it had a record
        {152, "rage_points_icon", UIController::ragePointsColor},  // the picture from the assets
        {99999, nullptr, {1, 1, 1, 1}},                            // no record: no icon, white
    };
    // Each case gets a new tile, so neither a sprite nor a colour left by the previous item can
    // make a check pass.
    for (const Case& c : cases) {
        auto& tile = Make<ResourceItemCtrl>(ResourceItemCtrl::kTemplate);
        EXPECT_FALSE(tile.Glow->activeSelf());
        // The last value switches the glow: it is true for 148 alone, so the same loop covers a
        // glowing tile and dark ones.
        tile.SetData({c.itemId, 25, true, c.itemId == 148});
        EXPECT_EQ(tile.CountText->text(), "25") << c.itemId;
        EXPECT_EQ(tile.CountText->color(), c.color) << c.itemId;
        const auto& sprite = tile.Icon->sprite();
        if (c.sprite)
            ASSERT_TRUE(sprite && sprite->name == c.sprite) << c.itemId;
        else
            EXPECT_EQ(sprite, nullptr) << c.itemId;
        EXPECT_EQ(tile.Glow->activeSelf(), c.itemId == 148);
    }
    EXPECT_EQ(ItemIconName(148), "coin_icon");
}

TEST_F(TilesTest, ARewardTileDoublesAUsedRewardAndOffersTheMultiplierOtherwise) {
    auto& tile = Make<RewardItemCtrl>(RewardItemCtrl::kTemplate);
    // The values are item, count, multiplier and whether the reward was used. Unused, the tile
    // shows the plain 40 and offers x3 beside it.
    tile.SetData({148, 40, 3, false});
    EXPECT_EQ(tile.CountText->text(), "40");
    EXPECT_TRUE(tile.MultiplyerPanel->activeSelf());
    EXPECT_EQ(tile.MultiplyerText->text(), "x3");
    EXPECT_EQ(tile.CountText->color(), tile.coinColor);
    EXPECT_EQ(tile.Image->color(), tile.coinColor);
    // Used, the count reads 40 * 2 = 80. The multiplier of 3 plays no part in that sum, and its
    // panel is hidden.
    tile.SetData({148, 40, 3, true});
    EXPECT_EQ(tile.CountText->text(), "80");
    EXPECT_FALSE(tile.MultiplyerPanel->activeSelf());
    // An id without a resource record leaves the tile as it was.
    tile.SetData({107, 1, 2, false});
    // The 80 is left over from the previous call. Had item 107 been accepted, the label would have
    // changed to its own count.
    EXPECT_EQ(tile.CountText->text(), "80");

    // One tap comes before a callback is set and one after, so a total of 1 shows that the empty
    // callback is tolerated and that a tap calls it exactly once.
    int taps = 0;
    tile.OnClickThis();  // no callback: nothing
    tile.OnClickCallback = [&taps] { ++taps; };
    tile.OnClickThis();
    EXPECT_EQ(taps, 1);
}

TEST_F(TilesTest, AGiftOfABoosterPackHoldsASmallerBoosterTile) {
    auto& gift = Make<GiftItemCtrl>(GiftItemCtrl::kTemplate);
    gift.SetData({148, 100});
    // A gift of coins adds no child, and this also shows that the template has none of its own.
    // The child counted after the next SetData is therefore the tile that the gift made.
    EXPECT_EQ(gift.gameObject().childCount(), 0);
    gift.SetData({107, 2});
    ASSERT_EQ(gift.gameObject().childCount(), 1);
    engine::GameObject* child = gift.gameObject().GetChild(0);
    auto* tile = child->GetComponent<BoosterPackItemCtrl>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetItemId(), 107);
    EXPECT_EQ(tile->CountText->text(), "2");
    // The gift's data holds just an item and a count, so the gift itself supplies the rest for the
    // nested tile: -1 for the timer and not locked.
    EXPECT_EQ(tile->data()->timer, -1);
    EXPECT_FALSE(tile->data()->isLocked);
    EXPECT_EQ(child->transform().localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(child->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TilesTest, ABoosterTileShowsCountGlowPlusAndLockByItsState) {
    struct Case {
        int itemId;
        int count;
        bool locked;
        bool glow, countPanel, plus, lock;
    };
    // Three states: owned and unlocked glows with its count; a count of 0 keeps the count panel,
    // loses the glow and gains the plus button; locked shows the lock alone, although two are
    // owned.
    const Case cases[] = {
        {106, 3, false, true, true, false, false},
        {107, 0, false, false, true, true, false},
        {108, 2, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        auto& tile = Make<BoosterPackItemCtrl>(BoosterPackItemCtrl::kTemplate);
        // Before the first SetData a tile has no item and reports -1.
        EXPECT_EQ(tile.GetItemId(), -1);
        tile.SetData({c.itemId, c.count, -1, c.locked});
        EXPECT_EQ(tile.Glow->gameObject().activeSelf(), c.glow) << c.itemId;
        EXPECT_EQ(tile.CountPanel->activeSelf(), c.countPanel) << c.itemId;
        EXPECT_EQ(tile.PlusButton->activeSelf(), c.plus) << c.itemId;
        EXPECT_EQ(tile.LockImage->activeSelf(), c.lock) << c.itemId;
        // The text is written even when its panel is hidden: the locked case still holds "2".
        EXPECT_EQ(tile.CountText->text(), std::to_string(c.count));
        EXPECT_FALSE(tile.Timer->gameObject().activeSelf());
        EXPECT_EQ(tile.BG->color(), tile.normalColor);
    }
    // Item 107 appears in the table with a count of 0, where it does not glow. Here one is owned,
    // so the shield's own glow colour can be checked.
    auto& shield = Make<BoosterPackItemCtrl>(BoosterPackItemCtrl::kTemplate);
    shield.SetData({107, 1, -1, false});
    EXPECT_EQ(shield.Glow->color(), shield.boosterShieldColor);
    ASSERT_TRUE(shield.Icon->sprite());
    EXPECT_EQ(shield.Icon->sprite()->name, "booster_shield_icon");
}

TEST_F(TilesTest, ABoosterInForceShowsItsCountdownOfTheLevelDuration) {
    auto& scene = engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    auto& tile = Make<BoosterPackItemCtrl>(BoosterPackItemCtrl::kTemplate);
    tile.SetData({107, 1, -1, false});
    tile.StartTimer();  // not in force: nothing
    EXPECT_FALSE(tile.Timer->timerStarted());

    // The flag has to be set before SetData, which reads it to show the timer and change the
    // background. The countdown itself starts later, with StartTimer.
    scene.isShieldBoosterPackActive = true;
    tile.SetData({107, 1, -1, false});
    EXPECT_TRUE(tile.Timer->gameObject().activeSelf());
    EXPECT_EQ(tile.BG->color(), tile.usingColor);
    tile.StartTimer();
    ASSERT_TRUE(tile.Timer->timerStarted());
    // Shield at booster level 0 lasts 8 seconds.
    EXPECT_EQ(tile.Timer->SecondsLeft(), 8);
    // SecondsLeft answers straight after StartTimer, but the label needs a frame to be written.
    // That frame lasts less than a second, so the label still reads 8.
    host.Frame();
    EXPECT_EQ(tile.Timer->TimerText->text(), "00:08");
}

TEST_F(TilesTest, ALockedBoosterTapSaysFromWhichMissionItUnlocks) {
    auto& tile = Make<BoosterPackItemCtrl>(BoosterPackItemCtrl::kTemplate);
    tile.SetData({107, 1, -1, true});
    tile.OnClickThis();
    // An ASSERT, because the next step takes the first child of the container and would have
    // nothing to read if the log were empty.
    ASSERT_EQ(LogLines(), std::vector<std::string>{"Locked! unlocks at mission 12"});
    auto* line = Ui().MessageLogContainer->GetChild(0)->GetComponent<MessageLogItemCtrl>();
    EXPECT_EQ(line->Text->color(), (engine::Color{1, 0, 0, 1}));
    // Unlocked, with no battle overlay: nothing at all.
    tile.SetData({107, 1, -1, false});
    tile.OnClickThis();
    // The single line is the one from the locked tap; the second tap added none.
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(TilesTest, ATooltipShowsItsLinesAfterItsDelayOfGameTime) {
    auto& tip = Make<ToolTipComponentCtrl>(ToolTipComponentCtrl::kTemplate);
    tip.SetData("Upgrade^units", ToolTipComponentCtrl::Direction::LEFT);
    // A bubble to the left has its pivot on its right edge, so from the anchor it spreads
    // leftwards.
    EXPECT_EQ(tip.rectTransform->pivot(), (engine::Vector2{1, 0.5f}));
    EXPECT_EQ(tip.rectTransform->anchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(tip.Text->text(), "");
    host.SetTimeScale(0);  // paused: the delay waits
    // These 0.2 seconds are longer than the delay, since 0.1 seconds of running game time are
    // enough below. The text stays empty because a time scale of 0 lets no game time pass.
    host.RunFor(0.2f);
    EXPECT_EQ(tip.Text->text(), "");
    host.SetTimeScale(1);
    host.RunFor(0.1f);
    // The ^ in the data marks a line break.
    EXPECT_EQ(tip.Text->text(), "Upgrade\nunits");

    // The pivot sits on the edge opposite to the direction: TOP gives y = 0, the bottom edge, so
    // the bubble rises from the anchor.
    const std::pair<ToolTipComponentCtrl::Direction, engine::Vector2> pivots[] = {
        {ToolTipComponentCtrl::Direction::RIGHT, {0, 0.5f}},
        {ToolTipComponentCtrl::Direction::TOP, {0.5f, 0}},
        {ToolTipComponentCtrl::Direction::BOTTOM, {0.5f, 1}},
    };
    for (const auto& [direction, pivot] : pivots) {
        tip.SetData("x", direction);
        EXPECT_EQ(tip.rectTransform->pivot(), pivot);
    }
}

TEST_F(TilesTest, AnInfoPanelWithABlockerClosesOnATapAnywhere) {
    // Created inactive, so the panel and the blocker switch are already assigned when the
    // component is first enabled. Enabling it then hides the panel.
    engine::GameObject& object = engine::CreateUIObject("Info", root.get(), false);
    engine::GameObject& panel = engine::CreateUIObject("Panel", &object);
    auto& info = object.AddComponent<InfoComponentCtrl>();
    info.InfoPanel = &panel;
    info.blocker = true;
    object.SetActive(true);
    EXPECT_FALSE(panel.activeSelf());

    info.OnClickIcon();
    EXPECT_TRUE(panel.activeSelf());
    auto* blocker = root->GetComponentInChildren<BlockerCtrl>();
    ASSERT_NE(blocker, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. It is taken
    // before the tap, while the blocker still exists.
    const engine::Ref<BlockerCtrl> ref(blocker);
    host.Tap({100, 100});
    // The frame lets the tap and the destruction of the blocker take effect before the checks.
    host.Frame();
    EXPECT_FALSE(panel.activeSelf());
    // The selected flag has to fall together with the panel; otherwise the next click on the icon
    // would count as closing.
    EXPECT_FALSE(info.selected());
    EXPECT_FALSE(ref);

    // Without the blocker switch the panel only toggles.
    info.blocker = false;
    info.OnClickIcon();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(root->GetComponentInChildren<BlockerCtrl>(), nullptr);
    info.OnClickIcon();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(TilesTest, AProgressPanelWritesItsLabelAndFillsItsDefaultWidth) {
    engine::GameObject& object = engine::CreateUIObject("Bar", root.get());
    engine::GameObject& filler = engine::CreateUIObject("Filler", &object);
    auto& bar = object.AddComponent<ProgressPanelCtrl>();
    bar.Filler = &filler.AddComponent<engine::UIImage>();
    bar.Text = &engine::CreateUIObject("Label", &object).AddComponent<engine::Text>();
    bar.SetText("Rank 3");
    EXPECT_EQ(bar.Text->text(), "Rank 3");
    bar.SetProgress(0.5f);
    // This bar keeps its default full width: 0.5 * 225 = 112.5.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(filler)->sizeDelta().x, 112.5f);
}

TEST_F(TilesTest, CountsAndMessagesTheWidgetsSetThemselvesSurviveALanguageChange) {
    LocalizationController& localization = widget_test::MakeTwoLanguages();

    // Tiles inside a window: its first enable gives the labels beneath it their localization.
    engine::GameObject& window = engine::CreateUIObject("Window", root.get(), false);
    auto* tile =
        engine::Instantiate(ResourceItemCtrl::kTemplate, &window, true)->GetComponent<ResourceItemCtrl>();
    auto* booster = engine::Instantiate(BoosterPackItemCtrl::kTemplate, &window, true)
                        ->GetComponent<BoosterPackItemCtrl>();
    auto* tip = engine::Instantiate(ToolTipComponentCtrl::kTemplate, &window, true)
                    ->GetComponent<ToolTipComponentCtrl>();
    // Added after the tiles and while the window is still inactive, so that the first enable finds
    // their labels already beneath it.
    window.AddComponent<UIBehaviour>();
    window.SetActive(true);
    tile->SetData({148, 25, true, false});
    booster->SetData({107, 2, -1, false});
    tip->SetData("Tap^here", ToolTipComponentCtrl::Direction::TOP);
    // The tooltip writes its text after a delay. Without this wait the language would change while
    // its label was still empty, and the check on it would prove nothing.
    host.RunFor(0.1f);

    // Index 1 is German, the second language added by MakeTwoLanguages. None of the three texts is
    // a key in its table, so a label that localized itself again from its template text would lose
    // the value set here.
    localization.ChangeLanguage(1);
    EXPECT_EQ(tile->CountText->text(), "25");
    EXPECT_EQ(booster->CountText->text(), "2");
    EXPECT_EQ(tip->Text->text(), "Tap\nhere");
}

}  // namespace
