/*
 * Builds and fills two kinds of icon-and-count tile. The RegisterTemplate methods register
 * builders that share BuildTile for the layout and store the created parts in the component;
 * SetData later writes the options into those parts. Both kinds find their picture through
 * ShowIcon and ItemIconName. The flying tile also starts a timer that removes it, while the plain
 * tile stays until its owner takes it away.
 */
#include "ui/widgets/ResourceItemCtrl.hpp"

#include <string>

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Timer.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorControllers.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

namespace {

// Null when there is no UIController, which ShowIcon treats the same as a missing picture.
std::shared_ptr<engine::Sprite> IconSprite(int itemId) {
    UIController* ui = UIController::Current();
    return ui ? ui->GetSpriteByName(ItemIconName(itemId)) : nullptr;
}

void ShowIcon(engine::UIImage* icon, int itemId) {
    if (icon == nullptr) return;
    std::shared_ptr<engine::Sprite> sprite = IconSprite(itemId);
    // The sprite is set even when null, so a tile that is filled again does not keep the picture
    // of its previous item.
    icon->SetSprite(sprite);
    // Without a picture the tile shows no white square in its place.
    icon->SetColor(sprite ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
}

// An icon over a count label, `size` wide; the parts are returned through the out parameters.
void BuildTile(engine::GameObject& root, engine::Vector2 size, engine::UIImage*& icon, engine::Text*& count) {
    // The font sizes and colours read below come from the theme, so it is initialised first.
    engine::Theme::Init();
    engine::RectTransform::Ensure(root).SetSizeDelta(size);
    engine::GameObject& iconObject = engine::CreateUIObject("Icon", &root);
    // The icon is a square of 0.8 of the tile's width, hung from the top centre: for a 120 by 150
    // tile it is 96 by 96, for 110 by 140 it is 88 by 88.
    engine::RectTransform::Ensure(iconObject)
        .Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {size.x * 0.8f, size.x * 0.8f});
    icon = &iconObject.AddComponent<engine::UIImage>();
    icon->SetPreserveAspect(true);
    icon->raycastTarget = false;
    count = &engine::UIBuilders::Label(root, "CountText", "", engine::Theme::fontSizes().body,
                                       engine::Theme::colors().textOnDark);
    // The label spans the tile's width along the bottom at 0.3 of its height. A 150 high tile
    // gives it 45, and 96 + 45 = 141 leaves a small gap below the icon.
    count->rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, size.y * 0.3f});
    count->SetAlignment(engine::TextAnchor::MiddleCenter);
    count->SetFontStyle(engine::FontStyle::Bold);
    count->raycastTarget = false;
    // The label holds a number written by SetData, which a localization pass must not replace with
    // the template's text.
    WidgetTemplates::KeepUntranslated(*count);
}

}  // namespace

std::string ItemIconName(int itemId) {
    // The fixed names win over the item data: for these ids the record is not looked up, so they
    // resolve even before Items exists.
    switch (itemId) {
        case 106:
            return "booster_production_icon";
        case 107:
            return "booster_shield_icon";
        case 108:
            return "booster_attack_icon";
        case 291:
            return "crate_military_icon";
        case 292:
            return "crate_legendary_icon";
        case 535:
            return "crate_booster_icon";
        case 545:
            return "item_thumb_bomber";
        case 658:
            return "booster_reinforcement_icon";
        default:
            break;
    }
    const Items* items = Items::instance;
    const auto record = items ? items->GetResourceItem(itemId) : nullptr;
    return record ? record->spriteName : std::string();
}

// ---- ResourceItemCtrl ----

void ResourceItemCtrl::Awake() {
    if (engine::GameObject* glow = Glow.get()) glow->SetActive(false);
}

engine::Color ResourceItemCtrl::CountColor(int itemId) {
    const Items* items = Items::instance;
    // The record is checked before the id, so even 148 is white while Items is missing or has no
    // such record.
    if (items == nullptr || items->GetResourceItem(itemId) == nullptr) return {1, 1, 1, 1};
    switch (itemId) {
        case 148:
            return UIController::coinColor;
        case 151:
            return UIController::couragePointsColor;
        case 152:
            return UIController::ragePointsColor;
        case 155:
            return UIController::xpColor;
        default:
            return {1, 1, 1, 1};
    }
}

