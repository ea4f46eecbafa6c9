/*
 * Builds ready-made animator controllers in code and keeps them in one table by name. Small
 * helpers assemble clips, states and any-state transitions, and the public builders combine them.
 * Register, Get and Names reach the table through T(), which fills in the built-in entries on the
 * first call. The builders do not use the table, so calling one directly gives a fresh controller
 * that is not registered.
 */
#include "engine/ui/animation/AnimatorControllers.hpp"

#include <map>

namespace engine {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

Clip MakeClip(std::string name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

// An empty path binds the curve to the animator's own object.
void Curve(const Clip& clip, AnimProperty p, AnimationCurve curve, std::string path = {}) {
    clip->curves.push_back({std::move(path), p, std::move(curve)});
}

void AddState(AnimatorController& c, std::string name, std::shared_ptr<const AnimationClip> clip = nullptr) {
    c.states.push_back({std::move(name), std::move(clip), 1});
}

// The -1 keeps exitTime unused; the trigger alone starts the transition. As "*" includes the
// current state, firing the trigger again restarts the clip.
void AnyOn(AnimatorController& c, std::string trigger, std::string to) {
    c.transitions.push_back({"*", std::move(to), std::move(trigger), -1});
}

std::shared_ptr<AnimatorController> ScaleStates(const std::string& name, float pressed, float highlighted,
                                                bool pulse) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    const float t = 0.08f;
    // Scale only: the game keeps the alpha of buttons (canvas groups) for its own use.
    auto move = [&](const std::string& state, float from, float to) {
        Clip clip = MakeClip(state, t);
        Curve(clip, AnimProperty::LocalScaleXY, AnimationCurve::EaseInOut(0, from, t, to));
        return clip;
    };
    if (pulse) {
        Clip p = MakeClip("Pulse", 1.2f, true);
        Curve(p, AnimProperty::LocalScaleXY,
              AnimationCurve::Points({{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}, AnimationCurve::Mode::Smooth));
        AddState(*c, "Pulse", p);
        AddState(*c, "Pressed", move("Pressed", 1, pressed));
        // A curve from 1 to 1 still writes the scale: disabling in mid-pulse, say at 1.05, puts
        // the object back to 1. A state without a clip would leave it at 1.05.
        AddState(*c, "Disabled", move("Disabled", 1, 1));
        c->defaultState = "Pulse";
        AnyOn(*c, "Pressed", "Pressed");
        AnyOn(*c, "Normal", "Pulse");
        AnyOn(*c, "Highlighted", "Pulse");
        AnyOn(*c, "Selected", "Pulse");
        AnyOn(*c, "Disabled", "Disabled");
    } else {
        // Begins at the pressed scale so that a release grows back smoothly, from 0.94 to 1 for
        // ButtonStates.
        AddState(*c, "Normal", move("Normal", pressed, 1));
        AddState(*c, "Highlighted", move("Highlighted", 1, highlighted));
        AddState(*c, "Pressed", move("Pressed", 1, pressed));
        AddState(*c, "Selected", move("Selected", 1, 1));
        AddState(*c, "Disabled", move("Disabled", 1, 1));
        c->defaultState = "Normal";
        // Here each trigger has the same name as the state it enters.
        for (const char* s : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"})
            AnyOn(*c, s, s);
    }
    return c;
}

struct Table {
    // std::less<> lets Get search with a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byName;
    bool builtIns = false;
};

// Since Register also comes through here, the built-ins are in place before the caller's entry is
// stored. A caller can therefore replace a built-in such as "Zoom" and will not be overwritten
// later.
Table& T() {
    static Table t;
    if (!t.builtIns) {
        t.builtIns = true;
        t.byName["ShowHide"] = AnimatorControllers::ShowHide("CloseEvent");
        t.byName["ShowHideAnimationEnd"] = AnimatorControllers::ShowHide("OnAnimationEndEvent");
        t.byName["FillSpend"] = AnimatorControllers::FillSpend();
        t.byName["PulseButton"] = AnimatorControllers::PulseButton();
        t.byName["ButtonStates"] = AnimatorControllers::ButtonStates();
        t.byName["FlyingItem"] = AnimatorControllers::FlyingItem();
        t.byName["Zoom"] = AnimatorControllers::Zoom();
        t.byName["BlinkOnce"] = AnimatorControllers::BlinkOnce();
    }
    return t;
}

}  // namespace

// A name already in the table gets the new controller. Animators holding the old one keep using it
// through their own shared_ptr.
void AnimatorControllers::Register(std::string name, std::shared_ptr<const AnimatorController> controller) {
    T().byName[std::move(name)] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorControllers::Get(std::string_view name) {
    auto& m = T().byName;
    // Uses find because operator[] would add an empty entry for an unknown name, which Names would
    // then list.
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

// The names come out sorted, as the map is ordered by them.
std::vector<std::string> AnimatorControllers::Names() {
    std::vector<std::string> out;
    for (auto& [n, c] : T().byName)
        out.push_back(n);
    return out;
}

// The curve points are fractions of the duration. With 0.25 s the alpha is full at 0.15 s, the
// scale overshoots to 1.03 at 0.175 s and settles at 1 at 0.25 s.
std::shared_ptr<AnimatorController> AnimatorControllers::ShowHide(std::string endEvent, float showSeconds,
                                                                  float hideSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "ShowHide";
    Clip show = MakeClip("Show", showSeconds);
    Curve(show, AnimProperty::Alpha, AnimationCurve::Linear(0, 0, showSeconds * 0.6f, 1));
    Curve(show, AnimProperty::LocalScaleXY,
          AnimationCurve({{0, 0.85f, 0, 0}, {showSeconds * 0.7f, 1.03f}, {showSeconds, 1, 0, 0}},
                         AnimationCurve::Mode::Smooth));
    Clip hide = MakeClip("Hide", hideSeconds);
    Curve(hide, AnimProperty::Alpha, AnimationCurve::Linear(0, 1, hideSeconds, 0));
    Curve(hide, AnimProperty::LocalScaleXY, AnimationCurve::EaseInOut(0, 1, hideSeconds, 0.85f));
    // Placed exactly at the clip's end, so it is raised when the last frame, fully faded, has been
    // applied. An empty name adds no event.
    if (!endEvent.empty()) hide->events.push_back({hideSeconds, std::move(endEvent)});
    // Without a clip this state writes nothing, so the object keeps its own alpha and scale until
    // a trigger comes.
    AddState(*c, "Idle");
    AddState(*c, "Show", show);
    AddState(*c, "Hide", hide);
    c->defaultState = "Idle";
    AnyOn(*c, "show", "Show");
    AnyOn(*c, "hide", "Hide");
    return c;
}

// Both clips start and end at scale 1. No transition leads back to "Idle"; the finished state
// holds scale 1, and the next trigger starts from there.
std::shared_ptr<AnimatorController> AnimatorControllers::FillSpend() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "FillSpend";
    Clip fill = MakeClip("Fill", 0.3f);
    Curve(fill, AnimProperty::LocalScaleXY,
          AnimationCurve::Points({{0, 1}, {0.12f, 1.2f}, {0.3f, 1}}, AnimationCurve::Mode::Smooth));
    Clip spend = MakeClip("Spend", 0.3f);
    Curve(spend, AnimProperty::LocalScaleXY,
          AnimationCurve::Points({{0, 1}, {0.12f, 0.85f}, {0.3f, 1}}, AnimationCurve::Mode::Smooth));
    AddState(*c, "Idle");
    AddState(*c, "Fill", fill);
    AddState(*c, "Spend", spend);
    c->defaultState = "Idle";
    AnyOn(*c, "fill", "Fill");
    AnyOn(*c, "spend", "Spend");
    return c;
}

std::shared_ptr<AnimatorController> AnimatorControllers::PulseButton() {
    return ScaleStates("PulseButton", 0.92f, 1, true);
}
std::shared_ptr<AnimatorController> AnimatorControllers::ButtonStates() {
    return ScaleStates("ButtonStates", 0.94f, 1.04f, false);
}

// Has no triggers: the flight starts as soon as the default state is entered. All times scale with
// `seconds`: for 2 s the swell peaks at 0.3 s, settles at 0.6 s, and the fade runs from 1.6 s to 2
// s.
std::shared_ptr<AnimatorController> AnimatorControllers::FlyingItem(std::string endEvent, float seconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "FlyingItem";
    Clip fly = MakeClip("Fly", seconds);
    Curve(fly, AnimProperty::LocalScaleXY,
          AnimationCurve::Points({{0, 0.6f}, {0.15f * seconds, 1.2f}, {0.3f * seconds, 1}},
                                 AnimationCurve::Mode::Smooth));
    Curve(fly, AnimProperty::Alpha, AnimationCurve::Points({{0, 1}, {0.8f * seconds, 1}, {seconds, 0}}));
    if (!endEvent.empty()) fly->events.push_back({seconds, std::move(endEvent)});
    AddState(*c, "Fly", fly);
    c->defaultState = "Fly";
    return c;
}

// There are no transitions, so "zoom" is reached only through Animator::Play. State names are
// compared exactly, including lower case.
std::shared_ptr<AnimatorController> AnimatorControllers::Zoom() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Zoom";
    Clip zoom = MakeClip("zoom", 0.25f);
    Curve(zoom, AnimProperty::LocalScaleXY,
          AnimationCurve::Points({{0, 0}, {0.17f, 1.1f}, {0.25f, 1}}, AnimationCurve::Mode::Smooth));
    AddState(*c, "Idle");
    AddState(*c, "zoom", zoom);
    c->defaultState = "Idle";
    return c;
}

std::shared_ptr<AnimatorController> AnimatorControllers::BlinkOnce() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "BlinkOnce";
    Clip blink = MakeClip("BlinkOnce", 0.6f);
    // The last point returns to alpha 1, so the object stays visible while the finished state
    // holds its last frame.
    Curve(blink, AnimProperty::Alpha,
          AnimationCurve::Points({{0, 1}, {0.15f, 0.2f}, {0.3f, 1}, {0.45f, 0.2f}, {0.6f, 1}}));
    AddState(*c, "Idle");
    AddState(*c, "BlinkOnce", blink);
    c->defaultState = "Idle";
    AnyOn(*c, "blinkonce", "BlinkOnce");
    return c;
}

}  // namespace engine
