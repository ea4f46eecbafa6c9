/*
 * Shows one boss's health and builds the panel that displays it. The template wires the parts into
 * the component and fills a list of pictures named by unit id. SetData then picks the picture by
 * the boss's item id, works out the full health for its level and calls Refresh. Later Refresh
 * calls reread only the current health, against the full health kept from SetData.
 */
#include "ui/BossHealthComponentCtrl.hpp"

#include <string>

#include "common/DataTypes.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "units/SceneItemBaseCtrl.hpp"

void BossHealthComponentCtrl::SetData(SceneItemBaseCtrl& boss) {
    bossItem = &boss;
    // A null result is passed on too, so the previous boss's picture does not stay.
    if (engine::UIImage* thumb = ThumbImage.get()) thumb->SetSprite(GetThumbnail(boss.itemId));
    // Must be set before Refresh, which divides by it. A boss without item data gets 0, which
    // selects the empty bar.
    fullHealth = boss.itemData ? UtilsProgress::GetLevelItemValue(*boss.itemData, boss.itemLevel, true,
                                                                  Data::ItemStatType::HEALTH)
                               : 0.0f;
    Refresh();
}

void BossHealthComponentCtrl::Refresh() {
    const SceneItemBaseCtrl* boss = bossItem.get();
    // Once the boss object is gone the Ref gives null, and the text and bar keep what they last
    // showed.
    if (boss == nullptr) return;
    if (engine::Text* text = HealthText.get()) text->SetText("Health: " + std::to_string(boss->healthPoints));
    // A boss without a full health would make the share meaningless: the bar shows empty.
    const float share = fullHealth > 0 ? static_cast<float>(boss->healthPoints) / fullHealth : 0.0f;
    // With 150 of 600 health points the share is 0.25; the cast to float above keeps the division
    // from losing the fraction.
    if (ProgressPanelCtrl* bar = ProgressBar.get()) bar->SetProgress(share);
}

// Compares whole names, so id 12 matches "12" but not "112". Null entries in the list are skipped.
std::shared_ptr<engine::Sprite> BossHealthComponentCtrl::GetThumbnail(int id) const {
    const std::string name = std::to_string(id);
    for (const auto& sprite : bossThumbnails)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

void BossHealthComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {640, 112});
        auto& back = root.AddComponent<engine::UIImage>();
        back.SetSprite(engine::Theme::tooltipSprite());
        back.SetType(engine::UIImage::Type::Sliced);
        back.SetColor(c.tooltip);
        // None of the panel's own graphics, picture and text take raycasts, so they do not catch
        // taps meant for what lies beneath.
        back.raycastTarget = false;

        engine::GameObject& thumbObject = engine::CreateUIObject("ThumbImage", &root);
        engine::RectTransform::Ensure(thumbObject).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {92, 92});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        thumb.raycastTarget = false;

        engine::GameObject& barObject = engine::CreateUIObject("ProgressBar", &root);
        engine::RectTransform::Ensure(barObject).Set({0, 0}, {0, 0}, {0, 0}, {116, 14}, {508, 36});
        engine::ProgressBarParts parts = engine::UIBuilders::ProgressBar(barObject, {508, 36}, 1);
        // The fill is anchored to the left edge at full height and starts with no width; the panel
        // controller gets the fill and its full width below.
        parts.fill->rectTransform().Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        parts.fill->SetColor(c.danger);
        // The bar's built-in label is hidden because the health is written in the separate text
        // above the bar.
        if (parts.label) parts.label->gameObject().SetActive(false);
        auto& bar = barObject.AddComponent<ProgressPanelCtrl>();
        bar.Filler = parts.fill;
        bar.fillerFullWidth = 500;

        engine::Text& health = engine::UIBuilders::Label(root, "HealthText", "", 34, c.textOnDark);
        // Stretched across the 640 wide panel with 126 taken off, the text is 514 wide: it starts
        // at 116, level with the bar, and ends at 630.
        health.rectTransform().Set({0, 1}, {1, 1}, {0, 1}, {116, -8}, {-126, 48});
        health.SetAlignment(engine::TextAnchor::MiddleLeft);
        health.SetFontStyle(engine::FontStyle::Bold);
        health.raycastTarget = false;
        WidgetTemplates::KeepUntranslated(health);

        auto& ctrl = root.AddComponent<BossHealthComponentCtrl>();
        // Found from its creation: the stage may hand over the boss before the bar was first shown.
        instance = &ctrl;
        ctrl.ThumbImage = &thumb;
        ctrl.ProgressBar = &bar;
        ctrl.HealthText = &health;
        // The thumbnails: each boss unit's own picture under the name of its id.
        const Items* items = Items::instance;
        UIController* ui = UIController::Current();
        const auto bosses = items ? items->GetMarketItem(Data::MarketListIDs::BOSSES) : nullptr;
        // Without the item tables, the boss list or the window host the list stays empty, and
        // GetThumbnail then returns null for each id.
        if (bosses && ui)
            for (const auto& [bossId, position] : bosses->items) {
                // The picture is reached from boss entry to linked unit to that unit's thumbnail
                // name. A break at any step gives null, and that boss is skipped without stopping
                // the others.
                const auto boss = items->GetBossItem(bossId);
                const auto unit = boss ? items->GetSceneItemById(boss->linkedUnit) : nullptr;
                const auto picture = unit ? ui->GetSpriteByName(unit->renderData.thumbName) : nullptr;
                if (!picture) continue;
                // The sprite is copied before it is renamed, because the one from the window host
                // is shared and has to keep its own name.
                auto named = std::make_shared<engine::Sprite>(*picture);
                // Named by the unit's id, not by bossId: SetData searches with the itemId of the
                // unit on the field.
                named->name = std::to_string(unit->itemId);
                ctrl.bossThumbnails.push_back(std::move(named));
            }
    });
}
