/*
 * Answers progress questions for a player who has not started, and holds the switch to another
 * source. The base-class bodies are the fresh answers, so an installed source that overrides only
 * some methods inherits the rest. Current picks the source on each call, which means a reference
 * kept by a caller does not follow a later Install.
 */
#include "data/ProgressView.hpp"

#include "data/Items.hpp"

namespace {

// Both constant-initialised: they exist before anything the game makes and outlive all of it.
ProgressView fresh;
ProgressView* installed = nullptr;

// A new player's balance of a resource: its record's initial count.
int InitialCount(int resourceId) {
    // Before the catalogue exists, the balance counts as 0.
    if (Items::instance == nullptr) return 0;
    const auto resource = Items::instance->GetResourceItem(resourceId);
    return resource ? resource->initialCount : 0;
}

}  // namespace

int ProgressView::GetWins(Data::LocationType) {
    return 0;
}

int ProgressView::GetBossLevel(int) {
    return 1;
}

int ProgressView::GetItemLevel(int) {
    return 0;
}

int ProgressView::GetSelectedTruck() {
    return 259;
}

int ProgressView::GetSlotPurchasedByAds() {
    return -1;
}

int ProgressView::currentRank() {
    // Without a catalogue there is no rank table to consult, so the rank is 1.
    return Items::instance ? Items::instance->GetPlayerRankFromXP(0) : 1;
}

bool ProgressView::IsItemLocked(int itemId) {
    const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
    if (!record) return true;
    // Both calls are virtual: a source that overrides only wins or rank also changes the lock
    // answer.
    const int progress = record->isVehicle ? GetWins(Data::LocationType::LOCATION_1) : currentRank();
    // Reaching the number is enough: progress 3 opens an item whose unlockRank is 3.
    return progress < record->unlockRank;
}

bool ProgressView::IsCostAvailable(int costType, int cost) {
    switch (costType) {
        case static_cast<int>(Data::ResourceItemIDs::COIN):
            return InitialCount(costType) >= cost;
        case static_cast<int>(Data::ResourceItemIDs::CASH):
            return InitialCount(costType) >= cost;
        case static_cast<int>(Data::ResourceItemIDs::COURAGE_POINTS):
        case static_cast<int>(Data::ResourceItemIDs::RAGE_POINTS):
            // The fresh balance of both is 0, so a cost passes only when it is 0 or less.
            return 0 >= cost;
        default:
            return false;
    }
}

ProgressView& ProgressView::Current() {
    return installed ? *installed : fresh;
}

void ProgressView::Install(ProgressView* source) {
    installed = source;
}
