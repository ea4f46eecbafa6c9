/*
 * Turns queued input events into per-frame state that game code polls. Enqueue only stores an
 * event; the hook set by Install runs ProcessEvents, which clears the previous frame's edges and
 * then applies the queued events in order. The getters read that one shared state, so an answer
 * holds until the next ProcessEvents or Reset. One finger at a time, the primary one, also drives
 * mouse button 0 and the mouse position, so code written for the mouse responds to touch.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <bitset>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);

struct InputState {
    std::vector<InputEvent> queue;
    // Held lasts from press to release; down and up are edges that last one frame. A press and
    // release in the same batch leaves both edges set and held false.
    bool mouseHeld[Input::kMouseButtons] = {};
    bool mouseDown[Input::kMouseButtons] = {};
    bool mouseUp[Input::kMouseButtons] = {};
    Vector2 mousePosition;
    Vector2 scroll;
    std::vector<Touch> touches;
    int primaryFinger = -1;  // the finger that drives pointer 0, -1 when none
    std::bitset<kKeyCount> keyHeld, keyDown, keyUp;
    std::string text;
    Engine::HookId hook = 0;
};

InputState& S() {
    static InputState state;
    return state;
}

bool ValidButton(int b) {
    return b >= 0 && b < Input::kMouseButtons;
}
int KeyIndex(Key k) {
    const int i = static_cast<int>(k);
    return (i > 0 && i < kKeyCount) ? i : -1;
}

void PressButton(int b, Vector2 p) {
    auto& s = S();
    // The position is taken even when the button is then rejected as invalid or already held.
    s.mousePosition = p;
    if (!ValidButton(b) || s.mouseHeld[b]) return;
    s.mouseHeld[b] = true;
    s.mouseDown[b] = true;
}

void ReleaseButton(int b, Vector2 p) {
    auto& s = S();
    s.mousePosition = p;
    if (!ValidButton(b) || !s.mouseHeld[b]) return;
    s.mouseHeld[b] = false;
    s.mouseUp[b] = true;
}

Touch* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void EndTouch(const InputEvent& e, TouchPhase phase) {
    auto& s = S();
    Touch* t = FindTouch(e.button);
    // A touch that has ended stays in the list until the next ProcessEvents, so it is skipped here
    // to keep its final phase.
    if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    t->phase = phase;
    if (s.primaryFinger == e.button) {
        ReleaseButton(0, e.position);
        // Fingers still down do not take over; the next new finger becomes the primary one.
        s.primaryFinger = -1;
    }
}

void Apply(const InputEvent& e) {
    auto& s = S();
    using T = InputEvent::Type;
    switch (e.type) {
        case T::MouseMove:
            s.mousePosition = e.position;
            break;
        case T::MouseDown:
            PressButton(e.button, e.position);
            break;
        case T::MouseUp:
            ReleaseButton(e.button, e.position);
            break;
        case T::TouchDown: {
            // A second down for a finger still on the screen is treated as a move, so it makes no
            // new touch or button press.
            if (Touch* t = FindTouch(e.button);
                t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            // Removes an ended touch of the same finger, so an id appears at most once in the
            // list.
            std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == e.button; });
            s.touches.push_back(Touch{e.button, e.position, {}, TouchPhase::Began});
            if (s.primaryFinger < 0) {
                s.primaryFinger = e.button;
                PressButton(0, e.position);
            }
            break;
        }
        case T::TouchMove: {
            Touch* t = FindTouch(e.button);
            if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            // Deltas add up over the frame: moves from x 10 to 14 to 20 leave 10, not 6.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began is kept for the rest of the frame, so polling code still sees the start of a
            // touch that moved at once.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (s.primaryFinger == e.button) s.mousePosition = e.position;
            break;
        }
        case T::TouchUp:
            EndTouch(e, TouchPhase::Ended);
            break;
        case T::TouchCancel:
            EndTouch(e, TouchPhase::Canceled);
            break;
        case T::KeyDown: {
            const int k = KeyIndex(e.key);
            if (k < 0 || s.keyHeld[k]) break;  // auto-repeat and unknown keys
            s.keyHeld[k] = true;
            s.keyDown[k] = true;
            break;
        }
        case T::KeyUp: {
            const int k = KeyIndex(e.key);
            if (k < 0 || !s.keyHeld[k]) break;
            s.keyHeld[k] = false;
            s.keyUp[k] = true;
            break;
        }
        case T::Text:
            // The unsigned compare drops control bytes but keeps UTF-8 bytes of 0x80 and up, which
            // are negative where char is signed.
            for (char c : e.text)
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) s.text.push_back(c);
            break;
        case T::Wheel:
            s.scroll += e.wheel;
            break;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mouseDown[b];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().mouseHeld[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mouseUp[b];
}
Vector2 Input::mousePosition() {
    return S().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range (touch count " +
                        std::to_string(touchCount()) + ")");
        return Touch{};
    }
    return S().touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetKeyDown(Key k) {
    const int i = KeyIndex(k);
    return i >= 0 && S().keyDown[i];
}
bool Input::GetKey(Key k) {
    const int i = KeyIndex(k);
    return i >= 0 && S().keyHeld[i];
}
bool Input::GetKeyUp(Key k) {
    const int i = KeyIndex(k);
    return i >= 0 && S().keyUp[i];
}
bool Input::anyKey() {
    const auto& s = S();
    return s.keyHeld.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const auto& s = S();
    return s.keyDown.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::Enqueue(InputEvent event) {
    S().queue.push_back(std::move(event));
}

void Input::ProcessEvents() {
    auto& s = S();
    for (int b = 0; b < kMouseButtons; ++b)
        s.mouseDown[b] = s.mouseUp[b] = false;
    s.keyDown.reset();
    s.keyUp.reset();
    s.text.clear();
    s.scroll = {};
    // Ended touches go now, after being visible for one frame, and before the rest are set to
    // Stationary, which would hide their end.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<InputEvent> events;
    // Swapping empties the queue first, so an event enqueued during the loop waits for the next
    // call.
    events.swap(s.queue);
    for (const auto& e : events)
        Apply(e);
}

void Input::Install() {
    auto& s = S();
    // An id of 0 means no hook. With two hooks ProcessEvents would run twice a frame, and the
    // second run would clear the edges set by the first.
    if (s.hook != 0) Engine::RemoveHook(s.hook);
    s.hook = Engine::AddHook(
        FramePhase::Input, [] { ProcessEvents(); }, kHookOrder);
}

void Input::Reset() {
    auto& s = S();
    // Kept across the reset so that a later Install can still remove the hook.
    const Engine::HookId hook = s.hook;
    s = InputState{};
    s.hook = hook;
}

}  // namespace engine
