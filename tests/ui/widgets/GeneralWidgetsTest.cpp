// Tabs, the two-state look, the notification badge, the page snapper and the flip-book.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/ShineEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Scrollbar.hpp"
#include "support/LogCapture.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/ScrollSnapperCtrl.hpp"
#include "ui/widgets/StateChangerCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "ui/widgets/UISpriteAnimationCtrl.hpp"

namespace {

// Builds general-purpose widgets by hand under a test host and checks what they do to the objects
// they govern. The tabs, state changer, notify button and flip-book are put together on an
// inactive object: components are added and their fields filled first, and activation then lets
// the widget start with everything in place. Tabs, looks and badge are driven by direct calls,
// while the snapper and the playing flip-book move on with the host's frames.
class GeneralWidgetsTest : public ::testing::Test {
protected:
    engine::TestHost host;
};

// A bar of three tabs whose tab bar is added last, as a template adds it, with `selected` as its
// scene value.
struct TabBar {
    TabComponentCtrl* bar = nullptr;
    // Borrowed pointers, in tab order; the objects belong to the engine.
    std::vector<TabItemButtonCtrl*> buttons;
    std::vector<engine::GameObject*> contents;
    int events = 0;
    // Gives one digit per content in tab order: "010" means that the second alone is on. It reads
    // each content's own flag, so the state of the root plays no part.
    std::string Shown() const {
        std::string s;
        for (auto* c : contents)
            s += c->activeSelf() ? "1" : "0";
        return s;
    }
};

// Fills a caller's TabBar with three buttons and three contents. The listener keeps a reference to
// tabs, so that struct must stay where it is for as long as the bar can raise events.
void BuildTabs(TabBar& tabs, int selected) {
    engine::GameObject& root = engine::CreateUIObject("Tabs");
    root.SetActive(false);
    auto& bar = root.AddComponent<TabComponentCtrl>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& button = engine::CreateUIObject("Tab" + std::to_string(i), &root);
        auto& tab = button.AddComponent<TabItemButtonCtrl>();
        tab.tabIndex = 7;  // the bar numbers its buttons itself
        bar.tabs.push_back(&tab);
        tabs.buttons.push_back(&tab);
        engine::GameObject& content = engine::CreateUIObject("Content" + std::to_string(i), &root);
        bar.tabContents.push_back(&content);
        tabs.contents.push_back(&content);
    }
    bar.selectedTabIndex = selected;
    // Added before the root is activated, so the selection made at start-up is counted too.
    bar.onSelectTab.Add([&tabs] { ++tabs.events; });
    tabs.bar = &bar;
    // Activation starts the bar: with 1 selected it shows the second content and raises one event,
    // with -1 it leaves the contents alone and raises none.
    root.SetActive(true);
}

TEST_F(GeneralWidgetsTest, TabsNumberTheirButtonsAndShowOneContent) {
    TabBar tabs;
    BuildTabs(tabs, 1);
    EXPECT_EQ(tabs.buttons[2]->tabIndex, 2);
    EXPECT_EQ(tabs.Shown(), "010");
    EXPECT_EQ(tabs.events, 1);
    // The button hands the bar the index it was given at start-up, 2, and not the 7 written while
    // building.
    tabs.buttons[2]->OnClickThis();
    EXPECT_EQ(tabs.bar->selectedTabIndex, 2);
    EXPECT_EQ(tabs.Shown(), "001");
    EXPECT_EQ(tabs.events, 2);

    TabBar none;
    BuildTabs(none, -1);
    EXPECT_EQ(none.Shown(), "111");  // nothing selected: the contents stay as the template made them
    EXPECT_EQ(none.events, 0);
}

TEST_F(GeneralWidgetsTest, StateChangerAndNotifyButton) {
    engine::GameObject& object = engine::CreateUIObject("Mute");
    object.SetActive(false);
    auto& image = object.AddComponent<engine::UIImage>();
    auto& changer = object.AddComponent<StateChangerCtrl>();
    changer.EnabledSprite = std::make_shared<engine::Sprite>();
    changer.DisabledSprite = std::make_shared<engine::Sprite>();
    changer.DisabledSpriteColor = {0.5f, 0.5f, 0.5f, 1};
    object.SetActive(true);
    changer.ChangeState(false);
    EXPECT_EQ(image.sprite(), changer.DisabledSprite);
    EXPECT_FLOAT_EQ(image.color().r, 0.5f);
    changer.ChangeState(true);
    EXPECT_EQ(image.sprite(), changer.EnabledSprite);
    // No enabled colour was set above, so this rests on its default having full red.
    EXPECT_FLOAT_EQ(image.color().r, 1.0f);
    // Without both sprites the sprite stays; a label alone takes its colour.
    changer.DisabledSprite.reset();
    changer.ChangeState(false);
    // The disabled state has no sprite now, so the image keeps the one from the last change
    // instead of going blank.
    EXPECT_EQ(image.sprite(), changer.EnabledSprite);

    engine::GameObject& button = engine::CreateUIObject("Quests");
    button.SetActive(false);
    engine::GameObject& badge = engine::CreateUIObject("Badge", &button);
    auto& label = badge.AddComponent<engine::Text>();
    auto& shine = button.AddComponent<engine::ShineEffect>();
    auto& notify = button.AddComponent<NotifyButtonCtrl>();
    notify.NotificationComponent = &badge;
    notify.NotificationText = &label;
    notify.Shine = &shine;
    button.SetActive(true);
    EXPECT_FALSE(badge.activeSelf());  // hidden when created
    EXPECT_FALSE(shine.enabled());
    // One call turns on both the badge and the shine and writes the label.
    notify.ShowNotificationComponent(true, "3");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_TRUE(shine.enabled());
    EXPECT_EQ(label.text(), "3");
}

