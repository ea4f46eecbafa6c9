/*
 * Turns a location's stored wins and its catalogue record into the missions on offer, a verdict on
 * one of them, and the charge and load that follow. Nothing is cached: the catalogue and the store
 * are read afresh on every call, and either may be absent. Check has no side effects and Pay
 * builds on it; Load neither checks nor charges, so it belongs after a Pay that returned START.
 */
#include "battle/CampaignStartRule.hpp"

#include <algorithm>

#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/NewRankWindowCtrl.hpp"

using L = Data::LocationType;

namespace {

struct Range {
    int first;
    int last;
};

// Fallback for a missing or unset bound. A location value without a case of its own gets
// LOCATION_1's range.
Range FixedRange(L location) {
    switch (location) {
        case L::COLDWAR:
            return {71, 100};
        case L::INTENSE_WAR:
            return {101, 150};
        case L::LOCATION_2:
            return {151, 200};
        case L::LOCATION_3:
            return {201, 250};
        case L::LOCATION_4:
            return {251, 320};
        case L::LOCATION_1:
        default:
            return {1, 70};
    }
}

std::shared_ptr<Data::LocationItemData> Record(L location) {
    const Items* items = Items::instance;
    return items ? items->GetLocationItemFromLocationType(location) : nullptr;
}

bool Showing(const ClosableWindowCtrl* window) {
    return window != nullptr;
}

}  // namespace

int CampaignStartRule::Wins(L location) {
    const LocalStore* store = LocalStore::instance;
    return store ? std::max(0, store->GetWins(location)) : 0;
}

// Each bound falls back by itself: a record with only endMission set still takes its start from
// the fixed range.
int CampaignStartRule::FirstMission(L location) {
    const auto record = Record(location);
    return record && record->startMisison > 0 ? record->startMisison : FixedRange(location).first;
}

int CampaignStartRule::LastMission(L location) {
    const auto record = Record(location);
    return record && record->endMission > 0 ? record->endMission : FixedRange(location).last;
}

int CampaignStartRule::NextMission(L location) {
    const int first = FirstMission(location);
    // With COLDWAR starting at 71, no wins give max(0, 70) + 1 = 71 and 85 wins give 86; 100 wins
    // give 101, which the clamp below brings back to 100.
    const int next = std::max(Wins(location), first - 1) + 1;
    return std::max(first, std::min(next, LastMission(location)));
}

bool CampaignStartRule::IsReachable(int mission, L location) {
    // The second test opens a later location: without wins the first one stops at mission 1, so
    // COLDWAR's 71 would stay shut.
    return mission <= Wins(location) + 1 || mission == FirstMission(location);
}

int CampaignStartRule::FuelCost() {
    const Items* items = Items::instance;
    return items ? items->missionCost : 0;
}

CampaignStartRule::Verdict CampaignStartRule::Check(int mission, L location) {
    if (!IsReachable(mission, location)) return Verdict::UNREACHABLE;
    if (Showing(CollectRewardsWindowCtrl::instance.get()) || Showing(NewRankWindowCtrl::instance.get()))
        return Verdict::REWARDS_SHOWING;
    const auto record = Record(location);
    const LocalStore* store = LocalStore::instance;
    // A missing record or store is answered as locked, so Pay shows the same message for it.
    if (!record || store == nullptr || !store->IsLocationUnlocked(record->itemId))
        return Verdict::LOCATION_LOCKED;
    return Verdict::START;
}

CampaignStartRule::Verdict CampaignStartRule::Pay(int mission, L location) {
    const Verdict verdict = Check(mission, location);
    if (verdict == Verdict::LOCATION_LOCKED)
        if (UIController* ui = UIController::Current()) ui->ShowMessageWindow("Location Locked!", 2);
    if (verdict != Verdict::START) return verdict;
    SceneController* scene = SceneController::Current();
    // The charge comes last, after every other refusal. Without a scene UseCost is not called and
    // the answer is still FUEL_SHORT.
    if (scene == nullptr ||
        !scene->UseCost(static_cast<int>(Data::ResourceItemIDs::FUEL), FuelCost(), "main_menu"))
        return Verdict::FUEL_SHORT;
    return Verdict::START;
}

void CampaignStartRule::Load(int mission, L location) {
    if (SceneController* scene = SceneController::Current()) scene->LoadCampaign(mission, location);
    if (LocalStore* store = LocalStore::instance)
        if (const auto record = Record(location)) store->SetSelectedLocation(record->itemId);
}
