/*
 * Carries a purchase from the tap to the grant. Buy only checks that the offer exists and asks the
 * UI for a window; PurchaseItemWindowCtrl fills itself from the offer, and its buy button runs
 * FinishBuy and then closes. Between these steps only the offer's id travels, so each one looks
 * the record up in Items again. The window shares the battle's pause with the shop: it remembers
 * whether it paused the battle itself, and leaves resuming to the shop while
 * ShopWindowCtrl::internalWindowCount is above zero.
 */
#include "windows/ShopPurchase.hpp"

#include <vector>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "services/AnalyticsController.hpp"
#include "store/LocalStore.hpp"
#include "store/UtilsProgress.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

constexpr int kCash = 272;
constexpr int kCrates[] = {291, 292, 535};
// The unlocks a purchase's links grant, in the order they are granted.
constexpr int kUnlocks[] = {306, 307, 311, 310, 345, 402, 347, 406, 407, 545};

// A true result also means that SceneController::Current() is not null, which is why the callers
// below dereference it without another check.
bool BattleRunning() {
    const SceneController* scene = SceneController::Current();
    return scene != nullptr && scene->warStarted;
}

}  // namespace

// An id outside the cases gives -1; SetOptions lists contents only if GetCrateItem finds a crate
// for the result.
int IAPController::CrateOfShopItem(int shopItemId) {
    switch (shopItemId) {
        case 283:
            return 292;
        case 293:
            return 291;
        case 534:
            return 535;
        default:
            return -1;
    }
}

// Takes no payment: an unknown id ends silently, and a known one only leads to the UI's window.
// The price is charged in FinishBuy.
void IAPController::Buy(int shopItemId) {
    const Items* items = Items::instance;
    if (items == nullptr || !items->GetShopItem(shopItemId)) return;
    if (UIController* ui = UIController::Current()) ui->ShowPurchaseItemWindow(shopItemId);
}

void IAPController::FinishBuy(int shopItemId) {
    // -1 is what OnClickBuyButton passes when the window has no options.
    if (shopItemId == -1 || engine::SceneManager::GetActiveScene().name() != "MainScene") return;
    const Items* items = Items::instance;
    const auto record = items ? items->GetShopItem(shopItemId) : nullptr;
    SceneController* scene = SceneController::Current();
    if (!record || scene == nullptr) return;
    engine::Debug::Log("FinishBuy " + record->id);
    // Payment stands before everything that is granted, so a refused one returns with no quest
    // progress, event, reward or unlock.
    if (!scene->UseCost(record->cost.costType, record->cost.cost)) return;
    if (record->cost.costType == kCash && (shopItemId == 660 || shopItemId == 662 || shopItemId == 663))
        UtilsProgress::AchieveQuestGoal(Data::QuestGoals::CASH_TO_BOOSTER);
    if (!record->analyticsEventName.empty())
        if (AnalyticsController* analytics = AnalyticsController::instance.get())
            analytics->Track(record->analyticsEventName);
    // Rewards and gifts are both added before the one check that follows, so it sees the whole
    // purchase at once. An offer with neither skips the check.
    const bool rewards = !record->rewards.Empty(), gifts = !record->gifts.Empty();
    if (rewards) scene->AddToEarnedRewards(record->rewards);
    if (gifts) scene->AddToEarnedGifts(record->gifts);
    if (rewards || gifts) scene->CheckAndUpdateEarnedRewards(true);
    // The crate entry itself opens, wherever it stands among the links.
    for (const auto& [id, count] : record->linkedRewardItems) {
        // Other links are passed over, and the break below stops at the first crate, so one
        // purchase opens at most one crate window, with that link's count.
        if (std::find(std::begin(kCrates), std::end(kCrates), id) == std::end(kCrates)) continue;
        if (UIController* ui = UIController::Current()) ui->ShowCrateOpenWindow(id, count);
        break;
    }
    // Walking kUnlocks rather than the links fixes the order. Only the key's presence matters; the
    // linked count is not read.
    if (LocalStore* store = LocalStore::instance)
        for (const int unlock : kUnlocks)
            if (record->linkedRewardItems.ContainsKey(unlock)) store->FinishAchievement(unlock);
    // ShopWindowCtrl::Close reads this flag, so a shop closed after a completed purchase does not
    // bring up the ads window. A refused payment never gets here and leaves the flag alone.
    if (ShopWindowCtrl* shop = ShopWindowCtrl::instance.get()) shop->showAdsWindow = false;
}

void PurchaseItemWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void PurchaseItemWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _options = std::dynamic_pointer_cast<PurchaseItemWindowOptions>(record);
    const Items* items = Items::instance;
    const auto item = _options && items ? items->GetShopItem(_options->shopItemId) : nullptr;
    // Options of another type become null in the cast and end here like an unknown offer: nothing
    // is filled in and the battle is not paused.
    if (!item) return;
    UtilsUi::ChangeText(DescriptionText.get(), item->description);
    UIController* ui = UIController::Current();
    if (engine::UIImage* image = Image.get(); image && ui)
        image->SetSprite(ui->GetSpriteByName(item->spriteName));
    if (ResourceItemCtrl* cost = CostResourceItem.get())
        cost->SetData({item->cost.costType, item->cost.cost});
    if (engine::GameObject* panel = RewardsPanel.get()) {
        // Clears the entries of an earlier offer. Counting down keeps the remaining indices valid
        // while children are destroyed at once.
        for (int i = panel->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(panel->GetChild(i));
        const auto crate = items->GetCrateItem(IAPController::CrateOfShopItem(item->itemId));
        if (crate) {
            // Each id is listed once, guaranteed items first: guaranteed 10 and 11 with random 11
            // and 12 give 10, 11, 12.
            std::vector<int> listed;
            for (const Data::IntMap* map : {&crate->guaranteed, &crate->randomItems})
                for (const auto& [id, count] : *map)
                    if (std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(id);
            for (const int id : listed)
                if (engine::GameObject* entry = engine::Instantiate(ResourceItemCtrl::kTemplate, panel))
                    if (auto* resource = entry->GetComponent<ResourceItemCtrl>()) {
                        // The list shows what a crate can hold, not how much, so the count is a
                        // dummy 0 and its text is hidden.
                        resource->SetData({id, 0});
                        resource->HideCountText();
                    }
        }
    }
    pausedBattle_ = false;
    // A time scale of 0 means the battle already stands still. The flag then stays false, and
    // Close does not end a pause that this window did not start.
    if (BattleRunning() && engine::Time::timeScale() > 0) {
        SceneController::Current()->Pause(true);
        pausedBattle_ = true;
    }
}

// The window closes whether or not the payment went through; the id has to be read from the
// options for FinishBuy first.
void PurchaseItemWindowCtrl::OnClickBuyButton() {
    IAPController::FinishBuy(_options ? _options->shopItemId : -1);
    Close();
}

void PurchaseItemWindowCtrl::OnClickCloseButton() {
    Close();
}

void PurchaseItemWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    // With a shop still counted as open in battle, the pause is left to it: ShopWindowCtrl::Close
    // resumes once the count falls to 0.
    if (pausedBattle_ && BattleRunning() && ShopWindowCtrl::internalWindowCount <= 0)
        SceneController::Current()->Pause(false);
    pausedBattle_ = false;
}

void PurchaseItemWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::PurchaseItemWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "PURCHASE", {1000, 760});
        engine::GameObject& content = frame.content->gameObject();
        engine::GameObject& picture = engine::CreateUIObject("Image", &content);
        // Offsets run down from the content's top edge: the picture is centred at 120 and 200
        // high, so it covers 20 to 220. The rewards row covers 305 to 415, just above the payment
        // note at 420. Moving one part means checking its neighbours.
        engine::RectTransform::Ensure(picture).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -120}, {200, 200});
        auto& image = picture.AddComponent<engine::UIImage>();
        image.SetPreserveAspect(true);
        image.raycastTarget = false;
        engine::Text& description =
            WindowParts::BandLabel(content, "DescriptionText", "", sizes.body, c.text, 230, 70);
        engine::GameObject& rewards = engine::CreateUIObject("RewardsPanel", &content);
        engine::RectTransform::Ensure(rewards).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -360}, {860, 110});
        auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 16;
        row.childAlignment = engine::TextAnchor::MiddleCenter;
        // The row only places its entries; they keep the size of their own template.
        row.childControlWidth = false;
        row.childControlHeight = false;
        const PurchaseFooter footer = BuildPurchaseFooter(content, 420);

        auto& window = root.AddComponent<PurchaseItemWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.Image = &image;
        window.DescriptionText = &description;
        window.RewardsPanel = &rewards;
        window.CostResourceItem = footer.cost;
        WindowParts::Bind(footer.buy.button, window, &PurchaseItemWindowCtrl::OnClickBuyButton);
        WindowParts::Bind(frame.closeButton, window, &PurchaseItemWindowCtrl::OnClickCloseButton);
    });
}

// The cost pointer stays null if the price tile cannot be made, so users of the footer have to
// check it, as SetOptions does.
PurchaseFooter BuildPurchaseFooter(engine::GameObject& content, float noteTop) {
    // Nothing is charged in real money here: every price is in the game's own currencies.
    WindowParts::BandLabel(content, "PaymentNote", "Paid with in-game currency. No real money is charged.",
                           engine::Theme::fontSizes().small, engine::Theme::colors().textMuted, noteTop, 44);
    PurchaseFooter footer;
    if (engine::GameObject* costObject = engine::Instantiate(ResourceItemCtrl::kTemplate, &content)) {
        footer.cost = costObject->GetComponent<ResourceItemCtrl>();
        // Anchored to the bottom centre: 150 wide around -200, the tile covers -275 to -125, left
        // of the buy button.
        engine::RectTransform::Ensure(*costObject)
            .Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-200, 70}, {150, 90});
    }
    footer.buy = WindowParts::BottomButton(content, "BuyButton", "Buy", {150, 70}, {300, 96},
                                           engine::ButtonStyle::Success);
    return footer;
}
