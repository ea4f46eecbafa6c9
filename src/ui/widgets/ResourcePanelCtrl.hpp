#pragma once
// A resource counter: the count of one resource (coins 148, cash 272, fuel 257, experience 155,
// courage points 151, rage points 152), kept up to date through that resource's change event.
//
// Counts: coins and cash from the progress store; courage and rage points from the battle
// orchestrator's wallets, with the bar at count / the resource's maximum. Experience reads
// "xp/next rank's requiredXP" with the bar at the way through the current rank; at the top rank, where
// there is no next rank, it reads "xp/xp" with a full bar. Fuel reads "fuel/max" with the bar at
// fuel / max; from 30000 fuel on the unlimited label shows instead of the count. While the
// orchestrator refills fuel the timer shows the seconds until the next unit: P x (int(t / P) + 1) - t,
// t the store's fuel production time and P the fuel record's whole production time in seconds.
// A count that rises sets the animator's trigger "fill", one that falls "spend"; the experience and
// fuel labels are set directly, without triggers.
//
// The count label is never translated (a change of language leaves the number shown).
//
// The panel subscribes when it is enabled with both the orchestrator and the interface facade there
// (and tries again at a later enable when they were not), and unsubscribes when destroyed.
// `fuelResourceInstance` is the fuel panel that subscribed last, until a fuel panel is destroyed.
//
// Press actions: in a development build the fuel, coin and cash panels add 2 fuel, 50 coins or 50
// cash and the courage and rage panels 10 points; in other builds the fuel, coin and cash panels open
// the shop once the player has won 7 missions of the first location, and do nothing before. No panel
// reacts while the reward-by-ads window is up.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class CountDownTimerCtrl;
class LocalStore;
class ProgressPanelCtrl;
class SceneController;

class ResourcePanelCtrl : public engine::Component {
public:
    static constexpr int kCoins = 148;
    static constexpr int kCash = 272;
    static constexpr int kFuel = 257;
    static constexpr int kXp = 155;
    static constexpr int kCouragePoints = 151;
    static constexpr int kRagePoints = 152;
    // From this much fuel on the panel shows the unlimited label.
    static constexpr int kUnlimitedFuel = 30000;

    int resourceItemId = 0;
    engine::Ref<engine::Text> CountText;
    engine::Ref<ProgressPanelCtrl> Progress;
    engine::Ref<CountDownTimerCtrl> Timer;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> UnlimitedLabel;

    static inline engine::Ref<ResourcePanelCtrl> fuelResourceInstance;

    void OnEnable() override;
    void OnDestroy() override;

    void Refresh();
    int currentValue() const { return _currentVal; }

    void OnClickFuelResourcePanel();
    void OnClickCoinResourcePanel();
    void OnClickCashResourcePanel();
    void OnClickCourageResourcePanel();
    void OnClickRageResourcePanel();

    // Seconds until the next fuel unit: P x (int(t / P) + 1) - t; 0 without a positive P.
    static int SecondsToNextFuel(int productionTime, int t);

private:
    // The change event of the panel's resource on the given sources, or null.
    engine::Event<>* ChangeEvent(LocalStore* store, SceneController* scene) const;
    void SetCount(int x);
    void ShowShopWindow();
    void AddCheat(int amount);

    int _currentVal = 0;
    // Where the listener went: the store (alive while it is LocalStore::instance) or the orchestrator.
    bool subscribed_ = false;
    LocalStore* store_ = nullptr;
    engine::Ref<SceneController> scene_;
    engine::ListenerId listener_ = 0;
};