void ResourceItemCtrl::SetData(const ResourceItemOptions& options) {
    // The options are copied into `data` first, and everything below reads the copy.
    data = options;
    ShowIcon(Icon.get(), data.itemId);
    if (engine::Text* text = CountText.get()) {
        text->SetText(std::to_string(data.count));
        text->SetColor(CountColor(data.itemId));
    }
    if (engine::GameObject* glow = Glow.get()) glow->SetActive(data.glowNeeded);
}

void ResourceItemCtrl::HideCountText() {
    // Hides the label's object, not its text; SetData does not activate it again, so the count
    // stays hidden when the tile is refilled.
    if (engine::Text* text = CountText.get()) text->gameObject().SetActive(false);
}

void ResourceItemCtrl::RegisterTemplate() {
    // The builder captures nothing, so it does not depend on the object or scope that registered
    // it.
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        // A dark plate, so that a white count reads on any window.
        auto& plate = root.AddComponent<engine::UIImage>();
        plate.SetSprite(engine::Theme::panelSprite());
        plate.SetType(engine::UIImage::Type::Sliced);
        plate.SetColor(engine::Theme::colors().tooltip);
        plate.raycastTarget = false;
        // Created before BuildTile adds the icon and the count, so the glow comes ahead of them
        // under the root.
        engine::GameObject& glowObject = engine::CreateUIObject("Glow", &root);
        engine::RectTransform::Ensure(glowObject).StretchToParent({-12, -12}, {-12, -12});
        auto& glow = glowObject.AddComponent<engine::UIImage>();
        glow.SetSprite(engine::Theme::circleSprite());
        glow.SetColor({1, 0.9f, 0.4f, 0.45f});
        glow.raycastTarget = false;
        // BuildTile sets both pointers; they are then stored in the component, since SetData
        // reaches the parts only through its references.
        engine::UIImage* icon = nullptr;
        engine::Text* count = nullptr;
        BuildTile(root, {120, 150}, icon, count);
        auto& item = root.AddComponent<ResourceItemCtrl>();
        item.Icon = icon;
        item.CountText = count;
        item.Glow = &glowObject;
        glowObject.SetActive(false);
    });
}

// ---- FlyingResourceItemCtrl ----

void FlyingResourceItemCtrl::SetData(const FlyingResourceItemOptions& options) {
    data = options;
    ShowIcon(Icon.get(), data.itemId);
    if (engine::Text* text = CountText.get()) {
        text->SetText(std::to_string(data.count));
        // Unlike ResourceItemCtrl, the colour comes from the options and not from CountColor, so
        // the caller chooses it.
        text->SetColor(data.color);
    }
    const engine::Ref<engine::GameObject> self(&gameObject());
    // Each call registers its own timer, so filling the tile a second time does not prolong its
    // life: it goes kLifetime after the first call. The object is also the timer's owner, which
    // ends the timer if the object is destroyed earlier.
    engine::Timer::Register(
        kLifetime,
        [self] {
            if (engine::GameObject* object = self.get()) engine::Destroy(object);
        },
        nullptr, false, true, &gameObject(), engine::OwnerRule::EndOnDestruction);
}

void FlyingResourceItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::UIImage* icon = nullptr;
        engine::Text* count = nullptr;
        BuildTile(root, {110, 140}, icon, count);
        // The tile flies over other controls, so it must let taps through to them.
        root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
        // The flight: it pops in and fades out over its second; the timer of SetData removes it, so
        // the clip raises no end event.
        auto& animator = root.AddComponent<engine::Animator>();
        animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
        animator.SetController(engine::AnimatorControllers::FlyingItem(""));
        auto& item = root.AddComponent<FlyingResourceItemCtrl>();
        item.Icon = icon;
        item.CountText = count;
    });
}
