/*
 * Runs a popup that gives fuel either for a watched advertisement or for cash, depending on a flag
 * stored for each mission. SetOptions picks the mission, Refresh turns the stored flag into
 * visible panels, and RefreshTimer starts the countdown that later sets the flag and refreshes
 * again. Both ways of earning end in AddFuel, which credits the store, updates the main menu and
 * closes. Callbacks can outlive the window, so they hold a Ref and test it before use.
 */
#include "windows/FuelRewardAdWindowCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/AdController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<FuelRewardAdWindowCtrl> FuelRewardAdWindowCtrl::instance;

namespace {

using UI = SettingsGroupUi;
// Used both for the charge in OnClickPurchaseButton and for the price icon in the template, so the
// resource shown is the one taken.
constexpr int kCash = 272;

// Without a store the answer is false, so the popup falls back to the advertisement offer.
bool Marked(int mission) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->GetDataBool(FuelRewardAdWindowCtrl::ShownKey(mission), false);
}

}  // namespace

// Mission 3 gives "popup_showed_fuel_by_ads_3". Changing the prefix would lose the marks already
// stored and bring the advertisement offer back for those missions.
std::string FuelRewardAdWindowCtrl::ShownKey(int mission) {
    return "popup_showed_fuel_by_ads_" + std::to_string(mission);
}

void FuelRewardAdWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void FuelRewardAdWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void FuelRewardAdWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(record);
}

void FuelRewardAdWindowCtrl::_SetOptions(const std::shared_ptr<ClosableWindowOptions>& record) {
    const auto options = std::dynamic_pointer_cast<FuelRewardAdWindowOptions>(record);
    // Options of another type, or none, count as mission 0, which has a stored mark of its own
    // like any other number.
    _mission = options ? options->mission : 0;
    Refresh();
    // The offer's countdown starts once per opening (a refresh when it runs out does not start another).
    if (!Marked(_mission)) RefreshTimer();
}

// Derives the panels from the stored mark alone, so it can be called again at any moment. Unmarked
// shows the advertisement panel and the countdown; marked shows the purchase panel. The loading
// panel is hidden in both cases.
void FuelRewardAdWindowCtrl::Refresh() {
    const bool shown = Marked(_mission);
    WindowParts::SetShown(LoadingAdsPanel, false);
    // The two panels are switched only when both exist, so one is never hidden without the other
    // to take its place.
    if (AdsPanel && PurchasePanel) {
        WindowParts::SetShown(AdsPanel, !shown);
        WindowParts::SetShown(PurchasePanel, shown);
    }
    if (CountDownTimerCtrl* timer = CountDownTimer.get()) timer->gameObject().SetActive(!shown);
}

void FuelRewardAdWindowCtrl::RefreshTimer() {
    CountDownTimerCtrl* countdown = CountDownTimer.get();
    if (countdown == nullptr) return;
    // The visible countdown and the timer below take their length from the same field, so the
    // digits and the actual end of the offer stay together.
    countdown->SetTime(_timeForAds, _timeForAds);
    const engine::Ref<FuelRewardAdWindowCtrl> self(this);
    // The mission is copied because _mission may change before the timer fires. If the window
    // opened for mission 3 and then shows mission 5, the callback still marks 3 and leaves the
    // panels of 5 alone.
    const int mission = _mission;
    timer_ = engine::Timer::Register(
        static_cast<float>(_timeForAds),
        [self, mission] {
            // The mark is written before Refresh, which reads it to choose the panel. It is
            // written even when the window has gone.
            if (LocalStore* store = LocalStore::instance) store->SetData(ShownKey(mission), true);
            FuelRewardAdWindowCtrl* window = self.get();
            if (window && window->IsActive() && window->_mission == mission) window->Refresh();
        },
        nullptr, false, true);
}

void FuelRewardAdWindowCtrl::OnClickWatchButton() {
    if (isClosing) return;
    // Hiding the panel takes the WATCH button away with it, so a second tap cannot request another
    // advertisement while this one loads.
    WindowParts::SetShown(AdsPanel, false);
    WindowParts::SetShown(LoadingAdsPanel, true);
    AdController* ads = AdController::instance.get();
    if (ads == nullptr) return;
    const engine::Ref<FuelRewardAdWindowCtrl> self(this);
    ads->ShowRewardAd([self] {
        // Counts the refill on the running scene, whether or not the window still exists.
        if (SceneController* scene = SceneController::Current()) ++scene->fuelRefilledByAds;
        if (FuelRewardAdWindowCtrl* window = self.get()) {
            window->AddFuel();
        } else if (LocalStore* store = LocalStore::instance) {
            // The popup went while the advertisement played: the reward is still the player's.
            store->SetFuelCount(store->fuelCount() + kFuelReward);
        }
    });
}

