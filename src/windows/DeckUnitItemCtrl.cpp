/*
 * Fills one unit card from the item data and the saved progress, and builds the card's template.
 * SetData() stores the id and type and calls Refresh(), which decides what is visible; the type
 * chooses between the tick of the full list and the level and upgrade marks of the strip. A tap is
 * not handled here but passed up to the DeckWindowCtrl above the card, which reads itemId, type
 * and isSelected from it. Those three fields must therefore agree with what the card shows.
 */
#include "windows/DeckUnitItemCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UnitPreview.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

using WindowParts::SetShown;

// A record of another type still reaches the base class, but leaves this card's id, type and looks
// as they were.
void DeckUnitItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const auto options = std::dynamic_pointer_cast<DeckUnitItemOptions>(data);
    if (!options) return;
    itemId = options->id;
    type = options->type;
    Refresh();
}

void DeckUnitItemCtrl::Refresh() {
    // Shown again first, because an earlier Refresh() for an empty card may have hidden it.
    SetShown(BG, true);
    if (type == Type::EMPTY && itemId == -1) {
        SetShown(BG, false);
        return;
    }
    // The marks are turned off before the data is looked up, so a card whose id has no item data,
    // or that is drawn without a store, keeps none from an earlier unit.
    SetShown(LockImage, false);
    SetShown(NewIndicator, false);
    SetShown(UpgradeIndicator, false);
    SetShown(LevelPanel, false);
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    itemData = items ? items->GetSceneItemById(itemId) : nullptr;
    if (itemData && store) {
        if (engine::UIImage* thumb = Thumb.get())
            if (UIController* ui = UIController::Current())
                thumb->SetSprite(ui->GetSpriteByName(itemData->renderData.thumbName));
        const bool hired = store->IsTroopHired(itemId);
        SetShown(LockImage, Utils::IsItemLocked(itemId));
        // New means unlocked but not yet hired, so hiring the unit removes the dot at the next
        // Refresh().
        SetShown(NewIndicator, !hired && store->IsTroopUnlocked(itemId));
        const std::vector<int> upgradable = items->GetUpgradeAvailableUnits();
        // Only strip cards carry the upgrade mark and the level. A hired unit of level 3 shows its
        // level panel as UNIT_ITEM, while as DECK_ITEM the text is still set to "3" but its panel
        // stays hidden.
        SetShown(UpgradeIndicator,
                 type == Type::UNIT_ITEM && hired &&
                     std::find(upgradable.begin(), upgradable.end(), itemId) != upgradable.end());
        const int level = store->GetItemLevel(itemId);
        SetShown(LevelPanel, type == Type::UNIT_ITEM && level > 0);
        Utils::ChangeText(LevelText.get(), std::to_string(level));
    }
    if (engine::UIImage* thumb = Thumb.get()) thumb->gameObject().SetActive(type != Type::EMPTY);
    // The selection is derived from the saved deck, not from the record.
    // DeckWindowCtrl::OnClickItem() later uses isSelected to choose between adding the unit and
    // taking it out.
    if (type == Type::DECK_ITEM && store) {
        const std::vector<int> deck = store->GetDeck();
        SetSelected(std::find(deck.begin(), deck.end(), itemId) != deck.end());
    }
}

// Keeps the flag and the tick in step; setting isSelected alone would leave the old tick on
// screen. It does not change the saved deck.
void DeckUnitItemCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    SetShown(ToggleGraphic, isTrue);
}

void DeckUnitItemCtrl::OnClickThis() {
    if (DeckWindowCtrl* window = gameObject().GetComponentInParent<DeckWindowCtrl>(true))
        window->OnClickItem(*this);
}

void DeckUnitItemCtrl::_ShowArmatureUIPrefab(int id) {
    // The first preview is kept: a later call returns here even when it passes a different id.
    // Nothing is remembered when the prefab or the holder is missing, so such a call can be
    // repeated.
    if (_armatureUI) return;
    const UIController* ui = UIController::Current();
    const engine::Template* prefab = ui ? ui->GetArmatureUIPrefabById(id) : nullptr;
    engine::GameObject* holder = ArmatureUIPrefabPlaceHolder.get();
    if (prefab == nullptr || holder == nullptr) return;
    engine::GameObject& preview = engine::Instantiate(*prefab, holder, true);
    engine::RectTransform::Ensure(preview).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    if (auto* ctrl = preview.GetComponent<UnitPreviewCtrl>()) ctrl->animations = {"Idle"};
    _armatureUI = &preview;
}

void DeckUnitItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta(
            {TroopsWidgets::kCardWidth, TroopsWidgets::kCardHeight});
        // The root's image is fully transparent and is there to receive taps over the whole card.
        // The visible background has its raycast turned off, yet remains the graphic the button
        // acts on.
        auto& hit = root.AddComponent<engine::UIImage>();
        hit.SetColor({1, 1, 1, 0});
        engine::GameObject& bgObject = engine::CreateUIObject("BG", &root);
        engine::RectTransform::Ensure(bgObject).StretchToParent();
        auto& bg = bgObject.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::buttonSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.SetColor(c.rowOdd);
        bg.raycastTarget = false;
        engine::GameObject& toggle = TroopsWidgets::Frame(root, "ToggleGraphic", c.success);
        engine::GameObject& holder = engine::CreateUIObject("ArmatureUIPrefabPlaceHolder", &root);
        engine::RectTransform::Ensure(holder).StretchToParent();
        engine::UIImage& thumb = TroopsWidgets::Thumb(root, 12);
        TroopsWidgets::Marks marks = TroopsWidgets::MakeMarks(root);
        if (marks.newLabel) engine::DestroyImmediate(marks.newLabel);
        engine::GameObject& tick =
            TroopsWidgets::Tag(toggle, "Tick", "IN", c.success, {0.5f, 0}, {0, 20}, {64, 30});
        // The tag is a child of the toggle frame, so it stays active itself and appears or
        // disappears with the frame in SetSelected().
        tick.SetActive(true);

        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&bg);
        root.AddComponent<DefaultButtonCtrl>();
        auto& card = root.AddComponent<DeckUnitItemCtrl>();
        card.Thumb = &thumb;
        card.BG = &bgObject;
        card.ToggleGraphic = &toggle;
        card.LockImage = marks.lock;
        card.NewIndicator = marks.newIndicator;
        card.UpgradeIndicator = marks.upgrade;
        card.LevelPanel = marks.levelPanel;
        card.LevelText = marks.levelText;
        card.ArmatureUIPrefabPlaceHolder = &holder;
        // The listener holds a Ref and checks it at each tap, so it does nothing when the card is
        // gone.
        const engine::Ref<DeckUnitItemCtrl> self(&card);
        button.onClick().AddPersistentListener([self] {
            if (DeckUnitItemCtrl* item = self.get()) item->OnClickThis();
        });
    });
}
