// The stats panel's layouts and the templates of its list items.
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/PageScroller.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/ConfigurationItemComponentCtrl.hpp"
#include "windows/DeckContentItemCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/UnitItemButtonCtrl.hpp"
#include "windows/UnitPreviewItemCtrl.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace {

using UI = SettingsGroupUi;

// Clones the shared resource tile under the parent and returns its controller, or null when no
// tile can be made, so callers must accept a null result. The size is read before Place runs and
// handed straight back to it, which keeps the template's own size; only anchor, position and scale
// differ from tile to tile.
ResourceItemCtrl* Resource(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                           engine::Vector2 position, float scale) {
    engine::GameObject* object = engine::Instantiate(ResourceItemCtrl::kTemplate, &parent, true);
    if (object == nullptr) return nullptr;
    object->SetName(name);
    engine::RectTransform& rect =
        UI::Place(*object, anchor, position, engine::RectTransform::Ensure(*object).sizeDelta());
    // Scaling shrinks the tile together with its children. Text added under a tile must therefore
    // be enlarged by the inverse to keep its size: the drop cost caption uses small / 0.7, and 0.7
    // times that is small again.
    rect.SetLocalScale({scale, scale, 1});
    return object->GetComponent<ResourceItemCtrl>();
}

// A dark panel with a caption and a value label, hidden at first.
engine::GameObject& InfoPanel(engine::GameObject& parent, const char* name, const char* caption,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              engine::Text** captionText, engine::Text** valueText) {
    const engine::ThemeColors& c = engine::Theme::colors();
    const float small = engine::Theme::fontSizes().small;
    engine::GameObject& panel = engine::CreateUIObject(name, &parent);
    UI::Place(panel, anchor, position, size);
    auto& bg = panel.AddComponent<engine::UIImage>();
    bg.SetSprite(engine::Theme::tooltipSprite());
    bg.SetType(engine::UIImage::Type::Sliced);
    bg.SetColor(c.tooltip);
    bg.raycastTarget = false;
    // The caption and the value share the width without touching. With positions taken as centres,
    // a 540 wide panel has a 405 wide caption centred at 216, ending at 418.5, and a 108 wide
    // value centred 54 from the right edge, starting at 432.
    engine::Text& text =
        UI::Label(panel, "InfoText", caption, {0, 0.5f}, {size.x * 0.4f, 0}, {size.x * 0.75f, size.y}, small,
                  c.textOnDark, engine::TextAnchor::MiddleLeft);
    engine::Text& value = UI::Label(panel, "RankText", "", {1, 0.5f}, {-size.x * 0.1f, 0},
                                    {size.x * 0.2f, size.y}, engine::Theme::fontSizes().body,
                                    {0.95f, 0.78f, 0.25f, 1}, engine::TextAnchor::MiddleCenter, true);
    // Both outputs are optional: a caller that passes null gives up that label's pointer, but the
    // label is still made.
    if (captionText) *captionText = &text;
    if (valueText) *valueText = &value;
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Registers the templates by which the lists make their items, so it has to run before a panel's
// buttons or pages are loaded. Build does not call it.
void UnitsStatsComponentCtrl::RegisterTemplates() {
    UnitItemButtonCtrl::RegisterTemplate();
    UnitPreviewItemCtrl::RegisterTemplate();
    DeckContentItemCtrl::RegisterTemplate();
}

// Makes the object tree for one layout and stores the parts in the new component's fields. Parts
// that a layout lacks leave their fields at the default, so the methods using them have to test
// first: the scroller and preview list exist in FULL only, the large preview's holder in MINI
// only, the item row in FULL and BOOSTERS. The panel belongs to its root object under the parent;
// the caller gets a reference, not ownership.
UnitsStatsComponentCtrl& UnitsStatsComponentCtrl::Build(engine::GameObject& parent, Layout layout) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const float body = engine::Theme::fontSizes().body;
    const float small = engine::Theme::fontSizes().small;
    engine::GameObject& root = engine::CreateUIObject("UnitsStatsComponent", &parent);
    engine::RectTransform::Ensure(root).StretchToParent();
    // The root is switched off before the component is added and on again as the last step, so the
    // panel does not become active with its fields half filled. Awake works on the unlock panel,
    // level panel and description, which are made further down.
    root.SetActive(false);
    auto& panel = root.AddComponent<UnitsStatsComponentCtrl>();
    const bool full = layout == Layout::FULL;
    const bool mini = layout == Layout::MINI;
    const bool withRow = layout != Layout::MINI;

    // Left: the pages of previews (full), the one large preview (mini), or nothing but the row (boosters).
    const float columnX = layout == Layout::BOOSTERS ? 120 : (mini ? 470 : 680);
    if (full) {
        engine::GameObject& view = engine::CreateUIObject("PageScroller", &root);
        UI::Place(view, {0, 1}, {330, -240}, {500, 420});
        view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.05f});
        view.AddComponent<engine::RectMask>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.vertical = false;
        engine::GameObject& pagesContent = engine::CreateUIObject("Content", &view);
        // One Content object serves both sides: the scroll rect moves it, and the preview list
        // added to it below fills it with pages.
        scroll.SetContent(&engine::RectTransform::Ensure(pagesContent));
        auto& pages = view.AddComponent<engine::PageScroller>();
        auto& previews = pagesContent.AddComponent<DataListComponentCtrl>();
        panel.PageScroller = &pages;
        panel.UnitPreviewItemsDataList = &previews;
        engine::ButtonParts previous = UI::Button(root, "PreviousButton", "<", {0, 1}, {40, -240}, {56, 120},
                                                  engine::ButtonStyle::Secondary);
        engine::ButtonParts next = UI::Button(root, "NextButton", ">", {0, 1}, {620, -240}, {56, 120},
                                              engine::ButtonStyle::Secondary);
        UI::OnTap(previous, UI::Call(panel, &UnitsStatsComponentCtrl::OnClickPreviousButton));
        UI::OnTap(next, UI::Call(panel, &UnitsStatsComponentCtrl::OnClickNextButton));
    } else if (mini) {
        engine::GameObject& holder = engine::CreateUIObject("ArmatureUIPrefabPlaceHolder", &root);
        UI::Place(holder, {0, 1}, {230, -250}, {420, 420});
        holder.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.05f});
        panel.ArmatureUIPrefabPlaceHolder = &holder;
    }

    // Right: name, level, description, stats, the unlock and rank notes, the action.
    engine::GameObject& column = engine::CreateUIObject("Details", &root);
    // The column stretches with the root and keeps its top left corner at columnX, leaving 30 free
    // on the right. In the full layout on a root 1600 wide it starts at 680 and is 1600 - 680 - 30
    // = 890 wide.
    engine::RectTransform::Ensure(column).Set({0, 0}, {1, 1}, {0, 1}, {columnX, 0}, {-columnX - 30, 0});
    panel.UnitNameText =
        &UI::Label(column, "UnitNameText", "", {0, 1}, {300, -36}, {600, 60},
                   engine::Theme::fontSizes().title, c.header, engine::TextAnchor::MiddleLeft, true);
    engine::GameObject& levelPanel = engine::CreateUIObject("LevelPanel", &column);
    UI::Place(levelPanel, {1, 1}, {-90, -36}, {160, 50});
    auto& levelBg = levelPanel.AddComponent<engine::UIImage>();
    levelBg.SetSprite(engine::Theme::tooltipSprite());
    levelBg.SetType(engine::UIImage::Type::Sliced);
    levelBg.SetColor(c.header);
    UI::Label(levelPanel, "Caption", "LEVEL", {0, 0.5f}, {50, 0}, {90, 44}, small, c.textOnDark);
    panel.LevelText = &UI::Label(levelPanel, "LevelText", "0", {1, 0.5f}, {-30, 0}, {60, 44}, body,
                                 c.textOnDark, engine::TextAnchor::MiddleCenter, true);
    panel.LevelPanel = &levelPanel;
    engine::Text& description = UI::Label(column, "DescriptionText", "", {0, 1}, {400, -106}, {800, 70},
                                          small, c.textMuted, engine::TextAnchor::UpperLeft);
    panel.DescriptionText = &description;

    engine::GameObject& stats = engine::CreateUIObject("Stats", &column);
    engine::RectTransform::Ensure(stats).Set({0, 1}, {0, 1}, {0, 1}, {0, -150}, {700, 300});
    auto& list = stats.AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = 4;
    // Without forced expansion the bars keep their own size and stack from the top left, rather
    // than being spread over the 300 high area.
    list.childForceExpandHeight = false;
    list.childForceExpandWidth = false;
    list.childAlignment = engine::TextAnchor::UpperLeft;
    panel.DamageItem = &ConfigurationItemComponentCtrl::Build(stats, "DamageItem", "DAMAGE", 700);
    panel.RangeItem = &ConfigurationItemComponentCtrl::Build(stats, "RangeItem", "RANGE", 700);
    panel.HealthItem = &ConfigurationItemComponentCtrl::Build(stats, "HealthItem", "HEALTH", 700);
    panel.SpeedItem = &ConfigurationItemComponentCtrl::Build(stats, "SpeedItem", "SPEED", 700);
    panel.DurationItem = &ConfigurationItemComponentCtrl::Build(stats, "DurationItem", "DURATION", 700);

    // The unit's price in battle.
    panel.DropCostItem = Resource(column, "DropCostItem", {1, 1}, {-100, -270}, 0.7f);
    // The caption goes with the tile (shown and hidden with it), above it at the tile's scale.
    if (ResourceItemCtrl* drop = panel.DropCostItem.get())
        UI::Label(drop->gameObject(), "DropCostCaption", "BATTLE COST", {0.5f, 1}, {0, 30}, {260, 56},
                  small / 0.7f, c.textMuted);

    // InfoPanel writes plain Text pointers while the fields are Refs, so the labels pass through
    // locals.
    engine::Text* infoText = nullptr;
    engine::Text* rankText = nullptr;
    panel.UnlockedInfoPanel =
        &InfoPanel(column, "UnlockedInfoPanel", "", {0, 1}, {270, -472}, {540, 60}, &infoText, &rankText);
    // This panel is built with an empty caption, so both of its labels are kept for a refresh to
    // fill in.
    panel.UnlockedInfoText = infoText;
    panel.UnlockedRankText = rankText;
    // The caption here is fixed when the panel is built, so needText is only received and not
    // stored.
    engine::Text* needText = nullptr;
    engine::Text* needRank = nullptr;
    panel.NeedPlayerRankPanel = &InfoPanel(column, "NeedPlayerRankPanel", "Next upgrade needs Player Rank",
                                           {0, 1}, {270, -472}, {540, 60}, &needText, &needRank);
    // Despite the similar names, this field holds the value label on the right, whereas
    // UnlockedInfoText holds the caption label on the left.
    panel.NeedPlayerRankInfoText = needRank;
    // The maxed tag, the action panel and the select button are all placed at the same spot, as
    // the two info panels are at theirs. No more than one of each group should be active at a
    // time. After Build the action panel is the one left on.
    panel.MaxedPanel =
        &TroopsWidgets::Tag(column, "MaxedPanel", "MAX LEVEL", c.success, {1, 1}, {-190, -472}, {300, 64});
    panel.MaxedPanel->SetActive(false);

    // The action: its button with the price beside it.
    engine::GameObject& action = engine::CreateUIObject("ActionPanel", &column);
    UI::Place(action, {1, 1}, {-190, -472}, {380, 96});
    engine::ButtonParts button = UI::Button(action, "ActionButton", "UPGRADE", {1, 0.5f}, {-125, 0},
                                            {260, 92}, engine::ButtonStyle::Primary);
    panel.ActionButton = button.button;
    panel.ActionLabel = button.label;
    panel.ActionButtonBG = button.background;
    // The theme's colours replace the defaults given in the class, so changing those defaults has
    // no effect on panels made here.
    panel.ActionButtonColorNormal = c.accent;
    panel.ActionButtonColorHire = c.success;
    // The price tile sits in the left part of the action panel, so hiding the panel hides the
    // price with the button. The field is empty when the tile could not be made.
    panel.CostItem = Resource(action, "CostItem", {0, 0.5f}, {50, 0}, 0.6f);
    UI::OnTap(button, UI::Call(panel, &UnitsStatsComponentCtrl::OnClickActionButton));
    panel.ActionPanel = &action;
    engine::ButtonParts select = UI::Button(column, "SelectButton", "SELECT", {1, 1}, {-190, -472}, {300, 88},
                                            engine::ButtonStyle::Success);
    select.root->SetActive(false);
    UI::OnTap(select, UI::Call(panel, &UnitsStatsComponentCtrl::OnClickSelectButton));
    panel.SelectButton = select.root;

    if (withRow) {
        engine::GameObject& row =
            TroopsWidgets::ScrollRow(root, "ItemButtons", {0.5f, 0}, {0, 82}, {1600, 160}, 14);
        panel.DataList = &row.AddComponent<DataListComponentCtrl>();
    }
    // Of the five bars built above, boosters keep only DURATION. The others are hidden rather than
    // left out, so their fields are set in every layout.
    if (layout == Layout::BOOSTERS) {
        for (auto* bar : {&panel.DamageItem, &panel.RangeItem, &panel.HealthItem, &panel.SpeedItem})
            if (ConfigurationItemComponentCtrl* b = bar->get()) b->gameObject().SetActive(false);
    }
    root.SetActive(true);
    return panel;
}
