/*
 * Builds and drives the wave-graph editor's node tiles and the buttons of its unit picker. A click
 * on a node moves the shared `current` reference to it, recolours the old and new frames and tells
 * the editor window, which shows its inspector while a node is selected. A click on a picker
 * button passes that button's item id to the editor. The two RegisterTemplate methods build the
 * object trees and fill in the references that the other methods work through; those methods skip
 * a part whose reference is empty.
 */
#include "devtools/NodeItemUICtrl.hpp"

#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "devtools/WaveGraphEditorWindowCtrl.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"
#include "windows/SettingsGroupUi.hpp"

namespace {

constexpr engine::Color kSelected{0, 1, 0, 1};
constexpr engine::Color kUnselected{1, 0, 0, 1};

// Goes from the id to the item's record and from its thumb name to a sprite held by the interface
// controller. Gives null when the item table, the record or the controller is absent; callers then
// leave the current picture alone.
std::shared_ptr<engine::Sprite> ThumbOf(int itemId) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(itemId) : nullptr;
    UIController* ui = UIController::Current();
    if (!record || !ui) return nullptr;
    return ui->GetSpriteByName(record->renderData.thumbName);
}

// Does nothing when the reference no longer leads to an object.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void NodeItemUICtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    const auto options = std::dynamic_pointer_cast<NodeItemUIOptions>(data);
    isReinforcementItem = false;
    isRepeatItem = false;
    // Options that are null or of another type fail the cast, and the node then keeps the id it
    // has.
    SetItemId(options ? options->itemId : itemId);
    Show(IconForWait, false);
    Show(IconForReinforcement, false);
    Show(IconForRepeat, false);
    Show(CountPanel, false);
    Init();
}

void NodeItemUICtrl::OnDestroy() {
    // `current` is shared by the nodes, so only the selected one may clear it; destroying another
    // node leaves the selection alone.
    if (current.get() == this) current.reset();
}

// Turns the node back into a plain unit node: both special marks are cleared before the id and
// picture are set.
void NodeItemUICtrl::SetItemId(int id) {
    isReinforcementItem = false;
    isRepeatItem = false;
    Show(IconForReinforcement, false);
    Show(IconForRepeat, false);
    itemId = id;
    if (engine::UIImage* thumb = Thumb.get()) {
        const auto sprite = ThumbOf(id);
        // SetAsReinforcement and SetAsRepeat switch the picture off, so it has to be switched on
        // again here, even when no new sprite is found.
        thumb->gameObject().SetActive(true);
        if (sprite) thumb->SetSprite(sprite);
    }
}

void NodeItemUICtrl::SetAsReinforcement(bool isTrue) {
    // A node carries at most one of the two marks. Only a true call clears the other mark, and it
    // passes false, which does not call back, so the mutual calls end after one step.
    // SetAsRepeat(true) on a reinforcement node first clears isReinforcementItem and its icon,
    // then sets its own.
    if (isTrue) SetAsRepeat(false);
    isReinforcementItem = isTrue;
    Show(IconForReinforcement, isTrue);
    if (engine::UIImage* thumb = Thumb.get()) thumb->gameObject().SetActive(false);
}

void NodeItemUICtrl::SetAsRepeat(bool isTrue) {
    if (isTrue) SetAsReinforcement(false);
    isRepeatItem = isTrue;
    Show(IconForRepeat, isTrue);
    if (engine::UIImage* thumb = Thumb.get()) thumb->gameObject().SetActive(false);
}

void NodeItemUICtrl::SetCount(int value) {
    // Zero and negative values count as 1, and the badge appears from 2 upwards. A value of -3
    // stores 1 and hides the badge; 4 stores 4 and shows it.
    count = value <= 0 ? 1 : value;
    if (engine::Text* text = CountText.get()) text->SetText(std::to_string(count));
    Show(CountPanel, count > 1);
}

void NodeItemUICtrl::SetWaitFor(int value) {
    waitForIndex = value;
    // The index is stored as given, but only a positive one shows the wait mark.
    Show(IconForWait, value > 0);
}

void NodeItemUICtrl::OnPointerClick(engine::PointerEventData& e) {
    if (e.button != 0) return;
    OnClickThis();
}

void NodeItemUICtrl::OnClickThis() {
    // The old node is released before the new one is marked. When the clicked node is already
    // selected it is released and selected again, so the editor is notified again as well.
    if (NodeItemUICtrl* previous = current.get()) previous->SetSelected(false);
    SetSelected(true);
}

void NodeItemUICtrl::SetSelected(bool selected) {
    selected_ = selected;
    if (engine::UIImage* frame = Image.get()) frame->SetColor(selected ? kSelected : kUnselected);
    if (selected) {
        // Set before the editor is called below, because the inspector's visibility is taken from
        // `current`.
        current = this;
    } else if (current.get() == this) {
        current.reset();
    }
    if (WaveGraphEditorWindowCtrl* editor = WaveGraphEditorWindowCtrl::instance.get()) {
        // During a switch this runs twice: the released node has emptied `current` and hides the
        // inspector, then the new node shows it again.
        editor->ShowInspector(current.get() != nullptr);
        if (selected) editor->OnSelectNodeItem();
    }
}

