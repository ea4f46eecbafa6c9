/*
 * Shows one resource, chosen by resourceItemId, as a count and a bar, and handles taps on it.
 * OnEnable draws once and subscribes Refresh to the event that ChangeEvent picks for the resource;
 * from then on each raise of that event redraws the panel from the store or the scene. OnDestroy
 * removes the listener. The click handlers either add a test amount or lead to the shop, depending
 * on the environment.
 */
#include "ui/widgets/ResourcePanelCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

namespace {

// 0 stands for an unknown maximum, which Ratio turns into an empty bar.
int MaxOf(int resourceId) {
    if (Items::instance == nullptr) return 0;
    const auto record = Items::instance->GetResourceItem(resourceId);
    return record ? record->max : 0;
}

// The test on max prevents a division by zero. The result is not clamped: 12 of 10 gives 1.2.
float Ratio(int count, int max) {
    return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f;
}

bool Development() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT;
}

// The reward-by-ads window is up: the panels do not react meanwhile.
bool RewardByAdsWindowOpen() {
    const WindowController* host = WindowController::instance.get();
    return host != nullptr &&
           ClosableWindowCtrl::IsActive(host->LatestWindow(UIController::RewardByAdsWindow));
}

}  // namespace

// Cash, coins, fuel and experience live in the store, courage and rage in the scene. A null source
// or an unlisted id gives null, which callers take as nothing to subscribe to or remove from.
engine::Event<>* ResourcePanelCtrl::ChangeEvent(LocalStore* store, SceneController* scene) const {
    switch (resourceItemId) {
        case kCash:
            return store != nullptr ? &store->OnChangeCashCountEvent : nullptr;
        case kCoins:
            return store != nullptr ? &store->OnChangeCoinCountEvent : nullptr;
        case kFuel:
            return store != nullptr ? &store->OnChangeFuelCountEvent : nullptr;
        case kXp:
            return store != nullptr ? &store->OnChangeXPCountEvent : nullptr;
        case kCouragePoints:
            return scene != nullptr ? &scene->OnChangeCouragePointsCountEvent : nullptr;
        case kRagePoints:
            return scene != nullptr ? &scene->OnChangeRagePointsEvent : nullptr;
        default:
            return nullptr;
    }
}

void ResourcePanelCtrl::OnEnable() {
    // The panel writes its count itself: a window's localization must not put back the template's text.
    if (engine::Text* text = CountText.get()) WidgetTemplates::KeepUntranslated(*text);
    // The subscription survives disabling, so a hidden panel keeps refreshing, and enabling it
    // again must not add a second listener.
    if (subscribed_) return;
    SceneController* scene = SceneController::Current();
    // Returning before subscribed_ is set lets the next enable try again once both controllers
    // exist.
    if (scene == nullptr || UIController::Current() == nullptr) return;
    subscribed_ = true;
    Refresh();
    // Remembered so that OnDestroy can tell whether the store it subscribed to is still the
    // current one.
    store_ = LocalStore::instance;
    scene_ = scene;
    if (engine::Event<>* event = ChangeEvent(store_, scene)) {
        const engine::Ref<ResourcePanelCtrl> self(this);
        listener_ = event->Add([self] {
            if (ResourcePanelCtrl* panel = self.get()) panel->Refresh();
        });
    }
    if (resourceItemId == kFuel) fuelResourceInstance = this;
}

void ResourcePanelCtrl::OnDestroy() {
    if (subscribed_) {
        // Only from a source that still exists: the store or the orchestrator may have gone first.
        LocalStore* store = LocalStore::instance == store_ ? store_ : nullptr;
        // A null source makes ChangeEvent return null and the removal is skipped; listener_ is
        // thus not handed to the event of a store that came later.
        if (engine::Event<>* event = ChangeEvent(store, scene_.get())) event->Remove(listener_);
    }
    if (resourceItemId == kFuel) fuelResourceInstance.reset();
}

// Time from `t` to the next whole multiple of productionTime. With 300 and 700: 700 / 300 is 2, so
// 300 * 3 - 700 = 200. Exactly on a multiple it gives a full period, not 0: for 600, 300 * 3 - 600
// = 300. A period of 0 or less returns 0, which also avoids dividing by zero.
int ResourcePanelCtrl::SecondsToNextFuel(int productionTime, int t) {
    if (productionTime <= 0) return 0;
    return productionTime * (t / productionTime + 1) - t;
}

void ResourcePanelCtrl::SetCount(int x) {
    // The old value must still be in _currentVal here, as it decides between "fill" and "spend";
    // an equal count rewrites the label without an animation.
    if (x != _currentVal)
        if (engine::Animator* animator = Animator.get())
            animator->SetTrigger(x > _currentVal ? "fill" : "spend");
    _currentVal = x;
    if (engine::Text* text = CountText.get()) text->SetText(std::to_string(x));
}

