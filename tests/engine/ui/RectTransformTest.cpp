// Anchors, pivots and canvas scaling resolve to the expected screen rectangles.
#include "UiTestSupport.hpp"

namespace engine::uitest {
namespace {

// Corner 0 is the bottom-left and corner 2 the top-right. World coordinates are returned as they
// are, with no camera projection, so the result is in pixels only for a canvas whose world units
// are screen pixels, as in the tests here.
Rect ScreenRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct AnchorCase {
    // This becomes the suffix of the generated test's name, so it must be unique in the list and
    // hold only characters GoogleTest accepts in names.
    const char* name;
    int windowW, windowH;
    // 0 scales the canvas by the window's width, 1 by its height.
    float match;
    // The size is added to the span between the anchors. With equal anchors it is the plain size;
    // with stretched anchors a negative value is an inset. The position is the offset of the pivot
    // from the anchors.
    Vector2 aMin, aMax, pivot, pos, size;
    Rect expected;  // screen pixels, origin bottom-left
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ResolvesToScreenRectangle) {
    const AnchorCase& c = GetParam();
    SetWindow(c.windowW, c.windowH);
    Canvas& canvas = MakeCanvas();
    canvas.matchWidthOrHeight = c.match;
    // The window size and the match value were set without a frame having run, so the canvas scale
    // has to be refreshed here before the first check reads world corners.
    canvas.UpdateRootPlacement();
    RectTransform& rt = MakeRect(canvas.gameObject(), "R", c.aMin, c.aMax, c.pivot, c.pos, c.size);
    ExpectRect(ScreenRect(rt), c.expected);
    // The same after a frame (nothing recomputes it differently).
    host.Frame();
    ExpectRect(ScreenRect(rt), c.expected);
}

// For topRightPivot the anchor is (1920, 1080) and the offset puts the pivot at (1910, 1060);
// taking off 300 by 50 gives the corner (1610, 1010). In the half-size window the same layout is
// multiplied by 0.5, giving (805, 505) and 150 by 25. For stretchInset the width is 1920 - 40 =
// 1880, and the centred pivot splits the 40 into 20 on each side. For stretchX the top edge is at
// 1080 - 100 = 980, so the bottom is at 900. For portraitRightEdge 100 units become 100 * 16/9 =
// 177.78 pixels.
INSTANTIATE_TEST_SUITE_P(
    TwoWindowSizes, AnchorTest,
    ::testing::Values(
        // 1920x1080: one canvas unit is one pixel.
        AnchorCase{"centre",
                   1920,
                   1080,
                   0,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   {860, 490, 200, 100}},
        AnchorCase{"topRightPivot",
                   1920,
                   1080,
                   0,
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -20},
                   {300, 50},
                   {1610, 1010, 300, 50}},
        AnchorCase{
            "bottomLeft", 1920, 1080, 0, {0, 0}, {0, 0}, {0, 0}, {15, 25}, {100, 100}, {15, 25, 100, 100}},
        AnchorCase{"stretchInset",
                   1920,
                   1080,
                   0,
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {20, 10, 1880, 1060}},
        AnchorCase{
            "stretchX", 1920, 1080, 0, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 80}, {0, 900, 1920, 80}},
        // 960x540 matching the width: scale 0.5, the canvas stays 1920x1080 units.
        AnchorCase{"halfCentre",
                   960,
                   540,
                   0,
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   {430, 245, 100, 50}},
        AnchorCase{"halfTopRightPivot",
                   960,
                   540,
                   0,
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -20},
                   {300, 50},
                   {805, 505, 150, 25}},
        AnchorCase{"halfStretchInset",
                   960,
                   540,
                   0,
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {10, 5, 940, 530}},
        // A taller window (1080x1920) matching the height: scale 16/9, the canvas is 607.5 wide.
        AnchorCase{"portraitRightEdge",
                   1080,
                   1920,
                   1,
                   {1, 0.5f},
                   {1, 0.5f},
                   {1, 0.5f},
                   {0, 0},
                   {100, 100},
                   {1080 - 177.7778f, 960 - 88.8889f, 177.7778f, 177.7778f}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

// The panel grows around its centre (960, 540) to span (560, 340) to (1360, 740). The fill keeps
// its inset of 10 on each side, giving (570, 350) and 780 by 380. The corner box stays attached to
// the bottom-right, so its left edge is 1360 - 30 = 1330.
TEST_F(UiTest, ParentResizeMovesStretchedAndAnchoredChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel =
        MakeRect(canvas.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform& fill =
        MakeRect(panel.gameObject(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform& corner = MakeRect(panel.gameObject(), "Corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 30});
    // No frame runs between this call and the checks, so the children's corners must already
    // reflect the parent's new size when they are read.
    panel.SetSizeDelta({800, 400});
    ExpectRect(ScreenRect(fill), {570, 350, 780, 380});
    ExpectRect(ScreenRect(corner), {1330, 340, 30, 30});
    // A window resize reaches the children through the canvas in the next frame.
    SetWindow(960, 540);
    host.Frame();
    // The canvas scale is now 0.5, so every number is half of the fill's earlier rectangle.
    ExpectRect(ScreenRect(fill), {285, 175, 390, 190});
}

// The box's pivot is its bottom-left corner, at screen (100, 200). Local points are measured from
// the pivot, so (110, 230) becomes (10, 30).
TEST_F(UiTest, ScreenPointToLocalPointWithAndWithoutCamera) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect(canvas.gameObject(), "Box", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50});
    Vector2 local;
    // The assertion stops the test on failure, because the values in local would mean nothing
    // after a failed conversion.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {110, 230}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 30, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {110, 230}, nullptr));
    // This point is one pixel left of the box's edge at x 100, with y still inside, so only the
    // horizontal bound can reject it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {99, 230}, nullptr));
}

TEST_F(UiTest, SettingLocalPositionMovesAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box =
        MakeRect(canvas.gameObject(), "Box", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    // The local position is read back instead of assumed, since its origin differs from the anchor
    // that anchoredPosition is measured from. Only the change has to agree: 100 + 5 = 105 and 100
    // - 7 = 93.
    const Vector3 lp = box.localPosition();
    box.SetLocalPosition({lp.x + 5, lp.y - 7, 0});
    EXPECT_EQ(box.anchoredPosition(), Vector2(105, 93));
    box.SetPosition({600, 500, 0});
    // SetPosition places the pivot, here the centre of a 50 by 50 box, so the bottom-left corner
    // is 25 less on both axes: (575, 475).
    ExpectRect(ScreenRect(box), {575, 475, 50, 50});
}

}  // namespace
}  // namespace engine::uitest