TEST_F(GeneralWidgetsTest, SnapperEasesOntoTheNearestPageAndScalesThePages) {
    engine::GameObject& content = engine::CreateUIObject("Content");
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i)
        pages.push_back(&engine::CreateUIObject("Page" + std::to_string(i), &content));
    // The scrollbar stands apart from the pages, so Content has exactly three children for the
    // three positions.
    auto& bar = engine::CreateUIObject("Bar").AddComponent<engine::Scrollbar>();
    auto& snapper = content.AddComponent<ScrollSnapperCtrl>();
    snapper.scrollbar = &bar;
    bar.SetValue(0.4f);
    // Page positions are i / (n - 1), here 0, 0.5 and 1. From 0.4 the distances are 0.4, 0.1 and
    // 0.6.
    snapper.scrollPos = 0.4f;  // let go at 0.4: page 1 (at 0.5) is the nearest

    test_support::LogCapture log;
    host.Frame();
    EXPECT_EQ(snapper.pos, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // A frame covers a tenth of the way that is left: 0.4 + 0.1 * (0.5 - 0.4) = 0.41.
    EXPECT_NEAR(bar.value(), 0.41f, 1e-5f);
    EXPECT_NEAR(pages[1]->transform().localScale().x, 1.0f, 1e-5f);
    // Pages that are not the nearest shrink towards 0.8 at the same rate: 1 + 0.1 * (0.8 - 1) =
    // 0.98.
    EXPECT_NEAR(pages[0]->transform().localScale().x, 0.98f, 1e-5f);
    // Only x and y carry the eased scale; z is 0 from the first frame on.
    EXPECT_FLOAT_EQ(pages[0]->transform().localScale().z, 0.0f);
    // What is left shrinks by 0.9 a frame, and 0.9 to the power 120 is about 0.000003, far inside
    // the tolerances below.
    host.Frames(120);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-3f);
    EXPECT_NEAR(pages[2]->transform().localScale().y, 0.8f, 1e-3f);
    EXPECT_EQ(log.Warnings(), 1);  // once per page settled on, not every frame

    // One page: nothing happens.
    engine::GameObject& single = engine::CreateUIObject("Single");
    engine::CreateUIObject("Only", &single);
    auto& alone = single.AddComponent<ScrollSnapperCtrl>();
    alone.scrollbar = &bar;
    host.Frame();
    // With a single page the spacing 1 / (n - 1) has no value, so no positions are worked out.
    EXPECT_TRUE(alone.pos.empty());
}

TEST_F(GeneralWidgetsTest, FlipBookRunsLeftToRightFromTheTopRow) {
    engine::GameObject& object = engine::CreateUIObject("Flames");
    object.SetActive(false);
    auto& raw = object.AddComponent<engine::RawImage>();
    auto& book = object.AddComponent<UISpriteAnimationCtrl>();
    book.tilesX = 4;
    book.tilesY = 2;
    book.framesCount = 8;
    book.fps = 4;
    object.SetActive(true);
    EXPECT_EQ(book.image.get(), &raw);

    struct Case {
        int frame;
        float x, y;
    };
    // Frame 5 of a 4 by 2 sheet: column 5 % 4 = 1 gives x = 1 / 4, and row 5 / 4 = 1 is the second
    // from the top. Texture y counts from the bottom, so y = 1 - (1 + 1) / 2 = 0. Frames 0 and 3
    // lie in the top row, at y 0.5.
    for (const Case& c : {Case{0, 0.0f, 0.5f}, Case{3, 0.75f, 0.5f}, Case{5, 0.25f, 0.0f}}) {
        book.SetFrame(c.frame);
        EXPECT_FLOAT_EQ(raw.uvRect().x, c.x) << c.frame;
        EXPECT_FLOAT_EQ(raw.uvRect().y, c.y) << c.frame;
        EXPECT_FLOAT_EQ(raw.uvRect().width, 0.25f);
        EXPECT_FLOAT_EQ(raw.uvRect().height, 0.5f);
    }

    // Played on game time: without a texture nothing moves; with one, 1.3 s at 4 fps is frame 5.
    book.SetFrame(0);
    host.RunFor(1.3f);
    EXPECT_FLOAT_EQ(book.currentFrame, 0.0f);
    raw.SetTexture(engine::Texture::Create(8, 4));
    // One frame jumps from 0 to 5, because the frame follows from the elapsed time and is not
    // counted up: 1.3 * 4 = 5.2. The extra frame's time does not matter, as frame 6 begins at 1.5
    // s.
    host.Frame();
    EXPECT_FLOAT_EQ(book.currentFrame, 5.0f);
    EXPECT_FLOAT_EQ(raw.uvRect().x, 0.25f);
}

}  // namespace