void FuelRewardAdWindowCtrl::OnClickPurchaseButton() {
    if (isClosing) return;
    SceneController* scene = SceneController::Current();
    // The charge comes first and fuel follows only when it succeeds; a refused payment leaves the
    // popup open and the fuel unchanged. The amount 1 is repeated in the offer text and the price
    // icon of the template, so change all three together.
    if (scene == nullptr || !scene->UseCost(kCash, 1, "main_menu")) return;
    AddFuel();
}

// With 3 fuel in the store the count becomes 5. The menu is refreshed after the credit so that it
// reads the new count, and closing comes last.
void FuelRewardAdWindowCtrl::AddFuel() {
    if (LocalStore* store = LocalStore::instance) store->SetFuelCount(store->fuelCount() + kFuelReward);
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->Refresh();
    Close();
}

void FuelRewardAdWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::FuelRewardAdWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const float body = engine::Theme::fontSizes().body;
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "OUT OF FUEL", {900, 620});
        engine::GameObject& content = frame.content->gameObject();
        engine::GameObject* fuel = engine::Instantiate(ResourceItemCtrl::kTemplate, &content, true);
        // The icon is optional: if its template cannot be instantiated, the window is still built
        // without it.
        if (fuel) {
            UI::Place(*fuel, {0.5f, 1}, {0, -75}, engine::RectTransform::Ensure(*fuel).sizeDelta());
            if (auto* item = fuel->GetComponent<ResourceItemCtrl>()) item->SetData({257, kFuelReward});
        }

        // The three panels get the same place and size, because they stand in for one another and
        // Refresh or the WATCH tap decides which is seen.
        auto panel = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& object = engine::CreateUIObject(name, &content);
            UI::Place(object, {0.5f, 0}, {0, 150}, {820, 260});
            return object;
        };
        engine::GameObject& ads = panel("AdsPanel");
        // The 2 is plain text here and in the purchase offer below, so a change of kFuelReward
        // needs both texts changed too.
        UI::Label(ads, "Offer", "Watch a video for 2 fuel", {0.5f, 1}, {0, -40}, {800, 60}, body, c.text);
        // A child of the advertisement panel, so it disappears with that panel as well as through
        // its own switch in Refresh.
        engine::GameObject& timerObject = engine::CreateUIObject("CountDownTimer", &ads);
        UI::Place(timerObject, {0.5f, 1}, {0, -100}, {300, 60});
        engine::Text& timerText = UI::Label(timerObject, "TimerText", "", {0.5f, 0.5f}, {0, 0}, {300, 60},
                                            body, c.danger, engine::TextAnchor::MiddleCenter, true);
        auto& countdown = timerObject.AddComponent<CountDownTimerCtrl>();
        countdown.TimerText = &timerText;
        countdown.onlySeconds = true;
        engine::ButtonParts watch = UI::Button(ads, "WatchButton", "WATCH", {0.5f, 0}, {0, 70}, {360, 100},
                                               engine::ButtonStyle::Success);

        engine::GameObject& purchase = panel("PurchasePanel");
        UI::Label(purchase, "Offer", "Buy 2 fuel for 1 cash", {0.5f, 1}, {0, -40}, {800, 60}, body, c.text);
        engine::ButtonParts buy =
            UI::Button(purchase, "PurchaseButton", "BUY", {0.5f, 0}, {0, 70}, {360, 100});
        engine::GameObject* price = engine::Instantiate(ResourceItemCtrl::kTemplate, buy.root, true);
        if (price) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(*price);
            // Anchored to the middle of the button's right edge, with the icon's centre 60 units
            // inside it. The size is kept and the scale below shrinks the icon to 55 percent.
            rect.Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-60, 0}, rect.sizeDelta());
            rect.SetLocalScale({0.55f, 0.55f, 1});
            if (auto* item = price->GetComponent<ResourceItemCtrl>()) item->SetData({kCash, 1});
        }

        engine::GameObject& loading = panel("LoadingAdsPanel");
        UI::Label(loading, "Loading", "Loading the video...", {0.5f, 0.5f}, {0, 0}, {800, 80}, body,
                  c.textMuted);

        auto& window = root.AddComponent<FuelRewardAdWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.AdsPanel = &ads;
        window.PurchasePanel = &purchase;
        window.LoadingAdsPanel = &loading;
        window.CountDownTimer = &countdown;
        WindowParts::Bind(watch.button, window, &FuelRewardAdWindowCtrl::OnClickWatchButton);
        WindowParts::Bind(buy.button, window, &FuelRewardAdWindowCtrl::OnClickPurchaseButton);
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &FuelRewardAdWindowCtrl::Close));
    });
}
