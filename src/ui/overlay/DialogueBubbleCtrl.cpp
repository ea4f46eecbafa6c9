/*
 * Makes a speech bubble that picks its line once and then follows its speaker across the screen.
 * SetData stores the speaker, chooses the text, places the bubble and starts the expiry routine;
 * Update repeats the placement each frame. The bubble ends by whichever comes first, the routine's
 * timeout or Update finding the speaker gone, and both go through Destroy.
 */
#include "ui/overlay/DialogueBubbleCtrl.hpp"

#include <string>

#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/OverlayPlacement.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

void DialogueComponentCtrl::SetData(SceneItemBaseCtrl& speaker) {
    // Stored first, because ResetPositions below reads the speaker from target.
    target = &speaker;
    const Items* items = Items::instance;
    const auto record =
        items ? items->GetDialogueItem(speaker.isEnemy ? kEnemyDialogues : kUserDialogues) : nullptr;
    std::string line;
    // The size is passed as the upper bound, so this relies on Range leaving that bound out: three
    // lines give an index from 0 to 2. The empty check keeps Range from being asked for a choice
    // among none.
    if (record && !record->dialogues.empty())
        line = record->dialogues[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(record->dialogues.size())))];
    if (engine::Text* text = MessageText.get()) text->SetText(line);
    // Places the bubble at once, so it does not wait at the template's corner position for the
    // first Update.
    ResetPositions();
    StartCoroutine(_Expire(), "DialogueComponentCtrl.Expire");
}

engine::Routine DialogueComponentCtrl::_Expire() {
    co_await engine::WaitForSeconds(lifetime);
    Destroy();
}

void DialogueComponentCtrl::Update() {
    const SceneItemBaseCtrl* speaker = target.get();
    // The null test has to stand first, as the other two read the unit. The return after Destroy
    // skips the placement for a bubble that is on its way out.
    if (speaker == nullptr || speaker->waitingToUnload ||
        speaker->GetRenderState() == Data::State::DESTROYED) {
        Destroy();
        return;
    }
    ResetPositions();
}

void DialogueComponentCtrl::ResetPositions() {
    const SceneItemBaseCtrl* speaker = target.get();
    const GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get();
    engine::GameObject* middle = overlay ? overlay->MiddleContainer.get() : nullptr;
    if (speaker == nullptr || middle == nullptr || rectTransform == nullptr) return;
    const SceneItemRenderHelperCtrl* render = speaker->RenderHelper.get();
    // The render container is preferred because it is where the unit's picture is; the unit's own
    // transform serves when there is no helper or container.
    const engine::GameObject* container = render ? render->RenderContainer.get() : nullptr;
    const engine::Vector3 at =
        container ? container->transform().position() : speaker->transform().position();
    engine::Vector2 local;
    // When the point cannot be mapped to the layer, the bubble keeps its last position.
    if (OverlayPlacement::WorldToLayer(engine::Camera::main(), engine::RectTransform::Ensure(*middle), at,
                                       local))
        rectTransform->SetAnchoredPosition(local);
}

void DialogueComponentCtrl::Destroy() {
    // Removes the whole bubble object, not just this component, so its picture and text go with
    // it.
    engine::Destroy(&gameObject());
}

void DialogueComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        // Anchored at the unit's feet; the bubble itself stands above the unit's head.
        engine::RectTransform::Ensure(root).Set({0, 0}, {0, 0}, {0.5f, 0}, {0, 0}, {360, 10});
        engine::GameObject& bubble = engine::CreateUIObject("Bubble", &root);
        // The bubble hangs 190 units above the root's bottom edge, so moving the root to the
        // unit's point carries the bubble along at a fixed height.
        engine::RectTransform::Ensure(bubble).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 190}, {360, 92});
        auto& back = bubble.AddComponent<engine::UIImage>();
        back.SetSprite(engine::Theme::tooltipSprite());
        back.SetType(engine::UIImage::Type::Sliced);
        back.SetColor({1, 1, 1, 0.94f});
        back.raycastTarget = false;
        engine::Text& text = engine::UIBuilders::Label(bubble, "MessageText", "", 28, c.text);
        // The insets leave 332 by 76 units of the 360 by 92 bubble for the text.
        text.rectTransform().StretchToParent({14, 8}, {14, 8});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.raycastTarget = false;
        WidgetTemplates::KeepUntranslated(text);
        auto& ctrl = root.AddComponent<DialogueComponentCtrl>();
        ctrl.MessageText = &text;
    });
}
