#pragma once
// The remove-ads window (template "RemoveAdsWindow", over the current window): shop offer 413 on its
// own tile. The tile and the window's buy button both start the offer's buy road. The window closes
// itself when pop-up advertisements are removed (the progress store's OnRemovePopupAdsEvent).

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class ShopItemCtrl;

class RemoveAdsWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int kShopItem = 413;
    static inline engine::Ref<RemoveAdsWindowCtrl> instance;

    engine::Ref<ShopItemCtrl> ShopItem;

    void OnEnable() override;
    void OnDisable() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickCloseButton();
    // The same as a tap on the tile.
    void OnClickBuyButton();

    static void RegisterTemplate();

private:
    int listener_ = 0;
};