void NodeItemUICtrl::RegisterTemplate() {
    engine::Templates::Register("WaveGraphNodeItem", [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        SettingsGroupUi::Place(root, {0, 0}, {0, 0}, {72, 72});
        auto& frame = root.AddComponent<engine::UIImage>();
        frame.SetColor(kUnselected);
        engine::GameObject& inner = engine::CreateUIObject("Inner", &root);
        // The plate is inset by 4 on each side, so the frame's selection colour shows as a border
        // around it.
        engine::RectTransform::Ensure(inner).StretchToParent({4, 4}, {4, 4});
        auto& plate = inner.AddComponent<engine::UIImage>();
        plate.SetColor({0.12f, 0.13f, 0.16f, 1});
        // The parts on top do not take pointer hits, which leaves the root's frame as the graphic
        // that receives clicks on the node.
        plate.raycastTarget = false;
        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &root);
        engine::RectTransform::Ensure(thumbObject).StretchToParent({6, 6}, {6, 6});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        thumb.raycastTarget = false;

        // Builds one lettered mark, inactive until a setter shows it. The reinforcement and repeat
        // marks can share the centre because they are not shown together.
        const auto icon = [&](const char* name, const char* letter, engine::Color color,
                              engine::Vector2 anchor) {
            engine::GameObject& object = engine::CreateUIObject(name, &root);
            SettingsGroupUi::Place(object, anchor, {0, 0}, {30, 30});
            auto& back = object.AddComponent<engine::UIImage>();
            back.SetColor(color);
            back.raycastTarget = false;
            engine::Text& label =
                SettingsGroupUi::Label(object, "Letter", letter, {0.5f, 0.5f}, {0, 0}, {30, 30}, 22,
                                       c.textOnDark, engine::TextAnchor::MiddleCenter, true);
            label.raycastTarget = false;
            object.SetActive(false);
            return &object;
        };
        engine::GameObject* wait = icon("IconForWait", "W", {0.95f, 0.7f, 0.1f, 1}, {0, 1});
        engine::GameObject* reinforcement =
            icon("IconForReinforcement", "R", {0.2f, 0.5f, 0.95f, 1}, {0.5f, 0.5f});
        engine::GameObject* repeat =
            icon("IconForRepeat", "\xE2\x86\xBB", {0.6f, 0.3f, 0.9f, 1}, {0.5f, 0.5f});
        engine::GameObject& badge = engine::CreateUIObject("CountPanel", &root);
        SettingsGroupUi::Place(badge, {1, 0}, {-4, 4}, {34, 28});
        auto& badgeBack = badge.AddComponent<engine::UIImage>();
        badgeBack.SetColor({0, 0, 0, 0.8f});
        badgeBack.raycastTarget = false;
        engine::Text& countText =
            SettingsGroupUi::Label(badge, "CountText", "1", {0.5f, 0.5f}, {0, 0}, {34, 28}, 22, {1, 1, 1, 1},
                                   engine::TextAnchor::MiddleCenter, true);
        countText.raycastTarget = false;
        badge.SetActive(false);

        // Added once the parts exist, so that its references can be filled in directly.
        auto& node = root.AddComponent<NodeItemUICtrl>();
        node.Thumb = &thumb;
        node.IconForWait = wait;
        node.IconForReinforcement = reinforcement;
        node.IconForRepeat = repeat;
        node.CountPanel = &badge;
        node.CountText = &countText;
        node.Image = &frame;
    });
}

// ---- Unit picker items ------------------------------------------------------------------------------------

void InspectorItemButtonCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    _options = std::dynamic_pointer_cast<InspectorItemButtonOptions>(data);
    // With no usable options the button keeps its earlier id, picture and colour, and a later
    // click leaves the options step out.
    if (!_options) return;
    itemId = _options->id;
    if (engine::UIImage* thumb = Thumb.get()) {
        if (const auto sprite = ThumbOf(itemId)) thumb->SetSprite(sprite);
    }
    if (engine::UIImage* bg = BG.get())
        bg->SetColor(_options->selected ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1});
}

void InspectorItemButtonCtrl::OnClickThis() {
    // The choice is written into the options object, so binding the same options again through
    // SetData paints the button green.
    if (_options) _options->selected = true;
    if (engine::UIImage* bg = BG.get()) bg->SetColor({0, 1, 0, 1});
    if (WaveGraphEditorWindowCtrl* editor = WaveGraphEditorWindowCtrl::instance.get())
        editor->OnSelectInspectorItemButton(itemId);
}

void InspectorItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register("WaveGraphInspectorItem", [](engine::GameObject& root) {
        SettingsGroupUi::Place(root, {0, 1}, {0, 0}, {84, 84});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetColor({1, 1, 1, 1});
        engine::GameObject& container = engine::CreateUIObject("Container", &root);
        engine::RectTransform::Ensure(container).StretchToParent({5, 5}, {5, 5});
        auto& plate = container.AddComponent<engine::UIImage>();
        plate.SetColor({0.12f, 0.13f, 0.16f, 1});
        // Plate and thumb ignore pointer hits so that they reach the background, which is the
        // button's target graphic.
        plate.raycastTarget = false;
        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &container);
        engine::RectTransform::Ensure(thumbObject).StretchToParent({4, 4}, {4, 4});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        thumb.raycastTarget = false;
        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&bg);

        auto& item = root.AddComponent<InspectorItemButtonCtrl>();
        item.Thumb = &thumb;
        item.BG = &bg;
        item.Container = &container;
        // The listener holds a Ref rather than the component's address, so a click that arrives
        // after the component is gone does nothing.
        const engine::Ref<InspectorItemButtonCtrl> self(&item);
        button.onClick().AddPersistentListener([self] {
            if (InspectorItemButtonCtrl* i = self.get()) i->OnClickThis();
        });
    });
}
