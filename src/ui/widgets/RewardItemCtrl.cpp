/*
 * Builds the two reward tiles in code and fills them from option records. A template's builder
 * assembles the object tree and ends by putting the controller on the root; SetData later writes a
 * record into such an instance. For a resource tile, a press goes from the root's Button through
 * OnClickThis to the callback its owner stored. A gift tile has no picture of its own: its SetData
 * creates a booster tile beneath itself and hands the id and count on.
 */
#include "ui/widgets/RewardItemCtrl.hpp"

#include <string>

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

// ---- RewardItemCtrl ----

void RewardItemCtrl::SetData(const RewardItemOptions& data) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetResourceItem(data.itemId) : nullptr;
    // Leaves before any widget is touched, so a tile filled earlier keeps its former icon, count
    // and colours.
    if (!record) return;
    if (engine::UIImage* icon = Icon.get()) {
        UIController* ui = UIController::Current();
        icon->SetSprite(ui ? ui->GetSpriteByName(record->spriteName) : nullptr);
    }
    // The colour follows the record's id: 148 coins, 151 courage points (kept in moneyColor), 152
    // rage points, 155 experience. Any other resource gets white.
    const engine::Color color = record->itemId == 148   ? coinColor
                                : record->itemId == 151 ? moneyColor
                                : record->itemId == 152 ? ragePointsColor
                                : record->itemId == 155 ? xpColor
                                                        : engine::Color{1, 1, 1, 1};
    if (engine::Text* text = CountText.get()) {
        // A count of 25 reads "25" before the reward is used and "50" after.
        text->SetText(std::to_string(data.rewardUsed ? data.count * 2 : data.count));
        text->SetColor(color);
    }
    if (engine::UIImage* image = Image.get()) image->SetColor(color);
    // The badge is the reverse of the doubling: shown while the count is still single. Its text is
    // written below even when it is hidden.
    if (engine::GameObject* panel = MultiplyerPanel.get()) panel->SetActive(!data.rewardUsed);
    if (engine::Text* text = MultiplyerText.get()) text->SetText("x" + std::to_string(data.rewardMultiplyer));
}

void RewardItemCtrl::OnClickThis() {
    // The callback is optional, and calling an empty std::function would throw.
    if (OnClickCallback) OnClickCallback();
}

void RewardItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({140, 160});
        // The plate keeps its default raycastTarget, while the halo, icon and badge switch theirs
        // off so that they do not catch the pointer in front of it.
        auto& plate = root.AddComponent<engine::UIImage>();
        plate.SetSprite(engine::Theme::panelSprite());
        plate.SetType(engine::UIImage::Type::Sliced);
        plate.SetColor(c.tooltip);
        root.AddComponent<engine::Button>();

        // The halo behind the icon takes the resource's colour with the count.
        engine::GameObject& haloObject = engine::CreateUIObject("Image", &root);
        // The halo must be created before the icon, since later siblings draw on top.
        engine::RectTransform::Ensure(haloObject).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -6}, {104, 104});
        auto& image = haloObject.AddComponent<engine::UIImage>();
        image.SetSprite(engine::Theme::circleSprite());
        image.raycastTarget = false;

        engine::GameObject& iconObject = engine::CreateUIObject("Icon", &root);
        // Shares its centre with the halo: 14 + 88 / 2 and 6 + 104 / 2 both come to 58 units below
        // the top edge. Change the offset along with the size to keep them concentric.
        engine::RectTransform::Ensure(iconObject).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {88, 88});
        auto& icon = iconObject.AddComponent<engine::UIImage>();
        icon.SetPreserveAspect(true);
        icon.raycastTarget = false;

        engine::Text& count =
            engine::UIBuilders::Label(root, "CountText", "", engine::Theme::fontSizes().body, c.textOnDark);
        // Spans the tile's width from 4 to 48 units above the bottom, just under the halo, whose
        // lower edge is at 160 - 110 = 50.
        count.rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 44});
        count.SetAlignment(engine::TextAnchor::MiddleCenter);
        count.SetFontStyle(engine::FontStyle::Bold);

        engine::GameObject& panel = engine::CreateUIObject("MultiplyerPanel", &root);
        // Hangs 10 units over the tile's top right corner.
        engine::RectTransform::Ensure(panel).Set({1, 1}, {1, 1}, {1, 1}, {10, 10}, {64, 48});
        auto& badge = panel.AddComponent<engine::UIImage>();
        badge.SetSprite(engine::Theme::tabSprite());
        badge.SetType(engine::UIImage::Type::Sliced);
        badge.SetColor(c.danger);
        badge.raycastTarget = false;
        engine::Text& multiplyer = engine::UIBuilders::Label(panel, "MultiplyerText", "",
                                                             engine::Theme::fontSizes().small, c.textOnDark);
        multiplyer.rectTransform().StretchToParent();
        multiplyer.SetAlignment(engine::TextAnchor::MiddleCenter);
        multiplyer.SetFontStyle(engine::FontStyle::Bold);
        WidgetTemplates::KeepUntranslated(count);
        WidgetTemplates::KeepUntranslated(multiplyer);

        auto& item = root.AddComponent<RewardItemCtrl>();
        item.Image = &image;
        item.Icon = &icon;
        item.CountText = &count;
        item.MultiplyerText = &multiplyer;
        item.MultiplyerPanel = &panel;
        item.coinColor = UIController::coinColor;
        item.moneyColor = UIController::couragePointsColor;
        item.ragePointsColor = UIController::ragePointsColor;
        item.xpColor = UIController::xpColor;
        // The listener holds a Ref and tests it at each press instead of relying on a raw pointer
        // to the component.
        const engine::Ref<RewardItemCtrl> self(&item);
        root.GetComponent<engine::Button>()->onClick().AddPersistentListener([self] {
            if (RewardItemCtrl* r = self.get()) r->OnClickThis();
        });
    });
}

// ---- GiftItemCtrl ----

void GiftItemCtrl::SetData(const GiftItemOptions& data) {
    // Tested before anything is created, so a refused id leaves no child behind. Call this once
    // per gift object, since each accepted call instantiates another booster tile under it.
    if (data.itemId != 106 && data.itemId != 107 && data.itemId != 108 && data.itemId != 658) return;
    engine::GameObject* made = engine::Instantiate(BoosterPackItemCtrl::kTemplate, &gameObject(), true);
    BoosterPackItemCtrl* tile = made ? made->GetComponent<BoosterPackItemCtrl>() : nullptr;
    if (tile == nullptr) return;
    // Puts the booster tile on the gift's own origin, whatever position and scale it was created
    // with.
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({kBoosterScale, kBoosterScale, kBoosterScale});
    BoosterPackItemOptions options;
    options.itemId = data.itemId;
    options.count = data.count;
    tile->SetData(options);
}

void GiftItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        // The root gets no graphic, just a size and the controller; what is seen comes with the
        // booster tile.
        engine::RectTransform::Ensure(root).SetSizeDelta({110, 110});
        root.AddComponent<GiftItemCtrl>();
    });
}