void ResourcePanelCtrl::Refresh() {
    LocalStore* store = LocalStore::instance;
    SceneController* scene = SceneController::Current();
    // Coins and cash leave this at 0, and so does any resource whose source is missing; the bar is
    // then drawn empty.
    float bar = 0;
    switch (resourceItemId) {
        case kCoins:
            if (store != nullptr) SetCount(store->coinCount());
            break;
        case kCash:
            if (store != nullptr) SetCount(store->cashCount());
            break;
        case kCouragePoints:
        case kRagePoints:
            if (scene != nullptr) {
                const int count = resourceItemId == kCouragePoints ? scene->currentCouragePoints()
                                                                   : scene->currentRagePoints();
                SetCount(count);
                bar = Ratio(count, MaxOf(resourceItemId));
            }
            break;
        case kXp:
            if (store != nullptr && Items::instance != nullptr) {
                const int xp = store->xp();
                const int rank = Items::instance->GetPlayerRankFromXP(xp);
                const auto current = Items::instance->GetPlayerLevelItem(rank);
                const auto next = Items::instance->GetPlayerLevelItem(rank + 1);
                std::string label;
                if (next) {
                    // The bar covers only the current rank, while the label shows total
                    // experience. If the rank starts at 100 and the next needs 300, 150 experience
                    // reads "150/300" and fills (150 - 100) / (300 - 100) = 0.25. Without a record
                    // for the current rank the count starts from 0.
                    const int from = current ? current->requiredXP : 0;
                    label = std::to_string(xp) + "/" + std::to_string(next->requiredXP);
                    bar = Ratio(xp - from, next->requiredXP - from);
                } else {
                    // The top rank: nothing left to earn.
                    label = std::to_string(xp) + "/" + std::to_string(xp);
                    bar = 1;
                }
                if (engine::Text* text = CountText.get()) text->SetText(label);
            }
            break;
        case kFuel:
            if (store != nullptr) {
                const int fuel = store->fuelCount();
                const int max = MaxOf(kFuel);
                if (engine::Text* text = CountText.get()) {
                    text->SetText(std::to_string(fuel) + "/" + std::to_string(max));
                    // The number and the unlimited label exclude each other: from kUnlimitedFuel
                    // upwards the number is hidden.
                    text->gameObject().SetActive(fuel < kUnlimitedFuel);
                }
                if (engine::GameObject* unlimited = UnlimitedLabel.get())
                    unlimited->SetActive(fuel >= kUnlimitedFuel);
                bar = Ratio(fuel, max);
                if (CountDownTimerCtrl* timer = Timer.get()) {
                    const bool refilling = scene != nullptr && scene->fuelRefilling;
                    // The timer object is shown only during a refill, so an idle countdown does
                    // not stay on the panel.
                    timer->gameObject().SetActive(refilling);
                    if (refilling) {
                        const auto record =
                            Items::instance != nullptr ? Items::instance->GetResourceItem(kFuel) : nullptr;
                        const int period = record ? static_cast<int>(record->productionTime) : 0;
                        // Every refresh restarts the countdown from the store's production time,
                        // which brings the label back in line with it. Without a fuel record the
                        // period is 0 and the timer shows 0.
                        timer->SetTime(SecondsToNextFuel(period, store->GetFuelProductionTime()));
                    }
                }
            }
            break;
        default:
            break;
    }
    if (ProgressPanelCtrl* progress = Progress.get()) progress->SetProgress(bar);
}

// Changes the value through the store's or the scene's setter and leaves the label alone.
// Experience has no case here, so nothing happens for it.
void ResourcePanelCtrl::AddCheat(int amount) {
    LocalStore* store = LocalStore::instance;
    SceneController* scene = SceneController::Current();
    switch (resourceItemId) {
        case kFuel:
            if (store != nullptr) store->SetFuelCount(store->fuelCount() + amount);
            break;
        case kCoins:
            if (store != nullptr) store->SetCoinCount(store->coinCount() + amount);
            break;
        case kCash:
            if (store != nullptr) store->SetCashCount(store->cashCount() + amount);
            break;
        case kCouragePoints:
            if (scene != nullptr) scene->SetCurrentCouragePoints(scene->currentCouragePoints() + amount);
            break;
        case kRagePoints:
            if (scene != nullptr) scene->SetCurrentRagePoints(scene->currentRagePoints() + amount);
            break;
        default:
            break;
    }
}

void ResourcePanelCtrl::ShowShopWindow() {
    LocalStore* store = LocalStore::instance;
    // Taps have no effect until GetWins reaches 7 for this location: 6 returns here, 7 goes on.
    if (store == nullptr || store->GetWins(Data::LocationType::LOCATION_1) < 7) return;
    // Closing comes first; after ShowShopWindow it would take the shop down as well.
    if (WindowController* host = WindowController::instance.get()) host->CloseAllWindows();
    if (UIController* ui = UIController::Current()) ui->ShowShopWindow(-1, "main_menu");
}

void ResourcePanelCtrl::OnClickFuelResourcePanel() {
    if (RewardByAdsWindowOpen()) return;
    // In development a tap adds to the resource and the shop does not open; elsewhere it leads to
    // the shop.
    Development() ? AddCheat(2) : ShowShopWindow();
}
void ResourcePanelCtrl::OnClickCoinResourcePanel() {
    if (RewardByAdsWindowOpen()) return;
    Development() ? AddCheat(50) : ShowShopWindow();
}
void ResourcePanelCtrl::OnClickCashResourcePanel() {
    if (RewardByAdsWindowOpen()) return;
    Development() ? AddCheat(50) : ShowShopWindow();
}
void ResourcePanelCtrl::OnClickCourageResourcePanel() {
    // Courage and rage have no shop path, so outside development these taps do nothing.
    if (!RewardByAdsWindowOpen() && Development()) AddCheat(10);
}
void ResourcePanelCtrl::OnClickRageResourcePanel() {
    if (!RewardByAdsWindowOpen() && Development()) AddCheat(10);
}
