// Layout groups place the active children in sibling order, skip inactive ones, and do not run
// again while nothing changed.
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"

namespace engine::uitest {
namespace {

// Rectangle in the parent's space with the parent's top-left corner at the origin (y down).
struct Placed {
    // Both axes are measured in world units. They equal layout units only while the canvas scale
    // is 1, because no scale is divided out.
    float x, y, w, h;
};

// GetWorldCorners gives index 0 as the bottom-left corner, 1 as the top-left and 2 as the
// top-right, with y up. Subtracting the child's top from the parent's top turns that into a y that
// grows downwards. The child must have a parent that carries a RectTransform, since both pointers
// are dereferenced unchecked.
Placed InParent(const RectTransform& child) {
    const RectTransform& p = *RectTransform::Of(*child.gameObject().parent());
    Vector3 c[4], pc[4];
    child.GetWorldCorners(c);
    p.GetWorldCorners(pc);
    return {c[0].x - pc[1].x, pc[1].y - c[1].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The object's name goes into each message because a failure is reported at a line in this helper,
// which would not tell which child was misplaced.
void ExpectPlaced(const RectTransform& rt, Placed e) {
    const Placed a = InParent(rt);
    EXPECT_NEAR(a.x, e.x, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(a.y, e.y, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(a.w, e.w, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(a.h, e.h, 0.01f) << rt.gameObject().name();
}

class LayoutTest : public UiTest {
protected:
    // Both anchors sit at the canvas centre, so the anchor span is zero and the size delta is the
    // container's actual size.
    RectTransform& Container(Vector2 size) {
        Canvas& canvas = MakeCanvas();
        return MakeRect(canvas.gameObject(), "Container", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                        size);
    }
    // Children are created in index order, so C0 is the first sibling. The size matters only on
    // axes the group does not control; a controlled axis overwrites it.
    std::vector<RectTransform*> Children(RectTransform& parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&MakeRect(parent.gameObject(), "C" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0, 0}, size));
        return out;
    }
};

// Each step is child width plus spacing, 100 + 20 = 120, starting from the padding of 10. With C1
// inactive, C2 lands at 10 + 120 = 130 and C3 at 250.
TEST_F(LayoutTest, HorizontalGroupSkipsInactiveChildren) {
    RectTransform& box = Container({1000, 100});
    auto& group = box.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 5, 5};
    group.spacing = 20;
    auto c = Children(box, 4, {100, 50});
    c[1]->gameObject().SetActive(false);
    host.Frame();
    ExpectPlaced(*c[0], {10, 5, 100, 50});
    ExpectPlaced(*c[2], {130, 5, 100, 50});  // no gap where C1 would be
    ExpectPlaced(*c[3], {250, 5, 100, 50});
    // Showing it again puts it back in sibling order.
    c[1]->gameObject().SetActive(true);
    host.Frame();
    ExpectPlaced(*c[1], {130, 5, 100, 50});
    // All four are active now, so C3 is three steps along: 10 + 3 * 120 = 370.
    ExpectPlaced(*c[3], {370, 5, 100, 50});
    // Moving a child to the front reorders.
    c[3]->gameObject().SetAsFirstSibling();
    host.Frame();
    ExpectPlaced(*c[3], {10, 5, 100, 50});
}

// Width is controlled and expanded, so the children's own 50 becomes the container's 400. Height
// is not controlled and stays 80, which puts C2 at 2 * (80 + 10) = 180.
TEST_F(LayoutTest, VerticalGroupControlsWidthAndAlignsRows) {
    RectTransform& box = Container({400, 1000});
    auto& group = box.gameObject().AddComponent<VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    group.spacing = 10;
    group.childAlignment = TextAnchor::UpperCenter;
    auto c = Children(box, 3, {50, 80});
    host.Frame();
    ExpectPlaced(*c[0], {0, 0, 400, 80});
    ExpectPlaced(*c[2], {0, 180, 400, 80});
}

// Preferred widths take 200 + 50 of the 600. The remaining 350 goes to the only child with a
// flexible width, giving it 50 + 350 = 400. Heights come out as 0 because the group controls them
// and neither element sets a preferred height.
TEST_F(LayoutTest, FlexibleChildTakesTheSpareSpace) {
    RectTransform& box = Container({600, 100});
    auto& group = box.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    auto c = Children(box, 2, {0, 0});
    auto& fixed = c[0]->gameObject().AddComponent<LayoutElement>();
    fixed.preferredWidthValue = 200;
    auto& flex = c[1]->gameObject().AddComponent<LayoutElement>();
    flex.flexibleWidthValue = 1;
    flex.preferredWidthValue = 50;
    host.Frame();
    ExpectPlaced(*c[0], {0, 0, 200, 0});
    ExpectPlaced(*c[1], {200, 0, 400, 0});
}

// Three cells need 3 * 100 + 2 * 10 = 320, while a fourth would need 430. C0 is inactive and uses
// up no cell, so C3 takes the third column at 2 * 110 = 220 and C4 opens the second row at 50 + 5
// = 55. The children's own 10 by 10 size is replaced by the cell size.
TEST_F(LayoutTest, GridFillsRowsOfActiveChildren) {
    RectTransform& box = Container({350, 400});
    auto& grid = box.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    auto c = Children(box, 5, {10, 10});
    c[0]->gameObject().SetActive(false);
    host.Frame();
    // Three columns fit in 350.
    ExpectPlaced(*c[1], {0, 0, 100, 50});
    ExpectPlaced(*c[3], {220, 0, 100, 50});
    ExpectPlaced(*c[4], {0, 55, 100, 50});
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTheGroup) {
    RectTransform& box = Container({300, 10});
    // With the pivot on the top edge, a height change moves the bottom edge and leaves the top
    // where it is.
    box.SetPivot({0.5f, 1});
    auto& group = box.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 4;
    group.padding = {0, 0, 6, 6};
    auto& fitter = box.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto c = Children(box, 3, {300, 40});
    host.Frame();
    EXPECT_NEAR(box.rect().height, 6 + 40 * 3 + 4 * 2 + 6, 0.01f);
    c[2]->gameObject().SetActive(false);
    host.Frame();
    // Hiding a child removes its height and also one gap, so the fitted height drops from 140 to
    // 96.
    EXPECT_NEAR(box.rect().height, 6 + 40 * 2 + 4 + 6, 0.01f);
}

// Counts the horizontal input passes of a group.
class CountingGroup : public VerticalLayoutGroup {
public:
    int runs = 0;
    // Forwarding to the base keeps the group a working layout, which the position check in the
    // test below relies on.
    void CalculateLayoutInputHorizontal() override {
        ++runs;
        VerticalLayoutGroup::CalculateLayoutInputHorizontal();
    }
};

TEST_F(LayoutTest, NoRecomputationWhenNothingChanged) {
    RectTransform& box = Container({300, 600});
    auto& group = box.gameObject().AddComponent<CountingGroup>();
    auto c = Children(box, 3, {100, 40});
    host.Frame();
    // The first frame may take more than one pass, so later counts are compared with this baseline
    // instead of a fixed number.
    const int after = group.runs;
    EXPECT_GE(after, 1);
    host.Frames(5);
    EXPECT_EQ(group.runs, after);
    c[1]->SetSizeDelta({100, 60});
    host.Frame();
    // One resize must cost exactly one pass. If the group's own placing of its children marked it
    // as changed again, the count would go higher.
    EXPECT_EQ(group.runs, after + 1);
    // C0 is 40 high and C1 is now 60, so C2 starts at 100.
    ExpectPlaced(*c[2], {0, 100, 100, 40});
}

// No host.Frame() runs here, so the position of C1 below C0's 40 units can only come from the
// forced update.
TEST_F(LayoutTest, ForceUpdateLaysOutWithinTheFrame) {
    RectTransform& box = Container({300, 600});
    box.gameObject().AddComponent<VerticalLayoutGroup>();
    auto c = Children(box, 2, {100, 40});
    Canvas::ForceUpdateCanvases();
    ExpectPlaced(*c[1], {0, 40, 100, 40});
}

}  // namespace
}  // namespace engine::uitest
