#pragma once
// A table of animator controllers by name, and the ready-made controllers the windows share.
//
// Ready-made (registered on first use of the table, under these names):
// - "ShowHide": triggers "show" (state "Show": fade in 0 -> 1 and scale 0.85 -> 1 over 0.25 s) and
//   "hide" (state "Hide": fade out and scale 1 -> 0.85 over 0.2 s, then the event "CloseEvent" at
//   0.2 s); default state "Idle" (animates nothing).
// - "ShowHideAnimationEnd": the same with the end event "OnAnimationEndEvent".
// - "FillSpend": triggers "fill" (a 0.3 s swell to 1.2) and "spend" (a 0.3 s dip to 0.85); "Idle".
// - "PulseButton": default state "Pulse" (a looping 1.2 s pulse of the scale 1 -> 1.08 -> 1); the
//   button-state triggers "Pressed" (state "Pressed", scale 0.92), "Normal", "Highlighted" and
//   "Selected" (back to "Pulse"), "Disabled" (state "Disabled", scale 1, no pulse).
// - "ButtonStates": the button-state triggers "Normal", "Highlighted" (scale 1.04), "Pressed" (0.94),
//   "Selected" and "Disabled" as 0.08 s scale moves, for buttons with an animation transition.
// - "FlyingItem": default state "Fly", 1 s: pops in (scale 0.6 -> 1.2 -> 1 over 0.3 s), fades out from
//   0.8 s, event "OnAnimationEndEvent" at 1 s.
// - "Zoom": state "zoom" (played by name: scale 0 -> 1.1 -> 1 over 0.25 s); default "Idle".
// - "BlinkOnce": trigger "blinkonce" (alpha 1 -> 0.2 -> 1 twice over 0.6 s); default "Idle".
// The show/hide fades drive the object's CanvasGroup when it has one (else its graphic's alpha).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/animation/AnimatorController.hpp"

namespace engine {

class AnimatorControllers {
public:
    static void Register(std::string name, std::shared_ptr<const AnimatorController> controller);
    // Null when no controller has that name.
    static std::shared_ptr<const AnimatorController> Get(std::string_view name);
    static std::vector<std::string> Names();

    // Builders of the ready-made controllers, for variants with other end events or timings.
    static std::shared_ptr<AnimatorController> ShowHide(std::string endEvent = "CloseEvent",
                                                        float showSeconds = 0.25f, float hideSeconds = 0.2f);
    static std::shared_ptr<AnimatorController> FillSpend();
    static std::shared_ptr<AnimatorController> PulseButton();
    static std::shared_ptr<AnimatorController> ButtonStates();
    static std::shared_ptr<AnimatorController> FlyingItem(std::string endEvent = "OnAnimationEndEvent",
                                                          float seconds = 1.0f);
    static std::shared_ptr<AnimatorController> Zoom();
    static std::shared_ptr<AnimatorController> BlinkOnce();
};

}  // namespace engine
