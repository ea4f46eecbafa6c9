/*
 * Sends each progress question to the single LocalStore when one exists and otherwise to the
 * ProgressView base. The forwarding getters test the instance on each call, so answers change as
 * soon as a store appears or goes. IsCostAvailable alone has rules of its own.
 */
#include "store/LocalStoreProgressView.hpp"

#include "store/LocalStore.hpp"
#include "store/UtilsProgress.hpp"

int LocalStoreProgressView::GetWins(Data::LocationType locationType) {
    return LocalStore::instance ? LocalStore::instance->GetWins(locationType)
                                : ProgressView::GetWins(locationType);
}

// Not a pure read: for a boss never stored, LocalStore::GetBossLevel writes level 1 and saves.
// GetItemLevel does the same with level 0.
int LocalStoreProgressView::GetBossLevel(int bossId) {
    return LocalStore::instance ? LocalStore::instance->GetBossLevel(bossId)
                                : ProgressView::GetBossLevel(bossId);
}

int LocalStoreProgressView::GetItemLevel(int itemId) {
    return LocalStore::instance ? LocalStore::instance->GetItemLevel(itemId)
                                : ProgressView::GetItemLevel(itemId);
}

int LocalStoreProgressView::GetSelectedTruck() {
    return LocalStore::instance ? LocalStore::instance->GetSelectedTruck() : ProgressView::GetSelectedTruck();
}

int LocalStoreProgressView::GetSlotPurchasedByAds() {
    return LocalStore::instance ? LocalStore::instance->GetSlotPurchasedByAds()
                                : ProgressView::GetSlotPurchasedByAds();
}

int LocalStoreProgressView::currentRank() {
    return LocalStore::instance ? LocalStore::instance->currentRank() : ProgressView::currentRank();
}

bool LocalStoreProgressView::IsItemLocked(int itemId) {
    return UtilsProgress::IsItemLocked(itemId);
}

bool LocalStoreProgressView::IsCostAvailable(int costType, int cost) {
    if (!LocalStore::instance) return ProgressView::IsCostAvailable(costType, cost);
    // An installed check decides for every cost type, coins and cash included, so the switch below
    // is then never reached.
    if (LocalStore::instance->battleCostCheck) return LocalStore::instance->battleCostCheck(costType, cost);
    switch (static_cast<Data::ResourceItemIDs>(costType)) {
        case Data::ResourceItemIDs::COIN:
            return LocalStore::instance->coinCount() >= cost;
        case Data::ResourceItemIDs::CASH:
            return LocalStore::instance->cashCount() >= cost;
        case Data::ResourceItemIDs::COURAGE_POINTS:
        case Data::ResourceItemIDs::RAGE_POINTS:
            // With nothing in the wallet, a cost of 0 passes and a cost of 1 fails.
            return 0 >= cost;
        default:
            return false;
    }
}
