/*
 * Fills one button of the selection row and turns a tap into a selection on the panel above it.
 * SetData copies the options, draws the marks through Refresh and, for an entry flagged as
 * selected, calls the panel's SelectItem, which calls back into SetSelected. The highlight is
 * therefore the panel's to move: a button does not unselect its neighbours. RegisterTemplate
 * builds the objects that the other methods reach through references.
 */
#include "windows/UnitItemButtonCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

// The id is part of the key, so item 12 is stored under is_new_item_12; code that sets or clears
// the mark has to use the same form.
std::string UnitItemButtonCtrl::NewItemKey(int id) {
    return "is_new_item_" + std::to_string(id);
}

void UnitItemButtonCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    // Options of another type, or none, give null here, and the button keeps its former item and
    // marks.
    const auto options = std::dynamic_pointer_cast<UnitItemButtonOptions>(data);
    if (!options) return;
    itemId = options->id;
    type = options->type;
    selected = options->selected;
    Refresh();
    // Cleared before the panel is asked, because SelectItem sets the highlight on the chosen
    // button; the other order would wipe it again.
    SetSelected(false);
    // Looked up once and kept, so the button has to stand inside the panel's tree by the time this
    // finds it.
    if (!_parent) _parent = gameObject().GetComponentInParent<UnitsStatsComponentCtrl>(true);
    if (selected)
        if (UnitsStatsComponentCtrl* panel = _parent.get()) panel->SelectItem(*this);
}

void UnitItemButtonCtrl::Refresh() {
    // Hidden ahead of the early returns, so an item without a record does not keep the indicator
    // of the item shown before.
    WindowParts::SetShown(NewIndicator, false);
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    if (items == nullptr || store == nullptr) return;
    std::string thumb;
    int level = 0;
    bool upgradeMark = false;
    if (type == UnitsStatsComponentCtrl::Type::BOOSTERS) {
        const auto booster = items->GetBoosterPackItem(itemId);
        if (!booster) return;
        isLocked = false;
        thumb = booster->spriteName;
        level = store->GetBoosterLevel(itemId);
    } else {
        const auto record = items->GetSceneItemById(itemId);
        if (!record) return;
        isLocked = Utils::IsItemLocked(itemId);
        thumb = record->renderData.thumbName;
        level = store->GetItemLevel(itemId);
        isHired = store->IsTroopHired(itemId);
        const std::vector<int> upgradable = items->GetUpgradeAvailableUnits();
        upgradeMark = isHired && std::find(upgradable.begin(), upgradable.end(), itemId) != upgradable.end();
    }
    // Both modes share the drawing from here. Boosters arrive with upgradeMark still false, which
    // also switches off a mark left from an earlier troop.
    WindowParts::SetShown(UpgradeNotification, upgradeMark);
    if (engine::UIImage* image = Thumb.get())
        if (UIController* ui = UIController::Current()) image->SetSprite(ui->GetSpriteByName(thumb));
    WindowParts::SetShown(LevelPanel, level > 0);
    Utils::ChangeText(LevelText.get(), std::to_string(level));
    WindowParts::SetShown(LockImage, isLocked);
    // An id with nothing stored counts as not new. The two marks exclude each other: while the
    // stored value is true the label shows and the indicator stays hidden.
    const bool isNew = store->GetDataBool(NewItemKey(itemId), false);
    WindowParts::SetShown(NewLabel, isNew);
    WindowParts::SetShown(NewIndicator, !isNew && !isHired && store->IsTroopUnlocked(itemId));
}

void UnitItemButtonCtrl::SetSelected(bool isTrue) {
    WindowParts::SetShown(Selection, isTrue);
}

void UnitItemButtonCtrl::OnClickThis() {
    if (UnitsStatsComponentCtrl* panel = gameObject().GetComponentInParent<UnitsStatsComponentCtrl>(true))
        panel->OnClickUnitItemButton(*this);
    // Runs whether or not a panel was found, so a tap clears the stored mark even on the item that
    // is already selected.
    if (LocalStore* store = LocalStore::instance) store->SetData(NewItemKey(itemId), false);
    // The new mark goes at once, not at the next refresh.
    WindowParts::SetShown(NewLabel, false);
}

void UnitItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta(
            {TroopsWidgets::kItemButtonSize, TroopsWidgets::kItemButtonSize});
        auto& bg = root.AddComponent<engine::UIImage>();
        bg.SetSprite(engine::Theme::buttonSprite());
        bg.SetType(engine::UIImage::Type::Sliced);
        bg.SetColor(c.rowEven);

        engine::GameObject& selection = TroopsWidgets::Frame(root, "Selection", c.accent);
        engine::UIImage& thumb = TroopsWidgets::Thumb(root, 12);
        TroopsWidgets::Marks marks = TroopsWidgets::MakeMarks(root);

        auto& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&bg);
        root.AddComponent<DefaultButtonCtrl>();
        auto& item = root.AddComponent<UnitItemButtonCtrl>();
        // Refresh and SetSelected reach the child objects through these references, so a new mark
        // needs a link here as well as an object above.
        item.Thumb = &thumb;
        item.Selection = &selection;
        item.LockImage = marks.lock;
        item.NewLabel = marks.newLabel;
        item.LevelPanel = marks.levelPanel;
        item.LevelText = marks.levelText;
        item.UpgradeNotification = marks.upgrade;
        item.NewIndicator = marks.newIndicator;
        // The listener holds a Ref and tests it at the click, instead of keeping a raw pointer
        // that could outlive the button.
        const engine::Ref<UnitItemButtonCtrl> self(&item);
        button.onClick().AddPersistentListener([self] {
            if (UnitItemButtonCtrl* b = self.get()) b->OnClickThis();
        });
    });
}
