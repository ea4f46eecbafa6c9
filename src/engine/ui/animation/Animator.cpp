/*
 * Runs a state machine over animation clips and writes the sampled curve values into game objects.
 * Enter picks a state and resolves the objects its clip's curves drive, Advance moves the time,
 * and Sample writes the values through the Apply helpers. After sampling, FireEvents raises the
 * clip events lying between the old and the new time, and Advance then looks at exit-time
 * transitions. Handlers and curves can switch states, deactivate the object or destroy it, so the
 * step checks a Ref to itself and the current state before going on.
 */
#include "engine/ui/animation/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/AnimatorControllers.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace engine {

// state_ points into the states of controller_, so it must be dropped whenever the controller is
// replaced. On a disabled animator nothing is entered here; OnEnable enters the default state
// later. A null controller leaves the animator with no state, and Advance then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = nullptr;
    stateName_.clear();
    if (controller_ && isActiveAndEnabled()) Enter(controller_->FindState(controller_->defaultState), 0);
}

void Animator::SetController(std::string_view registeredName) {
    auto c = AnimatorControllers::Get(registeredName);
    if (!c) Debug::LogError("Animator: no controller named '" + std::string(registeredName) + "'");
    // An unknown name passes null on, which removes the controller set before.
    SetController(std::move(c));
}

void Animator::SetTrigger(std::string_view name) {
    // A name is stored at most once, so setting a trigger twice before an update causes one
    // transition, not two.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state);
}

// Works at once, without waiting for the next update: for a 0.6 s clip, 0.5 enters at 0.3 s and
// writes that pose. Events before the start time are not raised. A state without a clip has length
// 0 and so starts at time 0.
void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (s == nullptr) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': no state '" + std::string(state) + "'");
        return;
    }
    const float length = s->clip ? s->clip->Length() : 0;
    Enter(s, normalizedTime * length);
    Sample(time_);
}

float Animator::currentNormalizedTime() const {
    const float length = state_ && state_->clip ? state_->clip->Length() : 0;
    // time_ is not wrapped for looping clips, so this counts loops: 1.5 s into a 0.5 s loop gives
    // 3. A state with no clip or a clip of zero length counts as finished (1).
    return length > 0 ? time_ / length : 1;
}

void Animator::OnEnable() {
    UISystem::EnsureInstalled();
    UISystem::RegisterAnimator(*this);
    registered_ = true;
    if (controller_) Enter(controller_->FindState(controller_->defaultState), 0);
}

void Animator::OnDisable() {
    triggers_.clear();
    if (registered_) UISystem::UnregisterAnimator(*this);
    // Keeps a later OnDestroy from unregistering a second time.
    registered_ = false;
}

void Animator::OnDestroy() {
    if (registered_) UISystem::UnregisterAnimator(*this);
    registered_ = false;
}

// Only sets up the state and writes nothing to the objects; the pose appears with the next Sample.
void Animator::Enter(const AnimatorState* state, float time) {
    state_ = state;
    stateName_ = state ? state->name : std::string();
    time_ = time;
    // Lets the first step also raise events placed exactly at the start time.
    freshState_ = true;
    targets_.clear();
    if (state && state->clip) {
        for (const AnimationBinding& b : state->clip->curves) {
            GameObject* target = b.path.empty() ? &gameObject() : gameObject().FindChild(b.path);
            if (target == nullptr)
                Debug::LogWarning("Animator on '" + gameObject().name() + "': clip '" + state->clip->name +
                                  "' names a missing object '" + b.path + "'");
            // A missing object is stored as null instead of being skipped, because Sample pairs
            // targets_[i] with curves[i]. The lookup runs once per entry, so the warning is not
            // repeated every frame.
            targets_.emplace_back(target);
        }
    }
}

// Takes at most one transition per call. With two triggers set, the first matching transition in
// list order wins and the other trigger waits for the next update.
bool Animator::TakeTriggeredTransition() {
    if (triggers_.empty()) return false;
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.trigger.empty()) continue;
        // "*" matches the current state too, so its trigger restarts the state from time 0.
        if (t.from != "*" && t.from != stateName_) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        ResetTrigger(t.trigger);
        const AnimatorState* target = controller_->FindState(t.to);
        if (target == nullptr) {
            Debug::LogWarning("Animator: transition to a missing state '" + t.to + "'");
            continue;
        }
        Enter(target, 0);
        return true;
    }
    return false;
}

