/*
 * Pays out a map of rewards while icons for them scatter and fly off. The coroutine _StartCollect
 * plays the sound, creates the icons, calls OnEndCollection and closes the window after a pause. A
 * tap takes the short way: it stops the coroutine, runs the same OnEndCollection and closes at
 * once. Nothing is written to the store before OnEndCollection, and the credited_ flag lets it pay
 * once per call of _SetOptions.
 */
#include "windows/CollectRewardsWindowCtrl.hpp"

#include <algorithm>
#include <cmath>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/CollectItemCtrl.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<CollectRewardsWindowCtrl> CollectRewardsWindowCtrl::instance;

namespace {

// Adds one reward to its own counter in the store. 545 is an unlock, so its count plays no part,
// and an id without a case changes nothing.
void Credit(LocalStore& store, int itemId, int count) {
    switch (itemId) {
        case 106:
        case 107:
        case 108:
        case 658:
            store.AddBoosterCount(itemId, count);
            break;
        case 148:
            store.SetCoinCount(store.coinCount() + count);
            break;
        case 155:
            store.SetXp(store.xp() + count);
            break;
        case 257:
            store.SetFuelCount(store.fuelCount() + count);
            break;
        case 272:
            store.SetCashCount(store.cashCount() + count);
            break;
        case 545:
            store.UnlockBomber();
            break;
        case 719:
            store.SetQuestStreakTokenCount(store.GetQuestStreakTokenCount() + count);
            break;
        default:
            break;
    }
}

}  // namespace

int CollectRewardsWindowCtrl::IconCount(int count) {
    // One icon stands for up to three units, with a ceiling of 50: 1 gives 1, 7 gives 3, and 1000
    // gives 334, cut to 50. Dividing as double matters, since integer division would turn 7 / 3
    // into 2 before the rounding up. Zero and negative counts give no icons.
    return std::clamp(static_cast<int>(std::ceil(static_cast<double>(count) / 3.0)), 0, 50);
}

void CollectRewardsWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CollectRewardsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // Set on each opening and not in Awake, because Close clears the reference.
    instance = this;
    ClosableWindowCtrl::SetOptions(record);
    // Options of another type become null here, and _SetOptions then falls back to empty maps with
    // the new-rank window allowed.
    _SetOptions(std::dynamic_pointer_cast<CollectRewardsWindowOptions>(record));
}

void CollectRewardsWindowCtrl::_SetOptions(const std::shared_ptr<CollectRewardsWindowOptions>& record) {
    _rewards = record ? record->earnedRewards : Data::IntMap();
    _gifts = record ? record->earnedGifts : Data::IntMap();
    _showNewRankWindow = record ? record->showNewRankWindow : true;
    // Allows one payment for the new maps. The previous coroutine is stopped before the next one
    // starts, so two runs never create icons side by side.
    credited_ = false;
    StopCoroutine(collection_);
    collection_ = StartCoroutine(_StartCollect(), "CollectRewardsWindowCtrl._StartCollect");
}

engine::Routine CollectRewardsWindowCtrl::_StartCollect() {
    co_await engine::WaitForSeconds(0.2f);
    if (SoundController* sound = SoundController::instance.get())
        sound->PlaySoundEffect("coin_collection", false, 0.2f);
    if (_rewards.Empty()) {
        co_await engine::WaitForSeconds(0.2f);
    } else {
        const engine::GameObject* anchor = CollectItemInstantiator.get();
        const engine::Vector2 centre =
            anchor
                ? engine::RectTransform::Ensure(const_cast<engine::GameObject&>(*anchor)).anchoredPosition()
                : engine::Vector2{};
        // The loop is suspended after each icon, so it walks a copy that a change to _rewards in
        // the meantime cannot disturb.
        const Data::IntMap rewards = _rewards;
        for (const auto& [itemId, count] : rewards.Entries()) {
            for (int i = 0, n = IconCount(count); i < n; ++i) {
                engine::GameObject* icon = engine::Instantiate(CollectItem, &gameObject(), true);
                // Ends the icons of this reward only; the outer loop goes on, and the payment does
                // not depend on icons at all.
                if (icon == nullptr) break;
                engine::RectTransform& rect = engine::RectTransform::Ensure(*icon);
                const float dx = static_cast<float>(engine::Random::Range(-70, 70));
                const float dy = static_cast<float>(engine::Random::Range(-70, 70));
                rect.SetAnchoredPosition(centre + engine::Vector2{dx, dy});
                icon->transform().SetLocalEulerAngles(
                    {0, 0, static_cast<float>(engine::Random::Range(0, 360))});
                if (CollectItemCtrl* item = icon->GetComponent<CollectItemCtrl>()) item->SetData(itemId);
                // Spreads the icons out in time; a full set of 50 takes at least 0.25 seconds.
                co_await engine::WaitForSeconds(0.005f);
            }
        }
        co_await engine::WaitForSeconds(0.2f);
    }
    OnEndCollection();
    // The rewards are already stored at this point. The pause only gives the last icons, which may
    // wait a third of a second before leaving, time to fly.
    co_await engine::WaitForSeconds(1.2f);
    Close();
}

