// Pointer routing through injected input: the topmost raycast target takes the tap, blockers eat it,
// hidden elements let it through, a click is down and up on one element, and button listeners run
// in their defined order.
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine::uitest {
namespace {

// Records the pointer events its object receives.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // Must be set before the first pointer event, since Note dereferences it. Probes in a test can
    // share one log, which then shows the order of events across objects.
    std::vector<std::string>* log = nullptr;
    // Builds entries such as "A:down" from the object's name and the event.
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note("click");
        // Keeps the count carried by the latest click, so a test can tell a double press from two
        // separate ones.
        clickCount = e.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
    int clickCount = 0;
};

// The same without drag handling (so moving while pressed is no drag).
class TapProbe : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Needed before any event arrives, as in Probe.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Fixture for the routing tests. Boxes are placed relative to the canvas centre, which is screen
// point (960, 540), so a box at x = 100 is centred on 1060.
class PointerTest : public UiTest {
protected:
    // The counter is captured by reference and must outlive every tap that can reach the button.
    // It is the button's first runtime listener, so it runs before listeners a test adds later.
    Button& MakeButton(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size, int& clicks) {
        UIImage& img = MakeBox(parent, name, pos, size);
        Button& b = img.gameObject().AddComponent<Button>();
        b.onClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Filled by the probes and never cleared by them. A test with several phases clears it between
    // them.
    std::vector<std::string> log;
};

TEST_F(PointerTest, TopmostTargetTakesTheTapAndBlockersEatIt) {
    Canvas& canvas = MakeCanvas();
    int under = 0, over = 0;
    // Under covers x 810 to 1110 and Over covers 910 to 1210. A tap at 1080 is inside both, one at
    // 840 only inside Under.
    MakeButton(canvas.gameObject(), "Under", {0, 0}, {300, 300}, under);
    Button& top = MakeButton(canvas.gameObject(), "Over", {100, 0}, {300, 300}, over);
    host.Frame();

    host.Tap({960 + 120, 540});  // inside both: the later sibling draws on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    host.Tap({960 - 120, 540});  // inside the lower one only
    EXPECT_EQ(under, 1);

    // A full-canvas blocker drawn last eats every tap; hidden, it lets them through.
    RectTransform& blocker =
        MakeRect(canvas.gameObject(), "Blocker", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    UIImage& blockerImage = blocker.gameObject().AddComponent<UIImage>();
    // Fully transparent, yet it still takes the taps: what counts for routing is the raycast
    // target, not what can be seen.
    blockerImage.SetColor(Color::clear());
    host.Tap({960 + 120, 540});
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    blocker.gameObject().SetActive(false);
    host.Tap({960 + 120, 540});
    EXPECT_EQ(over, 2);

    // A graphic that is not a raycast target and a group that does not block let taps through too.
    blocker.gameObject().SetActive(true);
    blockerImage.raycastTarget = false;
    host.Tap({960 + 120, 540});
    EXPECT_EQ(over, 3);
    // Restored before the group is tried, so that the next tap can pass only because of
    // blocksRaycasts.
    blockerImage.raycastTarget = true;
    blocker.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    host.Tap({960 + 120, 540});
    EXPECT_EQ(over, 4);

    // A child draws over its parent.
    int child = 0;
    // Over's centre is at x 1060, so the child covers 1035 to 1085 there. The blocker's group
    // still lets taps through at this point.
    MakeButton(top.gameObject(), "Child", {0, 0}, {50, 50}, child);
    host.Tap({960 + 100, 540});
    EXPECT_EQ(child, 1);
    // The child's button uses up the click, and its parent button does not get it as well.
    EXPECT_EQ(over, 4);
}

TEST_F(PointerTest, LaterCanvasInSortingOrderIsOnTop) {
    Canvas& back = MakeCanvas("Back");
    Canvas& front = MakeCanvas("Front");
    int a = 0, b = 0;
    // The buttons are made in the opposite order to their canvases, so the result must come from
    // the canvas order and not from which button is newer.
    MakeButton(front.gameObject(), "OnFront", {0, 0}, {200, 200}, a);
    MakeButton(back.gameObject(), "OnBack", {0, 0}, {200, 200}, b);
    host.Tap({960, 540});
    EXPECT_EQ(a, 1);  // created later, same sorting order
    // Changed between two taps without rebuilding anything, so the new order must apply to the
    // very next tap.
    back.sortingOrder = 5;
    host.Tap({960, 540});
    EXPECT_EQ(b, 1);
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameElement) {
    Canvas& canvas = MakeCanvas();
    // A covers x 660 to 860 and B 1060 to 1260. The points used below are their centres.
    UIImage& a = MakeBox(canvas.gameObject(), "A", {-200, 0}, {200, 200});
    UIImage& b = MakeBox(canvas.gameObject(), "B", {200, 0}, {200, 200});
    a.gameObject().AddComponent<TapProbe>().log = &log;
    b.gameObject().AddComponent<TapProbe>().log = &log;
    const Vector2 pa{760, 540}, pb{1160, 540};

    // Hovering for a frame before the press puts the enter entry ahead of the down entry.
    host.InjectPointerMove(pa);
    host.Frame();
    host.InjectPointerDown(pa);
    host.Frame();
    // Move and release arrive in the same frame. The hover changes first, then the up goes to A,
    // which took the press, and neither box gets a click.
    host.InjectPointerMove(pb);
    host.InjectPointerUp(pb);
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

    log.clear();
    host.InjectPointerDown(pb);
    host.Frame();
    // The pointer is still inside B from the first phase, so no second enter is logged.
    host.InjectPointerMove({pb.x + 3, pb.y});  // a small move inside: still a click
    host.Frame();
    host.InjectPointerUp({pb.x + 3, pb.y});
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

TEST_F(PointerTest, DragPastTheThresholdSuppressesTheClick) {
    Canvas& canvas = MakeCanvas();
    // Covers x 760 to 1160, so the whole drag stays on A. The click is missing because of the
    // drag, not because the pointer left the element.
    UIImage& a = MakeBox(canvas.gameObject(), "A", {0, 0}, {400, 400});
    Probe& p = a.gameObject().AddComponent<Probe>();
    p.log = &log;
    // No move comes first: the press itself has to produce the enter before the down.
    host.InjectPointerDown({960, 540});
    host.Frame();
    host.InjectPointerMove({965, 540});  // below the 10 px threshold
    host.Frame();
    // Now 30 px from the press point. Begin and the first drag are both delivered in this one
    // frame.
    host.InjectPointerMove({990, 540});
    host.Frame();
    // The move gives the second drag entry before the release in the same frame is handled. The up
    // then comes before the enddrag.
    host.InjectPointerMove({1000, 540});
    host.InjectPointerUp({1000, 540});
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:begindrag", "A:drag", "A:drag", "A:up",
                                             "A:enddrag"}));
}

TEST_F(PointerTest, DoublePressCountsClicks) {
    Canvas& canvas = MakeCanvas();
    Probe& p = MakeBox(canvas.gameObject(), "A", {0, 0}, {200, 200}).gameObject().AddComponent<Probe>();
    p.log = &log;
    host.Tap({960, 540});
    EXPECT_EQ(p.clickCount, 1);
    host.Tap({960, 540});  // 2 frames later, well within 0.3 s
    EXPECT_EQ(p.clickCount, 2);
    // Longer than the 0.3 s allowed between presses, so the next click starts again at 1.
    host.RunFor(0.5f);
    host.Tap({960, 540});
    EXPECT_EQ(p.clickCount, 1);
}

TEST_F(PointerTest, ButtonsWorkAtTimeScaleZeroAndNotWhenNotInteractable) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& b = MakeButton(canvas.gameObject(), "B", {0, 0}, {200, 100}, clicks);
    host.SetTimeScale(0);
    host.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    // The tap is dropped, not kept for later: the count after everything is enabled again is 2,
    // one for each tap made while the button was usable.
    b.SetInteractable(false);
    host.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    b.SetInteractable(true);
    // The group sits on the canvas, above the button. Its flag turns the button off although the
    // button's own flag is true.
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    host.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    host.Tap({960, 540});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, PointerOverUiForMouseAndTouch) {
    Canvas& canvas = MakeCanvas();
    MakeBox(canvas.gameObject(), "Box", {0, 0}, {200, 200});
    host.InjectPointerMove({960, 540});
    host.Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    // With no finger down, id 0 also answers for the mouse.
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    // Outside the box, which covers x 860 to 1060 and y 440 to 640.
    host.InjectPointerMove({100, 100});
    host.Frame();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    // The mouse was last placed off the box, so a true answer for id 0 has to come from the touch.
    host.InjectTouch(0, TouchPhase::Began, {960, 540});
    host.Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    // Lifts the finger so that the test does not finish with a touch held down.
    host.InjectTouch(0, TouchPhase::Ended, {960, 540});
    host.Frame();
}