void Animator::UpdateAnimator() {
    Advance((updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    // Watches for the animator being destroyed by an event handler during this call.
    Ref<Animator> self(this);
    if (state_ == nullptr) {
        Enter(controller_->FindState(controller_->defaultState), 0);
        if (state_ == nullptr) return;
    }
    TakeTriggeredTransition();
    if (state_ == nullptr) return;

    // Read after the triggered transition, so the event range starts at the new state's time and
    // not at the old one's.
    const float from = time_;
    // Saved before the flag is cleared: an event at 0 is raised by the first step, 0 to 0.02,
    // while the next step excludes its own start and cannot raise an event at 0.02 again.
    const bool fresh = freshState_;
    freshState_ = false;
    time_ += seconds * state_->speed;
    Sample(time_);
    if (!FireEvents(from, time_, fresh)) return;
    // Needed besides the result above, since a clip without events returns true even when an
    // Active curve has just switched the object off.
    if (!self || !isActiveAndEnabled()) return;

    // Exit-time transitions.
    const float nt = currentNormalizedTime();
    // With the uncounted wrap of time_, an exitTime of 2 on a looping 0.5 s clip is reached at 1
    // s. A state without a clip has normalised time 1, so any exitTime up to 1 leaves it in its
    // first step.
    for (const AnimatorTransition& t : controller_->transitions) {
        if (!t.trigger.empty() || t.exitTime < 0) continue;
        if (t.from != "*" && t.from != stateName_) continue;
        // Without this, an any-state transition would keep re-entering the state it leads to.
        if (t.from == "*" && t.to == stateName_) continue;
        if (nt < t.exitTime) continue;
        if (const AnimatorState* target = controller_->FindState(t.to)) {
            Enter(target, 0);
            // Shows the first frame of the new state in this same update. Time beyond the exit
            // point is not carried over.
            Sample(0);
        }
        break;
    }
}

// Returns false when a handler ended the update: the animator is gone or inactive, or another
// state was entered.
bool Animator::FireEvents(float from, float to, bool inclusiveStart) {
    if (!state_ || !state_->clip || state_->clip->events.empty()) return true;
    const AnimationClip& clip = *state_->clip;
    const float length = clip.Length();
    const AnimatorState* state = state_;
    // Collect first: a handler may change the state.
    std::vector<std::pair<float, const std::string*>> due;
    for (const AnimationEvent& ev : clip.events) {
        if (!clip.loop || length <= 0) {
            const bool reached =
                inclusiveStart ? ev.time >= from && ev.time <= to : ev.time > from && ev.time <= to;
            if (reached) due.emplace_back(ev.time, &ev.functionName);
            continue;
        }
        // Looping: every cycle in which the event time was crossed.
        const float firstCycle = std::floor(from / length);
        // Worked example: length 1, event at 0.25, step from 0.9 to 2.3. Cycle 0 gives 0.25, too
        // early; cycles 1 and 2 give 1.25 and 2.25, both raised; cycle 3 starts at 3 and ends the
        // loop.
        for (float k = firstCycle; k * length <= to; k += 1) {
            const float t = ev.time + k * length;
            const bool reached = inclusiveStart ? t >= from && t <= to : t > from && t <= to;
            if (reached) due.emplace_back(t, &ev.functionName);
        }
    }
    // The list was built event by event, so several cycles must be merged by time. Events at equal
    // times keep their order in the clip.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Ref<Animator> self(this);
    for (auto& [t, name] : due) {
        // Copied because the handler may replace the controller, which can free the clip that owns
        // the string.
        const std::string function = *name;
        Dispatch(function);
        if (!self || !isActiveAndEnabled() || state_ != state) return false;
    }
    return true;
}

void Animator::Dispatch(const std::string& function) {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (o->SendMessage(function)) return;
    Debug::LogWarning("Animation event '" + function + "' on '" + gameObject().name() + "' has no receiver");
}

namespace {

// The colour a colour curve drives: the UI graphic's, else a sprite renderer's, else a quad's.
void ApplyColor(GameObject& o, AnimProperty p, float v) {
    // Changes one channel of the present colour and keeps the other three, so separate curves can
    // drive separate channels.
    auto set = [p, v](Color c) {
        if (p == AnimProperty::ColorR) c.r = v;
        if (p == AnimProperty::ColorG) c.g = v;
        if (p == AnimProperty::ColorB) c.b = v;
        if (p == AnimProperty::ColorA) c.a = v;
        return c;
    };
    if (auto* gr = o.GetComponent<Graphic>()) {
        gr->SetColor(set(gr->color()));
    } else if (auto* sprite = o.GetComponent<SpriteRenderer>()) {
        sprite->color = set(sprite->color);
    } else if (auto* quad = o.GetComponent<QuadRenderer>()) {
        quad->SetColor(set(quad->colors[0]));
    }
}

void ApplySprite(GameObject& o, const std::vector<std::shared_ptr<Sprite>>& sprites, float v) {
    if (sprites.empty()) return;
    const float last = static_cast<float>(sprites.size() - 1);
    // The curve value is an index, cut down to a whole number: with 3 sprites, 1.9 shows sprite 1
    // and 7 shows sprite 2. NaN or infinity shows sprite 0, as converting such a value to an
    // integer is undefined.
    const float index = std::isfinite(v) ? std::clamp(v, 0.0f, last) : 0.0f;
    const std::shared_ptr<Sprite>& picture = sprites[static_cast<std::size_t>(index)];
    if (auto* sprite = o.GetComponent<SpriteRenderer>()) {
        if (sprite->sprite != picture) sprite->sprite = picture;
    } else if (auto* image = o.GetComponent<UIImage>()) {
        if (image->sprite() != picture) image->SetSprite(picture);
    }
}

void Apply(GameObject& o, AnimProperty p, float v) {
    Transform& t = o.transform();
    RectTransform* rt = RectTransform::Of(o);
    switch (p) {
        case AnimProperty::AnchoredPositionX:
            // Objects without a RectTransform move by their local position instead, so one clip
            // can serve both kinds.
            if (rt)
                rt->SetAnchoredPositionX(v);
            else
                t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z});
            break;
        case AnimProperty::AnchoredPositionY:
            if (rt)
                rt->SetAnchoredPositionY(v);
            else
                t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z});
            break;
        case AnimProperty::LocalPositionX: {
            Vector3 lp = t.localPosition();
            if (lp.x != v) t.SetLocalPosition({v, lp.y, lp.z});
            break;
        }
        case AnimProperty::LocalPositionY: {
            Vector3 lp = t.localPosition();
            if (lp.y != v) t.SetLocalPosition({lp.x, v, lp.z});
            break;
        }
        case AnimProperty::LocalPositionZ: {
            Vector3 lp = t.localPosition();
            if (lp.z != v) t.SetLocalPosition({lp.x, lp.y, v});
            break;
        }
        // The four scale properties share one read and one write; axes not named by the property
        // keep their value.
        case AnimProperty::LocalScaleX:
        case AnimProperty::LocalScaleY:
        case AnimProperty::LocalScaleZ:
        case AnimProperty::LocalScaleXY: {
            Vector3 s = t.localScale();
            const Vector3 old = s;
            if (p == AnimProperty::LocalScaleX || p == AnimProperty::LocalScaleXY) s.x = v;
            if (p == AnimProperty::LocalScaleY || p == AnimProperty::LocalScaleXY) s.y = v;
            if (p == AnimProperty::LocalScaleZ) s.z = v;
            if (!(s == old)) t.SetLocalScale(s);
            break;
        }
        case AnimProperty::RotationZ: {
            Vector3 e = t.localEulerAngles();
            if (e.z != v) t.SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case AnimProperty::Alpha:
            if (auto* g = o.GetComponent<CanvasGroup>())
                g->alpha = v;
            else
                ApplyColor(o, AnimProperty::ColorA, v);
            break;
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA:
            ApplyColor(o, p, v);
            break;
        case AnimProperty::Sprite:
            break;  // needs the clip's pictures (Sample)
        case AnimProperty::Active:
            // Curves hold floats, so 0.5 is the border between off and on.
            o.SetActive(v >= 0.5f);
            break;
        case AnimProperty::FillAmount:
            if (auto* img = o.GetComponent<UIImage>()) img->SetFillAmount(v);
            break;
        case AnimProperty::SizeDeltaX:
            if (rt) rt->SetSizeDelta({v, rt->sizeDelta().y});
            break;
        case AnimProperty::SizeDeltaY:
            if (rt) rt->SetSizeDelta({rt->sizeDelta().x, v});
            break;
    }
}

}  // namespace

void Animator::Sample(float time) {
    if (!state_ || !state_->clip) return;
    const AnimationClip& clip = *state_->clip;
    const float length = clip.Length();
    float t = time;
    if (clip.loop && length > 0) {
        t = std::fmod(time, length);
        // fmod keeps the sign of the time: -0.25 in a 1 s loop gives -0.25, which becomes 0.75.
        if (t < 0) t += length;
    } else if (length > 0) {
        t = std::min(time, length);
    }
    Ref<Animator> self(this);
    // Both sizes are tested on each pass, since switching an object on or off here can lead to
    // Enter refilling targets_.
    for (std::size_t i = 0; i < clip.curves.size() && i < targets_.size(); ++i) {
        GameObject* target = targets_[i].get();
        if (target == nullptr) continue;
        const AnimationBinding& b = clip.curves[i];
        if (b.property == AnimProperty::Sprite)
            ApplySprite(*target, clip.sprites, b.curve.Evaluate(t));
        else
            Apply(*target, b.property, b.curve.Evaluate(t));
        if (!self) return;
    }
}

}  // namespace engine
