/*
 * Turns pointer samples into UI events and keeps the state that links one update to the next.
 * Process has the layout updated, reads Input and hands the values to ProcessPointer, which casts
 * into the canvases and then runs Press, EnterExit, Drag and Release in that order. These share
 * pointer_: Press records which objects take the press and the drag, Drag and Release act on those
 * records, and Release clears them. Pressed, dragged, hovered and selected objects are held
 * through Ref, so one destroyed meanwhile reads as null.
 */
#include "engine/ui/events/EventSystem.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/events/UIRaycaster.hpp"

namespace engine {

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < -1 || pointerId > 0) return false;
    return overUI_;
}

void EventSystem::Reset() {
    pointer_ = PointerEventData{};
    lastPress_.reset();
    selected_.reset();
    hovered_.clear();
    overUI_ = false;
    held_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Stored before the handlers run, so a deselect handler that reads the selection already sees
    // the new object.
    selected_ = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // The deselect handler may have changed the selection again.
    if (object && selected_.get() == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    // The frame counter went back: the engine was reset, and with it every object we knew.
    if (Time::frameCount() < lastFrame_) Reset();
    lastFrame_ = Time::frameCount();
    UISystem::UpdateLayout();
    ProcessPointer(Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                   Input::GetMouseButton(0), Input::mouseScrollDelta());
    // Runs after the pointer work, so an object selected by this frame's press is updated in the
    // same frame. An inactive object stays selected but gets no update.
    if (GameObject* sel = selected_.get(); sel && sel->activeInHierarchy())
        Execute<IUpdateSelectedHandler>(sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::ProcessPointer(Vector2 position, bool pressed, bool released, bool held, Vector2 scroll) {
    PointerEventData& e = pointer_;
    e.delta = position - e.position;
    e.position = position;
    e.scrollDelta = scroll;
    e.used = false;
    const RaycastResult hit = UIRaycaster::Raycast(position);
    e.pointerCurrentRaycast = hit;
    overUI_ = hit.isValid();
    // With events off, the position, the raycast and overUI_ are still kept current. A press begun
    // earlier stays held; if the button is up when events return, the Release below ends it.
    if (!sendPointerEvents) return;
    GameObject* target = hit.gameObject;

    // Press comes first and sets held_, so a tap that goes down and up within one update still
    // reaches Release and can click.
    if (pressed) Press(target);
    EnterExit(target);
    Drag();
    // A release without a press we saw (the press fell before the UI existed) is only a move; a
    // button no longer held without a release (focus lost) counts as a release.
    if (held_ && (released || (!held && !pressed))) Release(target);

    if (scroll.x != 0 || scroll.y != 0)
        ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Press(GameObject* hit) {
    PointerEventData& e = pointer_;
    e.eligibleForClick = true;
    // Movement up to the press is not part of a drag: with a zero delta, Drag sends no OnDrag in
    // the press update.
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    held_ = true;

    GameObject* newSelected = GetEventHandler<ISelectHandler>(hit);
    if (newSelected != selected_.get()) SetSelectedGameObject(newSelected);

    // Hover is brought up to date before the down event, so the pressed object has had its enter
    // first.
    EnterExit(hit);
    GameObject* pressedObject =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (pressedObject == nullptr) pressedObject = GetEventHandler<IPointerClickHandler>(hit);

    const float now = Time::realtimeSinceStartup();
    // Each press is timed against the one before it: with the interval at 0.3, presses on one
    // object at 1.0, 1.2 and 1.6 s count 1, 2 and 1.
    if (pressedObject != nullptr && lastPress_.get() == pressedObject &&
        now - e.clickTime < multiClickInterval) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = pressedObject;
    e.rawPointerPress = hit;
    lastPress_ = pressedObject;

    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = drag;
    // A handler may clear useDragThreshold here; Drag then begins in this same update, without
    // waiting for movement.
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag() {
    PointerEventData& e = pointer_;
    GameObject* drag = e.pointerDrag.get();
    if (drag == nullptr || !held_) return;
    if (!e.dragging) {
        const float moved = (e.position - e.pressPosition).Magnitude();
        // A press at (100, 100) moved to (106, 108) has gone exactly 10 pixels, which is enough at
        // the default threshold; 9 would wait.
        if (e.useDragThreshold && moved < dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        if (e.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress.reset();
            e.rawPointerPress.reset();
        }
    }
    if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
        Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(GameObject* hit) {
    PointerEventData& e = pointer_;
    GameObject* pressed = e.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    if (pressed != nullptr && pressed == clickHandler && e.eligibleForClick && !e.dragging)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging && e.pointerDrag)
        Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
    e.dragging = false;
    held_ = false;
}

void EventSystem::EnterExit(GameObject* newEnter) {
    PointerEventData& e = pointer_;
    std::erase_if(hovered_, [](const Ref<GameObject>& r) { return !r; });
    GameObject* old = e.pointerEnter.get();
    // When the entered object was destroyed, old is null while its ancestors may remain in
    // hovered_. Moving to empty space must still send them their exit, hence the test for an empty
    // list.
    if (old == newEnter && (newEnter != nullptr || hovered_.empty())) return;
    if (newEnter == nullptr || old == nullptr) {
        auto exiting = hovered_;
        hovered_.clear();
        for (auto it = exiting.begin(); it != exiting.end(); ++it)
            Execute<IPointerExitHandler>(it->get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        e.pointerEnter.reset();
        if (newEnter == nullptr) return;
        old = nullptr;
    }
    // The nearest ancestor of both keeps its hover.
    GameObject* common = nullptr;
    if (old != nullptr) {
        for (GameObject* a = old; a && !common; a = a->parent())
            for (GameObject* b = newEnter; b; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }
        // Moving from button A to button B in one panel makes the panel common: A gets exit, B
        // gets enter, the panel gets neither.
        for (GameObject* t = old; t && t != common; t = t->parent()) {
            Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
            std::erase_if(hovered_, [t](const Ref<GameObject>& r) { return r.get() == t; });
        }
    }
    e.pointerEnter = newEnter;
    // The chain is collected before any enter handler runs, so a handler that reparents an object
    // does not change who gets enter.
    std::vector<GameObject*> entering;
    for (GameObject* t = newEnter; t && t != common; t = t->parent())
        entering.push_back(t);
    for (GameObject* t : entering) {
        Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        hovered_.emplace_back(t);
    }
}

}  // namespace engine