TEST_F(PointerTest, TemplateListenersRunBeforeRuntimeListenersInOrderAdded) {
    // The event works without a button. The two kinds of listener are added alternately, so plain
    // insertion order would fail the check.
    ButtonClickedEvent event;
    std::vector<std::string> order;
    event.AddListener([&] { order.push_back("runtime1"); });
    event.AddPersistentListener([&] { order.push_back("template1"); });
    event.AddListener([&] { order.push_back("runtime2"); });
    event.AddPersistentListener([&] { order.push_back("template2"); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"template1", "template2", "runtime1", "runtime2"}));
    // RemoveAllListeners leaves the template's wiring.
    order.clear();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"template1", "template2"}));
}

TEST_F(PointerTest, ListenerRemovingItselfDuringTheClick) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& b = MakeButton(canvas.gameObject(), "B", {0, 0}, {200, 100}, clicks);
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures both by reference. The value
    // of later is filled in after that listener is added but before any tap runs it.
    UIListenerId self = 0, later = 0;
    self = b.onClick().AddListener([&] {
        calls.push_back("self");
        // Removes the listener while it is running. The lines after this still use its captures,
        // so the event has to keep the callable alive until the call returns.
        b.onClick().RemoveListener(self);
        b.onClick().RemoveListener(later);                           // removed before its turn: not called
        b.onClick().AddListener([&] { calls.push_back("added"); });  // from the next click on
    });
    later = b.onClick().AddListener([&] { calls.push_back("later"); });
    host.Tap({960, 540});
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    // The counter from MakeButton runs first and is untouched by the changes made during the
    // click.
    EXPECT_EQ(clicks, 1);
    host.Tap({960, 540});
    // The list is not cleared between the taps. The second tap adds one "added" entry, and since
    // self is gone, nothing registers another copy.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ReplacedClickEventAndNamedActions) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& b = MakeButton(canvas.gameObject(), "B", {0, 0}, {200, 100}, clicks);
    // A wrapper keeps the old event and installs its own, which calls the old listeners.
    std::shared_ptr<ButtonClickedEvent> old = b.onClickEvent();
    auto mine = std::make_shared<ButtonClickedEvent>();
    int wrapped = 0;
    // The old event holds the counter from MakeButton, so a single tap must raise both wrapped and
    // clicks by one.
    mine->AddListener([&] {
        ++wrapped;
        old->Invoke();
    });
    b.SetOnClick(mine);
    // A template binding by action name.
    int named = 0;
    b.RegisterAction("OnClickPlay", [&] { ++named; });
    // The call is stored as a target and a name. The action registered on the button under that
    // name runs when the event is invoked.
    b.onClick().AddPersistentCall(b, "OnClickPlay");
    host.Tap({960, 540});
    EXPECT_EQ(wrapped, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace engine::uitest
