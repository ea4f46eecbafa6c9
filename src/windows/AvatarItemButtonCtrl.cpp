/*
 * Fills one avatar tile from an item id and hands it to the profile window. SetData clears the
 * tick and then calls Refresh, which loads the portrait and, for the saved avatar, makes the same
 * ProfileWindowCtrl call as a tap. Neither path sets the tick here: it changes through
 * SetSelected, which keeps isSelected and TickMark together.
 */
#include "windows/AvatarItemButtonCtrl.hpp"

#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/ProfileWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

void AvatarItemButtonCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    // Null data reaches the base but leaves the tile's former item and tick alone.
    if (!data) return;
    itemId = data->id;
    // The tick is cleared before Refresh because Refresh may have this tile selected; clearing
    // afterwards would undo that.
    SettingsGroupUi::SetShown(TickMark, false);
    isSelected = false;
    Refresh();
}

void AvatarItemButtonCtrl::Refresh() {
    const Items* items = Items::instance;
    UIController* ui = UIController::Current();
    const LocalStore* store = LocalStore::instance;
    if (items == nullptr || ui == nullptr || store == nullptr) return;
    if (engine::UIImage* thumb = Thumb.get()) {
        const std::shared_ptr<Data::SceneItemData> record = items->GetSceneItemById(itemId);
        // An unknown item id clears the sprite, so a refilled tile does not keep the portrait of
        // its former item.
        thumb->SetSprite(record ? ui->GetSpriteByName(record->renderData.avatar) : nullptr);
    }
    // Without a ProfileWindowCtrl above the tile, the portrait is still set but nothing is
    // selected.
    if (itemId == store->avatar())
        if (ProfileWindowCtrl* window = gameObject().GetComponentInParent<ProfileWindowCtrl>(true))
            window->OnClickAvatarItemButton(this);
}

void AvatarItemButtonCtrl::OnClickThis() {
    if (ProfileWindowCtrl* window = gameObject().GetComponentInParent<ProfileWindowCtrl>())
        window->OnClickAvatarItemButton(this);
}

void AvatarItemButtonCtrl::SetSelected(bool selected) {
    isSelected = selected;
    SettingsGroupUi::SetShown(TickMark, selected);
}

void AvatarItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({160, 160});
        auto& size = root.AddComponent<engine::LayoutElement>();
        // Repeats the 160 of the rect, so a layout group that sizes its children by their
        // preferred size keeps the tile square.
        size.preferredWidthValue = 160;
        size.preferredHeightValue = 160;
        engine::ButtonParts button = SettingsGroupUi::Button(root, "Button", "", {0.5f, 0.5f}, {0, 0},
                                                             {160, 160}, engine::ButtonStyle::Secondary);
        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", button.root);
        SettingsGroupUi::Place(thumbObject, {0.5f, 0.5f}, {0, 0}, {128, 128});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        engine::GameObject& tick = engine::CreateUIObject("TickMark", button.root, false);
        SettingsGroupUi::Place(tick, {1, 1}, {-14, -14}, {56, 56});
        auto& disc = tick.AddComponent<engine::UIImage>();
        disc.SetSprite(engine::Theme::circleSprite());
        disc.SetColor(c.success);
        engine::GameObject& checkObject = engine::CreateUIObject("Check", &tick);
        SettingsGroupUi::Place(checkObject, {0.5f, 0.5f}, {0, 0}, {40, 40});
        checkObject.AddComponent<engine::UIImage>().SetSprite(engine::Theme::checkSprite());
        // Added after its parts are built, so Thumb and TickMark can be set at once.
        auto& item = root.AddComponent<AvatarItemButtonCtrl>();
        item.Thumb = &thumb;
        item.TickMark = &tick;
        SettingsGroupUi::OnTap(button, SettingsGroupUi::Call(item, &AvatarItemButtonCtrl::OnClickThis));
    });
}
