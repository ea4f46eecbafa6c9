/*
 * Runs the advance button above a trench, either ready to tap or locked behind a holding
 * countdown. Init asks HoldingTime what the stage still demands and, if that is above 0, starts a
 * coroutine that counts down, reports the trench to the stage and turns the button back to its
 * icon. isHolding is the gate between the countdown and OnClickThis, which passes a tap on to the
 * overlay. The template at the end builds the parts and wires them to the component.
 */
#include "ui/overlay/TrenchActionButtonCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "data/MissionItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

StageItemBaseCtrl* Stage() {
    SceneController* scene = SceneController::Current();
    return scene ? scene->stage.get() : nullptr;
}

// The trench's holding time still to serve: 0 when there is none or it was served.
int HoldingTime(int trenchIndex) {
    const StageItemBaseCtrl* stage = Stage();
    const Data::MissionItemData* mission = stage ? stage->missionData.get() : nullptr;
    // Both lists are optional: the mission holds the times and the stage holds which of them were
    // served. If either is absent, no holding is asked for.
    if (!mission || !mission->holdingTrenches || !stage->finishedHoldingTrenches) return 0;
    // The index must fit both lists, which may differ in length. The default trenchIndex of -1
    // also ends here with 0.
    if (trenchIndex < 0 || trenchIndex >= static_cast<int>(mission->holdingTrenches->size()) ||
        trenchIndex >= static_cast<int>(stage->finishedHoldingTrenches->size()))
        return 0;
    if ((*stage->finishedHoldingTrenches)[static_cast<std::size_t>(trenchIndex)]) return 0;
    // A negative time in the mission data counts as no holding time.
    return std::max(0, (*mission->holdingTrenches)[static_cast<std::size_t>(trenchIndex)]);
}

}  // namespace

// The ready look is set first and then overridden when time is left, so a button without a holding
// time needs no further step. trenchIndex must be set by now, as HoldingTime looks it up.
void TrenchActionButtonCtrl::Init() {
    SetShown(Icon, true);
    SetShown(TimerPanel, false);
    if (HoldingTime(trenchIndex) > 0) {
        SetShown(Icon, false);
        SetShown(TimerPanel, true);
        StartTimer();
    }
}

void TrenchActionButtonCtrl::SetInnerScale(float s) {
    // Only the container is scaled; the root and its tap area keep their full size.
    if (engine::GameObject* container = Container.get()) container->transform().SetLocalScale({s, s, s});
    // A scale of 0.95 shows the label and 0.8 hides it, so the text goes away when the button is
    // drawn small.
    SetShown(HoldLabel, s >= 0.9f);
}

void TrenchActionButtonCtrl::SetPosition(float x, float y) {
    // The 100 canvas units lift the button above the point it marks.
    engine::RectTransform::Ensure(gameObject()).SetAnchoredPosition({x, y + 100});
}

void TrenchActionButtonCtrl::StartTimer() {
    // Set before the coroutine starts, so no tap can get through while the countdown is being set
    // up.
    isHolding = true;
    const int seconds = HoldingTime(trenchIndex);
    // The first number is written here because the coroutine changes the text only after its first
    // wait.
    if (engine::Text* text = TimerText.get()) text->SetText(std::to_string(seconds));
    // An earlier countdown is stopped first; two running together would both write the text and
    // both report the trench.
    StopCoroutine(timer_);
    timer_ = StartCoroutine(_HoldTimer(seconds), "TrenchActionButtonCtrl._HoldTimer");
}

engine::Routine TrenchActionButtonCtrl::_HoldTimer(int seconds) {
    int t = seconds;
    // With 2 seconds the text reads 2, then 1 after one wait and 0 after the next, and the button
    // is released at once on 0. With 0 seconds the loop is skipped and the trench is reported
    // straight away.
    while (t > 0) {
        co_await engine::WaitForSeconds(1.0f);
        --t;
        // The reference is looked up again after each wait, since the text object may have gone in
        // the meantime.
        if (engine::Text* text = TimerText.get()) text->SetText(std::to_string(t));
    }
    isHolding = false;
    SetShown(Icon, true);
    SetShown(TimerPanel, false);
    // The stage is also fetched only now, because the one present at the start of the countdown
    // may no longer be there.
    if (StageItemBaseCtrl* stage = Stage()) stage->SetFinishHoldTimeForTrench(trenchIndex);
}

