#pragma once
// Base of the interactive widgets (button, toggle, slider, scroll bar, input field, drop-down).
//
// It follows the pointer (normal, highlighted while hovered, pressed while held, disabled when not
// interactable) and shows the state through its transition:
// - ColorTint: the target graphic's tint fades to the state's colour (real time, `fadeDuration`);
// - SpriteSwap: the target image shows the state's sprite;
// - Animation: the animator on the same object receives the state's trigger (the other state
//   triggers are reset first).
// A selectable is interactable when its own flag is set and no CanvasGroup above it says otherwise;
// a change of either is picked up in the next frame.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/events/PointerEventData.hpp"

namespace engine {

class Animator;
class Graphic;
class UIImage;
struct Sprite;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };
    struct AnimationTriggers {
        std::string normalTrigger = "Normal";
        std::string highlightedTrigger = "Highlighted";
        std::string pressedTrigger = "Pressed";
        std::string selectedTrigger = "Selected";
        std::string disabledTrigger = "Disabled";
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    UIImage* image() const;
    Animator* animator() const;

    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void EvaluateAndTransition(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool hasSelection_ = false;  // subclasses that keep a selection (input field) set it

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    bool lastInteractable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
    Ref<Graphic> targetGraphic_;
    std::shared_ptr<Sprite> normalSprite_;
    bool normalSpriteTaken_ = false;
};

}  // namespace engine
