// The helpers over scene objects, labels, textures and the platform, the tree helpers and the loading
// bar.
#include <string>

#include "app/AppTestSupport.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/Extensions.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UtilsUi.hpp"

namespace app_test {
namespace {

using InterfaceHelpersTest = AppTest;

TEST_F(InterfaceHelpersTest, CreateInstanceKeepsLocalPlacementAndClearAllChildrenWaitsForTheFrameEnd) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    // The offset of 100 tells local from world placement: the template sets x to 1, so an instance
    // that keeps its local position stands at 100 + 1 = 101 in the world.
    parent.transform().SetLocalPosition({100, 0, 0});
    engine::Templates::Register("Marker", [](engine::GameObject& root) {
        root.transform().SetLocalPosition({1, 2, 0});
    });

    engine::GameObject* shown = UtilsUi::CreateInstance("Marker", parent, true);
    // This overload takes the template object itself and returns a reference. The one that takes a
    // name returns a pointer, because an unknown name gives null.
    engine::GameObject& hidden = UtilsUi::CreateInstance(*engine::Templates::Get("Marker"), parent, false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), &parent);
    EXPECT_EQ(shown->name(), "Marker");
    EXPECT_FLOAT_EQ(shown->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(shown->transform().position().x, 101);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(UtilsUi::CreateInstance("NoSuchTemplate", parent, true), nullptr);

    // Destruction is deferred: the children still count until the frame ends.
    struct Clearer : engine::Component {
        void Update() override {
            // The starting -1 means "not cleared yet". Without this guard a second frame would
            // clear again and overwrite the count taken right after the first clear.
            if (countAfterClear >= 0) return;
            UtilsUi::ClearAllChildren(gameObject());
            countAfterClear = gameObject().childCount();
        }
        int countAfterClear = -1;
    };
    Clearer& clearer = parent.AddComponent<Clearer>();
    host->Frame();
    // Both instances are counted, the inactive one included, and the failed lookup added no child.
    EXPECT_EQ(clearer.countAfterClear, 2);
    EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(InterfaceHelpersTest, WaitForRealTimeRunsOnRealTimeAndEndsAtOnceForNoDelay) {
    struct Waiter : engine::Component {
        // Reads the real clock on both sides of the wait, so the test can compare the measured
        // time with the delay asked for.
        engine::Routine Wait(float delay) {
            started = engine::Time::realtimeAsDouble();
            co_await UtilsUi::WaitForRealTime(delay);
            ended = engine::Time::realtimeAsDouble();
            done = true;
        }
        double started = 0, ended = 0;
        bool done = false;
    };
    host->SetStep(0.1f);
    // With the scale at 0 game time stands still while real time moves on by 0.1 a frame, so a
    // wait that followed game time would never end.
    host->SetTimeScale(0);  // a paused battle
    for (const float delay : {0.0f, -1.0f, 0.45f}) {
        SCOPED_TRACE(delay);
        Waiter& w = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
        w.StartCoroutine(w.Wait(delay));
        EXPECT_EQ(w.done, delay <= 0);  // no delay: over within the call, without a frame
        // The limit is a reading of the engine's real clock, shared by all three delays. It turns
        // a wait that never ends into a failed assertion instead of a hang.
        while (!w.done && engine::Time::realtimeAsDouble() < 10)
            host->Frame();
        ASSERT_TRUE(w.done);
        // Tested once a frame: over in the first frame at or past the delay (the awaiting routine
        // then resumes in its next pass).
        if (delay > 0) {
            EXPECT_GE(w.ended - w.started, delay - 1e-6);
            // For 0.45 at a step of 0.1 the first frame past the delay is at 0.5 and a resume one
            // pass later is at 0.6. Both lie under the limit of 0.45 + 0.2 = 0.65.
            EXPECT_LE(w.ended - w.started, delay + 2 * host->step() + 1e-6);
        }
    }
    EXPECT_EQ(engine::Time::time(), 0.0f);
}

TEST_F(InterfaceHelpersTest, BlurAveragesA21By21SquareWithClampedEdgesAndKeepsOpaqueAreasOpaque) {
    // A uniform opaque image stays as it is.
    std::vector<std::uint32_t> uniform(8 * 5, 0x336699FF);
    // At 8 x 5 the image is smaller than the 21 by 21 square, so every average reaches past the
    // edges. Samples lost there, instead of clamped, would darken the result or make it less
    // opaque.
    const auto flat = engine::Texture::FromPixels(8, 5, uniform.data());
    const auto flatBlur = UtilsUi::BlurImage(*flat);
    ASSERT_EQ(flatBlur->width(), 8);
    ASSERT_EQ(flatBlur->height(), 5);
    for (std::uint32_t p : flatBlur->pixels())
        EXPECT_EQ(p, 0x336699FFu);
    EXPECT_EQ(flat->pixels(), uniform);  // the input is not changed

    // 2 x 1, black and white: every square of clamped coordinates holds 11 or 10 copies of each pixel.
    const std::uint32_t pair[2] = {0x000000FF, 0xFFFFFF00};
    // The left pixel is opaque black and the right one transparent white: colour sits in the upper
    // bytes and alpha in the lowest. The expected values show that colour is averaged without
    // being weighted by alpha.
    const auto two = engine::Texture::FromPixels(2, 1, pair);
    const auto twoBlur = UtilsUi::BlurImage(*two);
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    // Left pixel: i from -10 to 10 clamps to x = 0 for 11 steps and x = 1 for 10 (times 21 rows each).
    EXPECT_EQ(channel(twoBlur->pixels()[0], 24), 121);  // 255 * 10 / 21 = 121.4
    // 133.6 has to become 134, so the channel is rounded to the nearest value and not cut off.
    EXPECT_EQ(channel(twoBlur->pixels()[1], 24), 134);  // 255 * 11 / 21 = 133.6
    // Alpha: (11 * 21 * 1 + 1) / 441 of the left pixel, (10 * 21 + 1) / 441 of the right.
    EXPECT_EQ(channel(twoBlur->pixels()[0], 0), 134);
    // This pixel shows the added 1: 211 / 441 * 255 gives 122, while 210 / 441 * 255 would give
    // 121. The left pixel comes to 134 either way.
    EXPECT_EQ(channel(twoBlur->pixels()[1], 0), 122);
}

TEST_F(InterfaceHelpersTest, MailLinkEscapesTheSubjectAndReachabilityFollowsTheDevice) {
    UtilsUi::OpenMailApp("Hi there");
    ASSERT_EQ(urlOpener->opened.size(), 1u);
    EXPECT_EQ(urlOpener->opened[0], "mailto:" + UtilsUi::senderMail + "?subject=Hi+there&body=");
    // The first letter is two bytes in UTF-8, and each is escaped on its own. Spaces become plus
    // signs, while brackets, dot, star and exclamation mark stay as they are.
    EXPECT_EQ(UtilsUi::EscapeURL("Über & co. (v1.0)*!"), "%C3%9Cber+%26+co.+(v1.0)*!");

    for (const auto& [reach, expected] :
         {std::pair{engine::InternetReachability::NotReachable, false},
          std::pair{engine::InternetReachability::ViaCarrierData, true},
          std::pair{engine::InternetReachability::ViaLocalAreaNetwork, true}}) {
        // The device changes between calls, so the answer must be read anew each time and not
        // remembered.
        deviceInfo->reachability = reach;
        EXPECT_EQ(UtilsUi::IsNetworkConnected(), expected);
    }
}

TEST_F(InterfaceHelpersTest, FindDeepChildPrefersADirectChildThenTheEarliestSubtree) {
    engine::GameObject& root = engine::GameObject::Create("Stage");
    engine::GameObject& a = engine::GameObject::Create("A", &root);
    engine::GameObject& b = engine::GameObject::Create("B", &root);
    engine::GameObject& deepInA = engine::GameObject::Create("Target", &engine::GameObject::Create("A1", &a));
    engine::GameObject::Create("Target", &b);
    engine::GameObject& point = engine::GameObject::Create("Point", &b, false);

    // The target under B is one level higher than this one, so the search finishes A's whole
    // subtree before it looks into B, rather than going level by level.
    EXPECT_EQ(Extensions::FindDeepChild(root, "Target"), &deepInA);  // under the earlier child
    EXPECT_EQ(Extensions::FindDeepChild(root, "Point"), &point);     // inactive objects count
    // A name with a slash is a path, and it may start at any depth: A1 is not a direct child of
    // the root.
    EXPECT_EQ(Extensions::FindDeepChild(root, "A1/Target"), &deepInA);
    EXPECT_EQ(Extensions::FindDeepChild(root, "Nowhere"), nullptr);
    engine::GameObject& direct = engine::GameObject::Create("Target", &root);
    // This child was added last, after A and B, so direct children are all checked before the
    // search goes down into any of them.
    EXPECT_EQ(Extensions::FindDeepChild(root, "Target"), &direct);  // a direct child wins over a deeper one
}

TEST_F(InterfaceHelpersTest, SnapToPutsTheChildsIndexShareOfTheContentAtTheTop) {
    engine::GameObject& view = engine::CreateUIObject("View");
    engine::RectTransform::Ensure(view).SetSizeDelta({400, 300});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = engine::CreateUIObject("Content", &view);
    engine::RectTransform& contentRect = engine::RectTransform::Ensure(content);
    // The content is 1200 high in a view of 300, which leaves a range to scroll through.
    contentRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
    scroll.SetContent(&contentRect);
    std::vector<engine::RectTransform*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(&engine::RectTransform::Ensure(engine::CreateUIObject("Item", &content)));

    Extensions::SnapTo(scroll, *items[0]);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
    Extensions::SnapTo(scroll, *items[3]);
    // The fourth of four children has index 3, so the position is 1 - 3 / 4 = 0.25. The index is
    // divided by the number of children, so the last child does not scroll to 0.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(InterfaceHelpersTest, ProgressBarClampsAndShowsWidthAndPercentOrARadialFill) {
    engine::GameObject& bar = engine::CreateUIObject("Bar");
    auto& panel = bar.AddComponent<ProgressPanelCtrl>();
    engine::GameObject& fillObject = engine::CreateUIObject("Fill", &bar);
    auto& fill = fillObject.AddComponent<engine::UIImage>();
    engine::RectTransform::Ensure(fillObject).SetSizeDelta({0, 30});
    auto& label = engine::CreateUIObject("Label", &bar).AddComponent<engine::Text>();
    panel.Filler = &fill;
    panel.fillerFullWidth = 500;
    panel.PercentageLabel = &label;

    struct Case {
        float value;
        float width;
        const char* text;
    };
    // Values outside 0 to 1 are clamped before use. For 0.257 the width keeps the fraction, 500 *
    // 0.257 = 128.5, while the percentage is cut to 25 and not rounded to 26.
    for (const Case& k : {Case{0.5f, 250, "50%"}, Case{1.7f, 500, "100%"}, Case{-0.2f, 0, "0%"},
                          Case{0.257f, 128.5f, "25%"}}) {
        SCOPED_TRACE(k.value);
        panel.SetProgress(k.value);
        EXPECT_NEAR(fill.rectTransform().size().x, k.width, 1e-3f);
        EXPECT_FLOAT_EQ(fill.rectTransform().size().y, 30);
        EXPECT_EQ(label.text(), k.text);
    }

    // A radial filler over the full circle takes the value as its fill amount; the label stays.
    fill.SetType(engine::UIImage::Type::Filled);
    // The panel looks at the filler's mode on each call: the same filler was sized by width in the
    // loop above.
    fill.SetFillMethod(engine::UIImage::FillMethod::Radial360);
    panel.SetProgress(0.3f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.3f);
    // This text is left from the last case of the loop; 0.3 would have read "30%".
    EXPECT_EQ(label.text(), "25%");
    panel.Filler = nullptr;
    panel.PercentageLabel = nullptr;
    panel.SetProgress(0.6f);  // nothing to show, nothing fails
}

}  // namespace
}  // namespace app_test
