// Scroll views clamp at their ends, spring back when elastic, report a normalised position with 1 at
// the top, and the page scroller snaps onto pages.
#include "UiTestSupport.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/widgets/PageScroller.hpp"
#include "engine/ui/widgets/PageTransitionEffect.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"

namespace engine::uitest {
namespace {

class ScrollTest : public UiTest {
protected:
    // A 400x300 view at the screen centre with a 400x1000 content anchored at its top.
    ScrollRect& VerticalList(ScrollRect::MovementType type) {
        Canvas& canvas = MakeCanvas();
        UIImage& view = MakeBox(canvas.gameObject(), "View", {0, 0}, {400, 300});
        view.gameObject().AddComponent<RectMask>();
        RectTransform& content =
            MakeRect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        content.gameObject().AddComponent<UIImage>();
        ScrollRect& s = view.gameObject().AddComponent<ScrollRect>();
        s.SetContent(&content);
        s.horizontal = false;
        s.movementType = type;
        return s;
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        host.InjectPointerDown(from);
        host.Frame();
        for (int i = 1; i <= steps; ++i) {
            host.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            host.Frame();
        }
        host.InjectPointerUp(to);
        host.Frame();
    }
};

TEST_F(ScrollTest, ClampedViewStopsAtItsEndsAndNormalisedPositionIsOneAtTheTop) {
    ScrollRect& s = VerticalList(ScrollRect::MovementType::Clamped);
    host.Frame();
    EXPECT_NEAR(s.verticalNormalizedPosition(), 1, 1e-4f);
    // Dragging down at the top: nothing moves.
    Drag({960, 540}, {960, 400}, 5);
    EXPECT_NEAR(s.content()->anchoredPosition().y, 0, 1e-3f);
    // Dragging up far past the bottom end: clamped at 700 (1000 - 300).
    Drag({960, 400}, {960, 400 + 2000}, 10);
    host.RunFor(1);
    EXPECT_NEAR(s.content()->anchoredPosition().y, 700, 1e-3f);
    EXPECT_NEAR(s.verticalNormalizedPosition(), 0, 1e-4f);
    s.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(s.content()->anchoredPosition().y, 350, 1e-3f);
    // The wheel turned away scrolls towards the top.
    host.InjectPointerMove({960, 540});
    host.InjectWheel({0, 1});
    host.Frame();
    EXPECT_NEAR(s.content()->anchoredPosition().y, 350 - s.scrollSensitivity, 1e-3f);
}

TEST_F(ScrollTest, ElasticViewSpringsBackAndInertiaCarriesOn) {
    ScrollRect& s = VerticalList(ScrollRect::MovementType::Elastic);
    host.Frame();
    Drag({960, 540}, {960, 440}, 4);  // pulled 100 past the top
    EXPECT_LT(s.content()->anchoredPosition().y, 0);
    EXPECT_GT(s.content()->anchoredPosition().y, -100);  // rubber band: less than the pull
    host.RunFor(1.5f);
    EXPECT_NEAR(s.content()->anchoredPosition().y, 0, 0.5f);
    // A fast flick up keeps moving after release, then stops inside the ends.
    Drag({960, 400}, {960, 600}, 2);
    const float atRelease = s.content()->anchoredPosition().y;
    host.Frames(3);
    EXPECT_GT(s.content()->anchoredPosition().y, atRelease);
    host.RunFor(5);
    EXPECT_GE(s.content()->anchoredPosition().y, -0.5f);
    EXPECT_LE(s.content()->anchoredPosition().y, 700.5f);
    EXPECT_EQ(s.velocity().y, 0);
}

// Records the closeness its page was last told.
class Closeness : public PageTransitionEffect {
public:
    float value = -1;
    void OnTransition(float c) override { value = c; }
};

TEST_F(ScrollTest, PageScrollerSnapsToTheNearestOrTheSwipedPage) {
    Canvas& canvas = MakeCanvas();
    UIImage& view = MakeBox(canvas.gameObject(), "View", {0, 0}, {600, 400});
    view.gameObject().AddComponent<RectMask>();
    RectTransform& content =
        MakeRect(view.gameObject(), "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ScrollRect& s = view.gameObject().AddComponent<ScrollRect>();
    s.SetContent(&content);
    s.vertical = false;
    PageScroller& pager = view.gameObject().AddComponent<PageScroller>();
    std::vector<Closeness*> pages;
    for (int i = 0; i < 3; ++i) {
        GameObject& page = CreateUIObject("Page" + std::to_string(i));
        page.AddComponent<UIImage>();
        pages.push_back(&page.AddComponent<Closeness>());
        pager.AddPage(page);
    }
    int changes = 0, last = -1;
    pager.onPageChanged().AddListener([&](int p) {
        ++changes;
        last = p;
    });
    host.Frame();
    EXPECT_EQ(pager.pageCount(), 3);
    EXPECT_NEAR(pages[0]->value, 1, 1e-4f);
    EXPECT_NEAR(pages[1]->value, 0, 1e-4f);

    // A slow drag of 40% of a page to the left eases back onto page 0.
    Drag({960, 540}, {960 - 240, 540}, 30);
    host.RunFor(1.5f);
    EXPECT_EQ(pager.currentPage(), 0);
    EXPECT_NEAR(content.anchoredPosition().x, 0, 1e-3f);
    // A slow drag of 60% lands on page 1.
    Drag({960, 540}, {960 - 360, 540}, 30);
    host.RunFor(1.5f);
    EXPECT_EQ(pager.currentPage(), 1);
    EXPECT_NEAR(content.anchoredPosition().x, -600, 1e-3f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last, 1);
    EXPECT_NEAR(pages[1]->value, 1, 1e-4f);
    // A quick short swipe to the left goes on to page 2.
    Drag({960, 540}, {960 - 100, 540}, 2);
    host.RunFor(1.5f);
    EXPECT_EQ(pager.currentPage(), 2);
    // Dragging beyond the last page springs back onto it.
    Drag({960, 540}, {960 - 500, 540}, 30);
    host.RunFor(1.5f);
    EXPECT_EQ(pager.currentPage(), 2);
    EXPECT_NEAR(content.anchoredPosition().x, -1200, 1e-3f);
    // GoToPage eases there; half-way between pages both are half close.
    pager.GoToPage(0);
    host.RunFor(1.5f);
    EXPECT_EQ(pager.currentPage(), 0);
    content.SetAnchoredPosition({-300, 0});
    EXPECT_NEAR(pager.PageCloseness(0), 0.5f, 1e-4f);
    EXPECT_NEAR(pager.PageCloseness(1), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::uitest
