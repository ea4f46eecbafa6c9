/*
 * Draws one unit card or slot and passes its taps on. SetData stores the id and type, and Refresh
 * derives the marks, price and buttons from these two together with Items and LocalStore. The type
 * decides which parts a place may show, while the store's state decides whether the lobby marks
 * apply. Taps go to the small troops window for lobby cards, and otherwise to the DeckContentsCtrl
 * above the card.
 */
#include "windows/DeckContentItemCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "windows/DeckContentsCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

namespace {

// Cost types as they appear in a unit's record; they choose the colour of the price.
constexpr int kCourage = 151;
constexpr int kRage = 152;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    WindowParts::SetShown(object, shown);
}

// The counterpart of Show for references to a component: it switches the whole object the
// component sits on, and does nothing when the reference is empty.
template <class T>
void ShowOf(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().SetActive(shown);
}

}  // namespace

void DeckContentItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const auto options = std::dynamic_pointer_cast<DeckContentItemOptions>(data);
    if (!options) return;
    // The id and type must be stored before Refresh, which takes no arguments and reads both
    // fields.
    itemId = options->id;
    type = options->type;
    SetInteractable(options->interactable);
    Refresh();
}

// Changes only the card's opacity, half for a card that is not interactable; the button component
// is not touched.
void DeckContentItemCtrl::SetInteractable(bool isInteractable) {
    if (engine::CanvasGroup* group = CanvasGroup.get()) group->alpha = isInteractable ? 1.0f : 0.5f;
}

void DeckContentItemCtrl::Refresh() {
    // Ids below this bound stand for a locked slot, not a unit: only the lock is shown and no unit
    // data is looked up.
    if (itemId < kLockedSlotBelow) {
        Show(LockImage, true);
        Show(LevelPanel, false);
        Show(NewIndicator, false);
        Show(UpgradeNotification, false);
        ShowOf(Thumb, false);
        ShowOf(PriceText, false);
        Show(DragNDropPanel, false);
        Show(RemoveButton, false);
        return;
    }
    // The marks are switched off first, so a card reused for another id, or one without a record,
    // does not keep those of the previous unit.
    Show(LockImage, false);
    Show(NewIndicator, false);
    Show(UpgradeNotification, false);
    Show(LevelPanel, false);
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    // A negative id that passed the check above is not looked up. It leaves itemData null, which
    // skips the block below.
    itemData = items && itemId >= 0 ? items->GetSceneItemById(itemId) : nullptr;
    if (itemData && store) {
        if (engine::UIImage* thumb = Thumb.get())
            if (UIController* ui = UIController::Current())
                thumb->SetSprite(ui->GetSpriteByName(itemData->renderData.thumbName));
        if (engine::Text* price = PriceText.get()) {
            Utils::ChangeText(price, std::to_string(itemData->cost.cost));
            if (itemData->cost.costType == kRage) price->SetColor(UIController::ragePointsColor);
            if (itemData->cost.costType == kCourage) price->SetColor(UIController::couragePointsColor);
        }
        const bool hired = store->IsTroopHired(itemId);
        Show(LockImage, Utils::IsItemLocked(itemId));
        // New means unlocked but not yet hired, so the mark goes away once the unit is hired.
        Show(NewIndicator, !hired && store->IsTroopUnlocked(itemId));
        const bool lobby = type == Type::DECK_ITEM_FOR_LOBBY_WINDOW;
        const std::vector<int> upgradable = items->GetUpgradeAvailableUnits();
        // Needs all three: a lobby card, a hired unit, and its id among the units that can be
        // upgraded now. A unit in that list that is not hired shows nothing.
        Show(UpgradeNotification,
             lobby && hired && std::find(upgradable.begin(), upgradable.end(), itemId) != upgradable.end());
        const int level = store->GetItemLevel(itemId);
        // Level 0 hides the panel, so the "0" written to the text below is not seen.
        Show(LevelPanel, lobby && itemId >= 0 && level > 0);
        Utils::ChangeText(LevelText.get(), std::to_string(level));
    }
    // These four run with or without a record, since they depend mainly on the type. A unit card
    // shows its price, a deck card its remove button, and an empty slot hides its picture.
    ShowOf(Thumb, type != Type::EMPTY);
    // itemData is tested before its flag is read because it may be null here.
    Show(DragNDropPanel, type == Type::UNIT_ITEM && itemData && itemData->dragAndDrop);
    ShowOf(PriceText, type == Type::UNIT_ITEM);
    Show(RemoveButton, type == Type::DECK_ITEM);
}

