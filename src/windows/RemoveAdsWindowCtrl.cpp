/*
 * Assembles the remove-ads window in code and runs it while it is open. The template callback
 * builds the frame, prompt, tile and buttons first, then adds the controller and hands it the
 * finished parts. SetOptions gives the tile its offer id, and the buy button forwards to that
 * tile, so the window holds no purchase logic of its own. The subscription to the store's event
 * lasts from OnEnable to OnDisable, keyed by the window itself.
 */
#include "windows/RemoveAdsWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/ShopItemCtrl.hpp"
#include "windows/WindowParts.hpp"

void RemoveAdsWindowCtrl::OnEnable() {
    ClosableWindowCtrl::OnEnable();
    if (LocalStore* store = LocalStore::instance) {
        const engine::Ref<RemoveAdsWindowCtrl> self(this);
        // The callback captures a Ref and tests it before use, so a window that has gone by then
        // is skipped. Passing this as the owner is what lets OnDisable find the entry again.
        store->OnRemovePopupAdsEvent.AddOnce(
            [self] {
                if (RemoveAdsWindowCtrl* w = self.get(); w != nullptr && !w->isClosing) w->Close();
            },
            this);
    }
}

void RemoveAdsWindowCtrl::OnDisable() {
    // Needed when the window closes without a purchase: the one-time callback has not fired then
    // and would stay registered.
    if (LocalStore* store = LocalStore::instance) store->OnRemovePopupAdsEvent.RemoveOwner(this);
    ClosableWindowCtrl::OnDisable();
}

void RemoveAdsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(record));
    // The tile is null when its template could not be instantiated; the window then opens without
    // an offer.
    if (ShopItemCtrl* tile = ShopItem.get()) {
        auto data = std::make_shared<UIBehaviourOptions>();
        data->id = kShopItem;
        tile->SetData(data);
    }
}

void RemoveAdsWindowCtrl::OnClickCloseButton() {
    Close();
}

void RemoveAdsWindowCtrl::OnClickBuyButton() {
    // Goes through the tile's own click handler, so the id set in SetOptions decides what is
    // bought.
    if (ShopItemCtrl* tile = ShopItem.get()) tile->OnClickThis();
}

void RemoveAdsWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::RemoveAdsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "NO ADS", {900, 700});
        engine::GameObject& content = frame.content->gameObject();
        WindowParts::BandLabel(content, "Prompt", "Play without pop-up advertisements.", sizes.body, c.text,
                               30, 60);
        engine::GameObject* tileObject = engine::Instantiate("ShopItemWide", &content);
        ShopItemCtrl* tile = tileObject ? tileObject->GetComponent<ShopItemCtrl>() : nullptr;
        // Hangs the tile from the top centre of the content, 110 units down.
        if (tileObject)
            engine::RectTransform::Ensure(*tileObject)
                .Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -110}, {620, 300});
        engine::ButtonParts buy = WindowParts::BottomButton(content, "BuyButton", "Buy", {0, 70}, {300, 96},
                                                            engine::ButtonStyle::Success);
        auto& window = root.AddComponent<RemoveAdsWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.ShopItem = tile;
        WindowParts::Bind(buy.button, window, &RemoveAdsWindowCtrl::OnClickBuyButton);
        WindowParts::Bind(frame.closeButton, window, &RemoveAdsWindowCtrl::OnClickCloseButton);
    });
}
