// The orchestrator's wallets, the courage and fuel refills, paying costs and the earned-rewards queue.
#include <algorithm>
#include <string>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Timer.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

using Data::ResourceItemIDs;

namespace {

constexpr float kShortageMessageSeconds = 2;

std::shared_ptr<Data::ResourceItemData> Resource(ResourceItemIDs id) {
    return Items::instance ? Items::instance->GetResourceItem(static_cast<int>(id)) : nullptr;
}

void ShowShortage(std::string_view message) {
    if (UIController* ui = UIController::Current()) ui->ShowMessageWindow(message, kShortageMessageSeconds);
}

// A null source changes nothing and does not even create the map. Amounts for the same id add up:
// 2 queued and 3 new give 5.
void AddEntries(std::optional<Data::IntMap>& into, const Data::IntMap* from) {
    if (from == nullptr) return;
    if (!into) into.emplace();
    for (const auto& [itemId, count] : *from)
        into->Set(itemId, into->Get(itemId, 0) + count);
}

// A map that exists but holds nothing counts as no rewards, so it cannot open a collect window.
bool HasEntries(const std::optional<Data::IntMap>& map) {
    return map && !map->Empty();
}

}  // namespace

// ---- Wallets ----------------------------------------------------------------------------------------------

void SceneController::SetCurrentCouragePoints(int value) {
    // The value is stored before the event fires, so listeners read the new amount. The event
    // fires on each set, even if the number is unchanged.
    _currentCouragePoints = value;
    OnChangeCouragePointsCountEvent.Invoke();
}

void SceneController::SetCurrentRagePoints(int value) {
    _currentRagePoints = value;
    OnChangeRagePointsEvent.Invoke();
}

// ---- Courage refill ---------------------------------------------------------------------------------------

void SceneController::StartRefillMoney() {
    const auto courage = Resource(ResourceItemIDs::COURAGE_POINTS);
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negative times.
    if (!courage || !(courage->productionTime > 0)) {
        engine::Debug::LogError(
            courage ? "SceneController: courage production time " + std::to_string(courage->productionTime) +
                          " is not positive; no refill"
                    : std::string("SceneController: no courage resource record; no refill"));
        return;
    }
    // The method is found by its name, so this string, the one in StopRefillMoney and the method
    // must change together. The delay of 0 asks for the first refill without waiting a full
    // period.
    InvokeRepeating("_RefillMoney", 0, courage->productionTime);
}

void SceneController::StopRefillMoney() {
    CancelInvoke("_RefillMoney");
}

void SceneController::_RefillMoney() {
    const auto courage = Resource(ResourceItemIDs::COURAGE_POINTS);
    if (!courage) return;
    // The pack's flag is read on each refill, so doubling starts and ends with the next tick and
    // the timer need not be restarted.
    const int rate = courage->productionRate * (isProduction2XBoosterPackActive ? 2 : 1);
    SetCurrentCouragePoints(currentCouragePoints() + rate);
    // With a maximum of 10, 9 points and a rate of 2 end at 10. The inner max keeps the upper
    // bound from falling below 0, since std::clamp requires ordered bounds.
    SetCurrentCouragePoints(std::clamp(currentCouragePoints(), 0, std::max(courage->max, 0)));
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->RefreshItemButtons();
}

// ---- Costs ------------------------------------------------------------------------------------------------

bool SceneController::IsCostAvailable(int costType, int cost) const {
    const LocalStore* store = LocalStore::instance;
    switch (static_cast<ResourceItemIDs>(costType)) {
        case ResourceItemIDs::COIN:
            return store && store->coinCount() >= cost;
        case ResourceItemIDs::COURAGE_POINTS:
            return currentCouragePoints() >= cost;
        case ResourceItemIDs::RAGE_POINTS:
            return currentRagePoints() >= cost;
        case ResourceItemIDs::CASH:
            return store && store->cashCount() >= cost;
        default:
            return false;
    }
}

// Tests and pays in one step: true means the full amount was taken, false that nothing was.
// Shortages of coins, fuel and cash show a message, while courage and rage fail silently.
bool SceneController::UseCost(int costType, int cost, std::string_view /*fromWindow*/) {
    LocalStore* store = LocalStore::instance;
    switch (static_cast<ResourceItemIDs>(costType)) {
        case ResourceItemIDs::COIN:
            if (store && store->coinCount() >= cost) {
                store->SetCoinCount(store->coinCount() - cost);
                return true;
            }
            ShowShortage("Not enough Coins!");
            return false;
        case ResourceItemIDs::COURAGE_POINTS:
            if (currentCouragePoints() < cost) return false;
            SetCurrentCouragePoints(currentCouragePoints() - cost);
            // Only courage spending enters this total; the other currencies leave it alone.
            totalExpense += cost;
            return true;
        case ResourceItemIDs::RAGE_POINTS:
            if (currentRagePoints() < cost) return false;
            SetCurrentRagePoints(currentRagePoints() - cost);
            return true;
        case ResourceItemIDs::FUEL:
            if (store && store->fuelCount() >= cost) {
                store->SetFuelCount(store->fuelCount() - cost);
                // Called after the fuel is deducted, because StartRefillFuel does nothing while
                // the tank is full.
                StartRefillFuel();
                return true;
            }
            ShowShortage("Not enough Fuel!");
            return false;
        case ResourceItemIDs::CASH:
            if (store && store->cashCount() >= cost) {
                store->SetCashCount(store->cashCount() - cost);
                return true;
            }
            ShowShortage("Not enough Cash!");
            return false;
        default:
            return false;
    }
}