void TrenchActionButtonCtrl::OnClickThis() {
    if (isHolding) return;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->OnClickTrenchActionButton(trenchIndex);
}

void TrenchActionButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(TemplateName, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        // Both anchors lie at the parent's bottom-left corner, the origin that
        // OverlayPlacement::WorldToLayer measures from, so its result can be used as the anchored
        // position.
        engine::RectTransform::Ensure(root).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {112, 112});
        // The tap target covers the whole button, whatever its inner scale.
        root.AddComponent<engine::UIImage>().SetColor({1, 1, 1, 0});

        engine::GameObject& container = engine::CreateUIObject("Container", &root);
        engine::RectTransform::Ensure(container).StretchToParent();
        auto& disc = container.AddComponent<engine::UIImage>();
        disc.SetSprite(engine::Theme::circleSprite());
        disc.SetColor(c.success);
        // The drawn parts take no raycasts, which leaves the transparent root image as the one tap
        // target.
        disc.raycastTarget = false;

        engine::GameObject& icon = engine::CreateUIObject("Icon", &container);
        engine::RectTransform::Ensure(icon).StretchToParent();
        engine::Text& arrow = engine::UIBuilders::Label(icon, "Label", ">>", 50, c.textOnDark);
        arrow.rectTransform().StretchToParent();
        arrow.SetAlignment(engine::TextAnchor::MiddleCenter);
        arrow.raycastTarget = false;

        engine::GameObject& timer = engine::CreateUIObject("TimerPanel", &container);
        engine::RectTransform::Ensure(timer).StretchToParent();
        auto& timerBack = timer.AddComponent<engine::UIImage>();
        timerBack.SetSprite(engine::Theme::circleSprite());
        timerBack.SetColor(c.danger);
        timerBack.raycastTarget = false;
        engine::Text& count = engine::UIBuilders::Label(timer, "TimerText", "", 52, c.textOnDark);
        count.rectTransform().StretchToParent();
        count.SetAlignment(engine::TextAnchor::MiddleCenter);
        count.SetFontStyle(engine::FontStyle::Bold);
        count.raycastTarget = false;
        // Starts hidden; Init decides whether the countdown is shown.
        timer.SetActive(false);

        engine::GameObject& hold = engine::CreateUIObject("HoldLabel", &container);
        // Anchored to the top centre with its own pivot at the bottom, the label sits 6 units
        // above the disc. As a child of the container it shrinks along with it.
        engine::RectTransform::Ensure(hold).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 6}, {200, 40});
        engine::Text& holdText = engine::UIBuilders::Label(hold, "Label", "ADVANCE", 28, c.textOnDark);
        holdText.rectTransform().StretchToParent();
        holdText.SetAlignment(engine::TextAnchor::MiddleCenter);
        holdText.SetFontStyle(engine::FontStyle::Bold);
        holdText.raycastTarget = false;

        auto& button = root.AddComponent<engine::Button>();
        auto& ctrl = root.AddComponent<TrenchActionButtonCtrl>();
        ctrl.Container = &container;
        ctrl.Icon = &icon;
        ctrl.TimerPanel = &timer;
        ctrl.TimerText = &count;
        ctrl.HoldLabel = &hold;
        // The listener keeps a Ref and checks it at each press, so it does not rely on a bare
        // reference to the component.
        const engine::Ref<TrenchActionButtonCtrl> self(&ctrl);
        button.onClick().AddPersistentListener([self] {
            if (TrenchActionButtonCtrl* b = self.get()) b->OnClickThis();
        });
    });
}