void CollectRewardsWindowCtrl::OnEndCollection() {
    if (credited_) return;
    credited_ = true;
    LocalStore* store = LocalStore::instance;
    // Taken before the credits, because added experience can raise the rank; the comparison below
    // needs the old value.
    const int rank = store ? store->currentRank() : 0;
    if (store)
        for (const auto& [itemId, count] : _rewards.Entries())
            Credit(*store, itemId, count);
    SceneController* scene = SceneController::Current();
    UIController* ui = UIController::Current();
    // A higher rank only marks the scene here, and the booster combo popup is left out in that
    // case.
    if (store && store->currentRank() > rank) {
        if (scene) scene->rankChanged = true;
    } else if (ui) {
        ui->ShowBoosterComboPopupIfNeeded();
    }
    if (ui)
        for (const auto& [itemId, count] : _gifts.Entries())
            if ((itemId == 291 || itemId == 292 || itemId == 535) && count > 0)
                ui->ShowCrateOpenWindow(itemId, count);
    // The coroutine may still be in its closing pause when the handle is dropped. A tap during
    // that pause finds nothing to stop, is turned away by credited_ and simply closes the window.
    collection_ = {};
    if (scene) scene->CheckAndUpdateEarnedRewards(_showNewRankWindow);
}

// Stops the coroutine first, so no further icons appear once the rewards are paid.
void CollectRewardsWindowCtrl::StopImmediate() {
    StopCoroutine(collection_);
    OnEndCollection();
}

void CollectRewardsWindowCtrl::OnClickSkip() {
    StopImmediate();
    Close();
}

void CollectRewardsWindowCtrl::Close() {
    // Both the tap and the end of the coroutine can ask to close; a request that comes while
    // closing is under way ends here.
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    instance.reset();
}

void CollectRewardsWindowCtrl::Update() {
    // Repeated every frame so the window stays in front of siblings added after it, which would
    // otherwise be drawn over it.
    gameObject().SetAsLastSibling();
}

void CollectRewardsWindowCtrl::RegisterTemplate() {
    // The icon template is registered along with the window, which creates its icons from it
    // during the collection.
    CollectItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::CollectRewardsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        // A light veil that takes the taps: one tap collects at once.
        auto& veil = root.AddComponent<engine::UIImage>();
        veil.SetColor({0, 0, 0, 0.35f});
        engine::Text& caption =
            WindowParts::BandLabel(root, "Caption", "Rewards collected!",
                                   engine::Theme::fontSizes().title * 1.4f, c.textOnDark, 300, 120, true);
        // The caption must not catch taps, so that one on the text still reaches the button on the
        // root.
        caption.raycastTarget = false;
        engine::GameObject& anchor = engine::CreateUIObject("CollectItemInstantiator", &root);
        // Centred in the window; its anchored position is the point around which the icons
        // scatter, up to 70 units each way.
        engine::RectTransform::Ensure(anchor).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});

        auto& button = root.AddComponent<engine::Button>();
        auto& window = root.AddComponent<CollectRewardsWindowCtrl>();
        window.CollectItemInstantiator = &anchor;
        WindowParts::Bind(&button, window, &CollectRewardsWindowCtrl::OnClickSkip);
    });
}
