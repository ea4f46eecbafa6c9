#pragma once
// Pointer, touch, keyboard, wheel and text input as the frame sees it.
//
// Platform back ends and the test host do not change the state directly: they queue InputEvents,
// and the Input phase hook (installed by Install) applies the queue at the start of each frame, in
// queue order. So "down this frame" and "up this frame" hold for exactly the one frame in which the
// event was applied, whatever the time scale: input counts frames, not game time.
//
// Coordinates are screen pixels with the origin at the BOTTOM-left corner and y up.
//
// Mouse and touch: mouse button 0 is pointer 0. A touch screen drives pointer 0 as well: the first
// finger to touch while no other finger is down moves the pointer and presses and releases button 0,
// so code that reads the mouse works with a finger too. Touches themselves are listed only for
// fingers (touchCount() stays 0 for a mouse). A touch is listed with phase Began in the frame it
// started, Moved or Stationary while it lasts, and Ended or Canceled in the frame it ended (it is
// gone the frame after).
//
// When a button goes down and up within one frame, both edges are reported in that frame and the
// button is not held afterwards. Repeated key-down events of a held key (auto-repeat) are ignored.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/Key.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text,
        Wheel
    };
    Type type = Type::MouseMove;
    Vector2 position;     // pointer and touch events
    int button = 0;       // mouse button (0 left, 1 right, 2 middle), or a touch's finger id
    Key key = Key::None;  // key events
    bool repeat = false;  // key-down produced by auto-repeat
    std::string text;     // text events (UTF-8)
    Vector2 wheel;        // wheel events: x right, y away from the user

    static InputEvent MouseMove(Vector2 p) { return Make(Type::MouseMove, p, 0); }
    static InputEvent MouseDown(Vector2 p, int button = 0) { return Make(Type::MouseDown, p, button); }
    static InputEvent MouseUp(Vector2 p, int button = 0) { return Make(Type::MouseUp, p, button); }
    static InputEvent TouchDown(int finger, Vector2 p) { return Make(Type::TouchDown, p, finger); }
    static InputEvent TouchMove(int finger, Vector2 p) { return Make(Type::TouchMove, p, finger); }
    static InputEvent TouchUp(int finger, Vector2 p) { return Make(Type::TouchUp, p, finger); }
    static InputEvent KeyDown(Key k) {
        InputEvent e;
        e.type = Type::KeyDown;
        e.key = k;
        return e;
    }
    static InputEvent KeyUp(Key k) {
        InputEvent e;
        e.type = Type::KeyUp;
        e.key = k;
        return e;
    }
    static InputEvent Text(std::string t) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(t);
        return e;
    }
    static InputEvent Wheel(Vector2 d) {
        InputEvent e;
        e.type = Type::Wheel;
        e.wheel = d;
        return e;
    }

private:
    static InputEvent Make(Type t, Vector2 p, int b) {
        InputEvent e;
        e.type = t;
        e.position = p;
        e.button = b;
        return e;
    }
};

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // ---- Pointer (mouse button 0 = pointer 0) ----
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector2 mousePosition();
    // Wheel movement this frame (the sum of this frame's wheel events).
    static Vector2 mouseScrollDelta();

    // ---- Touches ----
    static int touchCount();
    // The touch at `index` (0 .. touchCount()-1, in the order the fingers touched); an index out of
    // range logs an error and answers a Canceled touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // ---- Keys ----
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();      // a key or mouse button is held
    static bool anyKeyDown();  // a key or mouse button went down this frame

    // Text typed this frame (UTF-8), without control characters.
    static const std::string& inputString();

    // ---- Feeding ----
    // Queues an event for the next Input phase. Safe to call at any point of a frame.
    static void Enqueue(InputEvent event);
    // Applies the queue: clears last frame's edges, then applies the events in order. Run by the
    // Input phase hook; tests of this class may call it directly.
    static void ProcessEvents();
    // Adds the Input phase hook (order kHookOrder); calling it again replaces the hook, so it is safe
    // to call after Engine::ResetAll.
    static void Install();
    // Clears all state and the queue (nothing held, pointer at the origin).
    static void Reset();

    // Hook order of ProcessEvents; platform pumps run before it (lower order).
    static constexpr int kHookOrder = -1000;
};

}  // namespace engine