// ---- Fuel refill ------------------------------------------------------------------------------------------

void SceneController::CheckFuel() {
    // This method is also the callback of its own timer, so the flag is dropped first and raised
    // again only when a new timer is set.
    fuelRefilling = false;
    LocalStore* store = LocalStore::instance;
    const auto fuel = Resource(ResourceItemIDs::FUEL);
    if (store == nullptr || !fuel) return;
    if (store->fuelCount() >= fuel->max) return;

    // Whole seconds since the production clock started; one unit every p seconds (P: p in whole seconds).
    const int p_whole = static_cast<int>(fuel->productionTime);
    // The whole-second period is used as a divisor below. A time of 0.5 would become 0, so periods
    // under one second are refused.
    if (!(fuel->productionTime > 0) || p_whole < 1) {
        engine::Debug::LogError("SceneController: fuel production time " +
                                std::to_string(fuel->productionTime) + " is below one second; no refill");
        return;
    }
    const int elapsed = store->GetFuelProductionTime();
    // With a period of 60 and 150 seconds elapsed, 2 units are due. The clock then restarts with
    // the remaining 30 seconds, so the time already waited is not lost.
    const int produced = static_cast<int>(static_cast<float>(elapsed) / fuel->productionTime);
    if (produced >= 1) {
        store->SetFuelCount(std::clamp(store->fuelCount() + produced, 0, std::max(fuel->max, 0)));
        if (store->fuelCount() < fuel->max)
            store->StartFuelProduction(elapsed - (elapsed / p_whole) * p_whole);
    }

    // Uses the elapsed time from before the restart: (2 + 1) * 60 - 150 leaves 30 seconds until
    // the next unit.
    const int wait = (produced + 1) * p_whole - elapsed;
    if (wait >= 1 && store->fuelCount() < fuel->max) {
        fuelRefilling = true;
        // The timer holds a reference that reads as null once the controller is gone, so a late
        // callback ends quietly.
        engine::Ref<SceneController> self = this;
        engine::Timer::Register(
            static_cast<float>(wait),
            [self] {
                if (SceneController* scene = self.get()) scene->CheckFuel();
            },
            nullptr, false, false, &gameObject());
    }

    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get(); menu && menu->IsActive())
        menu->Refresh();
    store->OnChangeFuelCountEvent.Invoke();
}

void SceneController::StartRefillFuel() {
    LocalStore* store = LocalStore::instance;
    const auto fuel = Resource(ResourceItemIDs::FUEL);
    // While a refill is running the clock must not restart. Otherwise, spending fuel 40 seconds
    // into a 60-second unit would throw those 40 seconds away.
    if (fuelRefilling || store == nullptr || !fuel || store->fuelCount() >= fuel->max) return;
    // The clock has to be set before CheckFuel, which reads it to work out the first wait.
    store->StartFuelProduction(0);
    CheckFuel();
    store->OnChangeFuelCountEvent.Invoke();
}

// ---- Earned rewards ---------------------------------------------------------------------------------------

void SceneController::AddToEarnedRewards(const Data::IntMap* rewards) {
    AddEntries(earnedRewards, rewards);
}

void SceneController::AddToEarnedGifts(const Data::IntMap* gifts) {
    AddEntries(earnedGifts, gifts);
}

Data::IntMap SceneController::_DeepCopyRewards(const std::optional<Data::IntMap>& rewards) {
    return rewards ? *rewards : Data::IntMap();
}

// Shows the queued rewards and gifts in one window. If there are none, it shows a pending rank
// change when the caller allows it.
void SceneController::CheckAndUpdateEarnedRewards(bool showNewRankWindow) {
    UIController* ui = UIController::Current();
    if (HasEntries(earnedRewards) || HasEntries(earnedGifts)) {
        const Data::IntMap rewards = _DeepCopyRewards(earnedRewards);
        const Data::IntMap gifts = _DeepCopyRewards(earnedGifts);
        // The queue is emptied before the window opens, so a nested call made while it opens finds
        // nothing and cannot hand out the same rewards twice.
        earnedRewards.reset();
        earnedGifts.reset();
        // Without a window to credit them the rewards go back to the queue, so nothing earned is lost.
        if (ui == nullptr || ui->ShowCollectRewardsWindow(rewards, gifts, showNewRankWindow) == nullptr) {
            if (!rewards.Empty()) AddToEarnedRewards(rewards);
            if (!gifts.Empty()) AddToEarnedGifts(gifts);
        }
        // The rank window is not opened here. rankChanged stays set, so a later call with an empty
        // queue can still show it.
        return;
    }
    if (showNewRankWindow && rankChanged) {
        if (ui) ui->ShowNewRankWindow(LocalStore::instance ? LocalStore::instance->currentRank() : 0);
        rankChanged = false;
    }
}
