/*
 * Places itself between a button and its listeners. Awake sets the button's own click event aside
 * and installs one that calls OnClickThis, which consults the filter before running the kept
 * event, the analytics and the sound. The filter is static, so one call to
 * SetDisableAllButtonExcept governs every instance.
 */
#include "ui/widgets/DefaultButtonCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "services/AnalyticsController.hpp"
#include "services/SoundController.hpp"

void DefaultButtonCtrl::Awake() {
    engine::GameObject& object = gameObject();
    if (object.GetComponent<engine::CanvasGroup>() == nullptr) object.AddComponent<engine::CanvasGroup>();
    engine::Button* button = object.GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogError("DefaultButtonCtrl: '" + object.name() + "' has no button");
        return;
    }
    button->transition = engine::Selectable::Transition::Animation;
    // Must be taken before SetOnClick below: afterwards this would hold the new event, and a tap
    // would make OnClickThis invoke itself without end.
    buttonClickedEvents = button->onClickEvent();
    auto own = std::make_shared<engine::ButtonClickedEvent>();
    // The listener holds a reference, not a raw `this`, because the shared event can outlive this
    // component.
    const engine::Ref<DefaultButtonCtrl> self(this);
    own->AddPersistentListener([self] {
        if (DefaultButtonCtrl* ctrl = self.get()) ctrl->OnClickThis();
    });
    button->SetOnClick(std::move(own));
    engine::Animator* animator = object.GetComponent<engine::Animator>();
    if (animator == nullptr) animator = &object.AddComponent<engine::Animator>();
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    if (!AnimatorController.empty()) animator->SetController(AnimatorController);
}

DefaultButtonCtrl* DefaultButtonCtrl::ActiveFilter() {
    DefaultButtonCtrl* only = filter.get();
    if (only == nullptr || only->gameObject().isPendingDestroy() || !only->gameObject().activeInHierarchy())
        return nullptr;
    return only;
}

void DefaultButtonCtrl::SetDisableAllButtonExcept(DefaultButtonCtrl* only) {
    filter = only;
}

void DefaultButtonCtrl::EnableAllButtons() {
    filter.reset();
}

void DefaultButtonCtrl::OnClickThis() {
    // With button A as the filter, a tap on B ends here, before its listeners run; with no filter
    // the tap goes on.
    if (DefaultButtonCtrl* only = ActiveFilter(); only != nullptr && only != this) return;
    if (buttonClickedEvents) buttonClickedEvents->Invoke();
    if (!analyticsEventName.empty())
        if (AnalyticsController* analytics = AnalyticsController::instance.get())
            analytics->Track(analyticsEventName);
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(kTapSound, false, 1);
}
