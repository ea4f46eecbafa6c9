#pragma once
// Registers the shop's templates: the shop and the internal purchase window, the shop-set list item,
// the offer tiles, the purchase confirmation, the booster-pack purchase, the reward-by-ads and remove-ads
// windows and the spin wheel. Call before PlaceholderWindowCtrl::RegisterStandIns.

struct ShopWindows {
    static void RegisterTemplates();
};
