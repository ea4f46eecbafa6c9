/*
 * Tracks pointer, selection and interactable flags, reduces them to one visual state and shows it
 * as a tint, sprite or animator trigger. The handlers change a flag and call
 * EvaluateAndTransition, which computes the state and passes it to DoStateTransition if it changed
 * or an instant update is asked for. Update polls IsInteractable, because a canvas group higher up
 * can change without telling this object.
 */
#include "engine/ui/widgets/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) pointerDown_ = false;
    // Recorded here so that the next Update doesn't see the same change again.
    lastInteractable_ = IsInteractable();
    EvaluateAndTransition(false);
}

// Walks from this object to the root. Disabled groups are skipped, the first blocking group
// decides, and a group with ignoreParentGroups ends the walk, so groups above it have no say.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(*o);
        if (rt == nullptr || rt->canvasGroup == nullptr) continue;
        const CanvasGroup* g = rt->canvasGroup;
        if (!g->enabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    // The sprite remembered as normal belonged to the old graphic, so the next sprite swap must
    // take it afresh.
    normalSpriteTaken_ = false;
}

UIImage* Selectable::image() const {
    return dynamic_cast<UIImage*>(targetGraphic_.get());
}
Animator* Selectable::animator() const {
    return gameObject().GetComponent<Animator>();
}

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    pointerDown_ = false;
    lastInteractable_ = IsInteractable();
    // Instant also forces the transition when the state is unchanged, so the graphic matches the
    // state from the start.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    state_ = SelectionState::Normal;
    // Called directly because EvaluateAndTransition does nothing unless the component is active
    // and enabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    const bool now = IsInteractable();
    if (now != lastInteractable_) {
        lastInteractable_ = now;
        if (!now) pointerDown_ = false;
        EvaluateAndTransition(false);
    }
}

// The order sets the priority: disabled hides everything, a press beats selection, and selection
// beats hover. A selected widget under the pointer therefore shows Selected, not Highlighted.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    // state_ may lag behind the flags while inactive; OnEnable evaluates it again.
    if (!isActiveAndEnabled()) return;
    const SelectionState s = ComputeState();
    if (s == state_ && !instant) return;
    state_ = s;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject().activeInHierarchy()) return;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Color c = colors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = colors.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors.disabledColor;
                    break;
            }
            if (Graphic* g = targetGraphic_.get())
                g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true);
            break;
        }
        case Transition::SpriteSwap: {
            UIImage* img = image();
            if (img == nullptr) break;
            // Taken once, before the first swap. Reading it again later could pick up a
            // highlighted or pressed sprite and keep that as the normal one.
            if (!normalSpriteTaken_) {
                normalSprite_ = img->sprite();
                normalSpriteTaken_ = true;
            }
            // A state without a sprite of its own shows the normal one.
            std::shared_ptr<Sprite> s = normalSprite_;
            if (state == SelectionState::Highlighted && spriteState.highlightedSprite)
                s = spriteState.highlightedSprite;
            if (state == SelectionState::Pressed && spriteState.pressedSprite) s = spriteState.pressedSprite;
            if (state == SelectionState::Selected && spriteState.selectedSprite)
                s = spriteState.selectedSprite;
            if (state == SelectionState::Disabled && spriteState.disabledSprite)
                s = spriteState.disabledSprite;
            img->SetSprite(s);
            break;
        }
        case Transition::Animation: {
            Animator* a = animator();
            if (a == nullptr || !a->hasController()) break;
            const AnimationTriggers& t = animationTriggers;
            // A trigger set earlier but not yet consumed could otherwise fire after the new one
            // and leave the animator in an old state.
            for (const std::string* name : {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger,
                                            &t.selectedTrigger, &t.disabledTrigger})
                a->ResetTrigger(*name);
            const std::string* trigger = &t.normalTrigger;
            switch (state) {
                case SelectionState::Normal:
                    trigger = &t.normalTrigger;
                    break;
                case SelectionState::Highlighted:
                    trigger = &t.highlightedTrigger;
                    break;
                case SelectionState::Pressed:
                    trigger = &t.pressedTrigger;
                    break;
                case SelectionState::Selected:
                    trigger = &t.selectedTrigger;
                    break;
                case SelectionState::Disabled:
                    trigger = &t.disabledTrigger;
                    break;
            }
            a->SetTrigger(*trigger);
            break;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

// Interactability isn't checked here, so a release clears the press even if the widget was
// disabled in the meantime.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight appears as soon as the widget is
    // enabled under a resting pointer.
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

}  // namespace engine
