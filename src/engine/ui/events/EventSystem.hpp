#pragma once
// Routes the pointer to UI elements and keyboard text to the selected element.
//
// Once a frame (Input phase, after the input module applied its events) the event system casts the
// pointer into the canvases (see UIRaycaster) and sends, to the components that implement the
// handler interfaces of PointerEventData.hpp:
// - enter / exit to every object from the hit up to the first ancestor shared with the last hit;
// - down to the first object from the hit upward that handles it; that object (or, when none handles
//   down, the first that handles click) is the pressed object;
// - begin drag once the pointer moved `dragThreshold` pixels from the press, then drag on each move,
//   end drag on release, all to the first object upward that handles drag; when the dragged object
//   is not the pressed one, the pressed object gets up at that moment and no click follows;
// - up to the pressed object on release, and click when the release hits the same click handler and
//   no drag began (a click is down and up on the same element);
// - scroll (wheel) to the first object upward from the hit that handles it.
// A press also selects the first object upward that handles select (nothing: the selection is
// cleared); the selected object gets IUpdateSelectedHandler every frame.
//
// Everything runs on real time and real input, so the UI works while the time scale is 0.
// Handlers run synchronously; destroying objects from a handler is safe (Destroy is deferred).

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/events/PointerEventData.hpp"

namespace engine {

class EventSystem {
public:
    static EventSystem& current();

    // True when the pointer is over a raycast target. `pointerId` -1 is the mouse, 0 the first touch;
    // both are the one pointer the input module drives.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    float dragThreshold = 10;         // screen pixels
    float multiClickInterval = 0.3f;  // seconds between presses that count as one multi-click
    bool sendPointerEvents = true;

    // The frame's work, reading Input (called by the UI system's Input-phase hook).
    void Process();
    // One pointer update from explicit values (Process feeds it from Input).
    void ProcessPointer(Vector2 position, bool pressed, bool released, bool held, Vector2 scroll = {});

    const PointerEventData& pointer() const { return pointer_; }
    // Forgets the pointer and the selection.
    void Reset();

    // First object from `start` upward with an enabled component implementing H (null when none).
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->parent())
            if (HasHandler<H>(*o)) return o;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& o) {
        for (Component* c : o.components())
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return true;
        return false;
    }
    // Calls `f` on every enabled H component of `target`; false when there was none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& f) {
        if (target == nullptr) return false;
        std::vector<Ref<Component>> comps;
        for (Component* c : target->components())
            if (dynamic_cast<H*>(c)) comps.emplace_back(c);
        bool any = false;
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            any = true;
            f(*dynamic_cast<H*>(c));
        }
        return any;
    }
    // Execute on the first handler from `start` upward; answers the object that handled it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& f) {
        GameObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, f);
        return target;
    }

private:
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void Drag();
    void EnterExit(GameObject* newEnter);

    PointerEventData pointer_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> selected_;
    std::vector<Ref<GameObject>> hovered_;
    bool overUI_ = false;
    bool held_ = false;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace engine
