// The UI system's place in the frame (its hooks, installed once) and the canvas's placement as it
// changes render mode.
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"

namespace engine::uitest {
namespace {

using UISystemTest = UiTest;

struct HookCounts {
    std::size_t input, ui;
    bool operator==(const HookCounts&) const = default;
};
HookCounts Counts() {
    return {Engine::HookCount(FramePhase::Input), Engine::HookCount(FramePhase::UI)};
}

// Runs in the UI system's own hook, after the layout pass.
struct Late : IUILateUpdater {
    std::vector<std::string>* order;
    explicit Late(std::vector<std::string>& o) : order(&o) {}
    void UILateUpdate() override { order->push_back("ui system"); }
};

TEST_F(UISystemTest, HooksAreInstalledOnceWhateverIsEnabledAndPutBackAfterAReset) {
    MakeCanvas("First");
    const HookCounts installed = Counts();
    // A UI-phase hook of the game's, added after the UI system's: it keeps running after it.
    std::vector<std::string> order;
    const Engine::HookId game = Engine::AddHook(FramePhase::UI, [&] { order.push_back("game"); });
    Late late(order);
    UISystem::RegisterLateUpdater(late);
    for (int i = 0; i < 5; ++i) {
        Canvas& c = MakeCanvas("More");
        GameObject& o =
            MakeRect(c.gameObject(), "Animated", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
        o.AddComponent<Animator>();
        o.AddComponent<VerticalLayoutGroup>();
        o.SetActive(false);
        o.SetActive(true);
    }
    EXPECT_EQ(Counts(), (HookCounts{installed.input, installed.ui + 1})) << "only the game's hook was added";
    host.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"ui system", "game"}));
    UISystem::UnregisterLateUpdater(late);
    Engine::RemoveHook(game);

    // Engine::ResetAll forgets every hook; the next canvas puts the UI system's back.
    Engine::ResetAll();
    Input::Install();
    RenderPipeline::Install();
    MakeCanvas("AfterReset");
    EXPECT_EQ(Counts(), installed);
}

TEST_F(UISystemTest, SwitchingToWorldSpaceGivesBackThePlacementTheOverlayTook) {
    SetWindow(1280, 720);
    for (const bool setBefore : {false, true}) {
        SCOPED_TRACE(setBefore ? "rectangle set before the canvas" : "rectangle left as made");
        GameObject& bar = CreateUIObject("HealthBar");
        RectTransform& rt = RectTransform::Ensure(bar);
        if (setBefore) {
            rt.SetSizeDelta({2, 0.25f});
            rt.SetAnchoredPosition({3, 1});
            rt.SetLocalScale({0.5f, 0.5f, 1});
        }
        const Vector2 size = rt.sizeDelta(), position = rt.anchoredPosition();
        const Vector3 scale = rt.localScale();
        Canvas& canvas = bar.AddComponent<Canvas>();
        ASSERT_NE(rt.sizeDelta(), size) << "enabled as an overlay, the canvas covers the screen";
        canvas.SetRenderMode(RenderMode::WorldSpace);
        host.Frame();  // the UI pass leaves a world-space canvas alone
        EXPECT_EQ(rt.sizeDelta(), size);
        EXPECT_EQ(rt.anchoredPosition(), position);
        EXPECT_EQ(rt.localScale(), scale);
        EXPECT_EQ(rt.localEulerAngles(), (Vector3{0, 0, 0}));
        EXPECT_EQ(canvas.scaleFactor(), 1);
        // Back to an overlay: placed on the screen again.
        canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
        host.Frame();
        EXPECT_NEAR(rt.rect().width * canvas.scaleFactor(), 1280, 0.01f);
        DestroyImmediate(&bar);
    }
}

}  // namespace
}  // namespace engine::uitest
