/*
 * Forwards one call to the registration of each shop window and tile class, holding no state of
 * its own; a shop template missing from this list is not registered by this call.
 */
#include "windows/ShopWindows.hpp"

#include "windows/BoosterPackPurchaseWindowCtrl.hpp"
#include "windows/RemoveAdsWindowCtrl.hpp"
#include "windows/RewardByAdsWindowCtrl.hpp"
#include "windows/ShopItemCtrl.hpp"
#include "windows/ShopPurchase.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/SpinWheelWindowCtrl.hpp"

void ShopWindows::RegisterTemplates() {
    ShopItemCtrl::RegisterTemplates();
    ShopSetItemCtrl::RegisterTemplate();
    ShopWindowCtrl::RegisterTemplates();
    PurchaseItemWindowCtrl::RegisterTemplate();
    BoosterPackPurchaseWindowCtrl::RegisterTemplate();
    RewardByAdsWindowCtrl::RegisterTemplate();
    RemoveAdsWindowCtrl::RegisterTemplate();
    SpinWheelWindowCtrl::RegisterTemplate();
}