void DeckContentItemCtrl::OnClickThis() {
    // An empty slot is not a unit, also the deck contents' first one, whose id is 0.
    if (itemId < 0 || type == Type::EMPTY) return;
    if (type == Type::DECK_ITEM_FOR_LOBBY_WINDOW) {
        if (UIController* ui = UIController::Current()) ui->ShowTroopsWindowMini(itemId);
        return;
    }
    // The receiver is looked up through the parents at each tap, so the card holds no reference to
    // its list; without such a parent the tap does nothing.
    if (DeckContentsCtrl* contents = gameObject().GetComponentInParent<DeckContentsCtrl>(true))
        contents->OnClickUnitItem(itemId);
}

void DeckContentItemCtrl::OnClickRemoveButton() {
    if (DeckContentsCtrl* contents = gameObject().GetComponentInParent<DeckContentsCtrl>(true))
        contents->OnClickRemoveUnitItem(itemId);
}

// Refresh does not touch ToggleGraphic, so a selection stays visible when the card is redrawn.
void DeckContentItemCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    Show(ToggleGraphic, isTrue);
}

void DeckContentItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta(
            {TroopsWidgets::kCardWidth, TroopsWidgets::kCardHeight});
        auto& group = root.AddComponent<engine::CanvasGroup>();
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::buttonSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.SetColor(c.rowOdd);

        engine::GameObject& toggle = TroopsWidgets::Frame(root, "ToggleGraphic", c.success);
        engine::GameObject& picture = engine::CreateUIObject("Picture", &root);
        // Stretched across the card's top edge: the width delta of -12 leaves 6 free on each side.
        // The price row below uses the same inset at the bottom edge.
        engine::RectTransform::Ensure(picture).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-12, 124});
        engine::UIImage& thumb = TroopsWidgets::Thumb(picture, 4);

        engine::GameObject& priceRow = engine::CreateUIObject("PricePanel", &root);
        engine::RectTransform::Ensure(priceRow).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-12, 38});
        engine::Text& price =
            SettingsGroupUi::Label(priceRow, "PriceText", "", {0.5f, 0.5f}, {0, 0}, {130, 38}, 30,
                                   UIController::couragePointsColor, engine::TextAnchor::MiddleCenter, true);
        // Keeps the label from catching taps meant for the card's button.
        price.raycastTarget = false;

        TroopsWidgets::Marks marks = TroopsWidgets::MakeMarks(root);
        engine::GameObject& dnd =
            TroopsWidgets::Tag(root, "DragNDropPanel", "+", c.accent, {1, 0}, {-22, 60}, {36, 36});
        // This tag and the remove button start hidden; Refresh shows them for the types that use
        // them.
        dnd.SetActive(false);
        engine::ButtonParts remove = SettingsGroupUi::Button(root, "RemoveButton", "X", {1, 1}, {-22, -22},
                                                             {44, 44}, engine::ButtonStyle::Danger);
        remove.root->SetActive(false);

        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&bg);
        root.AddComponent<DefaultButtonCtrl>();
        auto& item = root.AddComponent<DeckContentItemCtrl>();
        item.Thumb = &thumb;
        item.PriceText = &price;
        item.DragNDropPanel = &dnd;
        item.RemoveButton = remove.root;
        item.CanvasGroup = &group;
        item.LockImage = marks.lock;
        item.NewIndicator = marks.newIndicator;
        item.UpgradeNotification = marks.upgrade;
        item.ToggleGraphic = &toggle;
        item.LevelPanel = marks.levelPanel;
        item.LevelText = marks.levelText;
        // The remove mark sits where the new label would: a card in the deck is hired, so never new.
        if (marks.newLabel) engine::DestroyImmediate(marks.newLabel);
        // The handlers hold a Ref and check it at each tap, so a tap that arrives after the card
        // is gone does nothing. A raw pointer would dangle.
        const engine::Ref<DeckContentItemCtrl> self(&item);
        button.onClick().AddPersistentListener([self] {
            if (DeckContentItemCtrl* card = self.get()) card->OnClickThis();
        });
        SettingsGroupUi::OnTap(remove, [self] {
            if (DeckContentItemCtrl* card = self.get()) card->OnClickRemoveButton();
        });
    });
}
