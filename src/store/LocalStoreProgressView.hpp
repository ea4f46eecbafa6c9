#pragma once
// The catalogue's view of the player's progress, answered by the progress store: the store installs one
// when it is created (ProgressView::Install) and removes it when it is destroyed. While no progress store
// exists the answers are a fresh player's (the base class).

#include "data/ProgressView.hpp"

class LocalStoreProgressView final : public ProgressView {
public:
    int GetWins(Data::LocationType locationType) override;
    int GetBossLevel(int bossId) override;
    int GetItemLevel(int itemId) override;
    int GetSelectedTruck() override;
    int GetSlotPurchasedByAds() override;
    int currentRank() override;
    // The unit lock rule with the store's early-unlock flags (UtilsProgress::IsItemLocked).
    bool IsItemLocked(int itemId) override;
    // The store's battleCostCheck when installed; else coins (148) and cash (272) against the stored
    // balances, courage (151) and rage (152) against an empty battle wallet, and false for every other
    // type.
    bool IsCostAvailable(int costType, int cost) override;
};
