/*
 * Hangs a hint bubble on a button and removes it at the first click that finds it. Attach fills in
 * the fields; Refresh, run from Awake and OnEnable, creates the bubble and the click listener once
 * the fields and the store allow it, then latches `_isEnable`. The played flag is kept in
 * LocalStore by id, so tooltips with the same id share it, and OnEnable reads it again to show or
 * hide a bubble that already exists.
 */
#include "ui/TutorialTooltipCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"

// With no store the answer is "not played", so the bubble can still appear; a click then removes
// it but records nothing.
bool TutorialTooltipCtrl::IsPlayed(const std::string& id) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->IsTutorialTooltipPlayed(id);
}

TutorialTooltipCtrl& TutorialTooltipCtrl::Attach(engine::GameObject& button, const std::string& id,
                                                 const std::string& message,
                                                 ToolTipComponentCtrl::Direction direction) {
    using D = ToolTipComponentCtrl::Direction;
    engine::GameObject& position = engine::CreateUIObject("TooltipPosition", &button);
    // An anchor on the parent's rectangle, with y counted upwards: RIGHT gives {1, 0.5}, the
    // middle of the right edge. What is none of the first three directions falls through to the
    // left edge.
    const engine::Vector2 edge = direction == D::TOP      ? engine::Vector2{0.5f, 1}
                                 : direction == D::BOTTOM ? engine::Vector2{0.5f, 0}
                                 : direction == D::RIGHT  ? engine::Vector2{1, 0.5f}
                                                          : engine::Vector2{0, 0.5f};
    engine::RectTransform::Ensure(position).Set(edge, edge, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The fields are filled after the component exists. Should Awake run inside AddComponent, the
    // id is still empty, so Refresh returns without latching and a later enable can do the set-up.
    auto& tooltip = button.AddComponent<TutorialTooltipCtrl>();
    tooltip.tutorialToolTipId = id;
    tooltip.tooltipPosition = &position;
    tooltip.toolTipMessage = message;
    tooltip.toolTipDirection = direction;
    tooltip.AnimatorController = "PulseButton";
    return tooltip;
}

void TutorialTooltipCtrl::Awake() {
    Refresh();
}

void TutorialTooltipCtrl::OnEnable() {
    Refresh();
    if (_isEnable)
        if (ToolTipComponentCtrl* tip = _toolTipInstance.get())
            tip->gameObject().SetActive(!IsPlayed(tutorialToolTipId));
}

void TutorialTooltipCtrl::OnDestroy() {
    // The button can outlive this component, so the listener is taken off by its id; 0 means none
    // was added.
    if (engine::Button* button = gameObject().GetComponent<engine::Button>(); button && clickListener_)
        button->onClick().RemoveListener(clickListener_);
    clickListener_ = 0;
}

void TutorialTooltipCtrl::Refresh() {
    // None of these exits sets `_isEnable`, so a set-up refused now is tried again at the next
    // enable.
    if (_isEnable || UIController::Current() == nullptr || tutorialToolTipId.empty() ||
        IsPlayed(tutorialToolTipId) || !tooltipPosition || _toolTipInstance)
        return;
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        // The listener checks a Ref at each click instead of using a bare `this`, so a click after
        // the component is gone does nothing.
        const engine::Ref<TutorialTooltipCtrl> self(this);
        clickListener_ = button->onClick().AddListener([self] {
            if (TutorialTooltipCtrl* tooltip = self.get()) tooltip->OnClickThis();
        });
    }
    engine::GameObject& holder = *tooltipPosition;
    engine::GameObject* object = engine::Instantiate(ToolTipComponentCtrl::kTemplate, &holder, true);
    ToolTipComponentCtrl* tip = object ? object->GetComponent<ToolTipComponentCtrl>() : nullptr;
    if (tip != nullptr) {
        _toolTipInstance = tip;
        tip->SetData(toolTipMessage, toolTipDirection);
        object->SetName("Container");
        // A hint never stands in the way of a tap on what lies under it.
        for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>(true))
            graphic->raycastTarget = false;
    }
    if (!AnimatorController.empty()) {
        engine::Animator* animator = holder.GetComponent<engine::Animator>();
        if (animator == nullptr) animator = &holder.AddComponent<engine::Animator>();
        // Unscaled time keeps the animation moving while game time is slowed or stopped.
        animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
        animator->SetController(AnimatorController);
    }
    _isEnable = true;
}

// Only a click that finds a bubble counts: the reference is reset at the end, so a second click
// returns before it writes the flag again.
void TutorialTooltipCtrl::OnClickThis() {
    if (!_isEnable) return;
    ToolTipComponentCtrl* tip = _toolTipInstance.get();
    if (tip == nullptr) return;
    if (LocalStore* store = LocalStore::instance) store->SetTutorialTooltipPlayed(tutorialToolTipId);
    engine::Destroy(&tip->gameObject());
    _toolTipInstance.reset();
}
