/*
 * Sells one booster pack and closes itself when that pack reaches the stock. SetOptions fills the
 * texts, listens to the store's stock event and pauses a running battle. OnClickBuyButton pays and
 * adds the pack, and the event then brings OnBoosterAdded, which runs the callback and closes. The
 * event ends the purchase, not the click, so buying elsewhere ends it the same way.
 */
#include "windows/BoosterPackPurchaseWindowCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/ShopPurchase.hpp"
#include "windows/WindowParts.hpp"

namespace {

// The shop sets that sell booster packs.
const std::vector<int> kBoosterShopSets = {659, 664};

// False without a scene, before the start and after the end of a battle.
bool BattleRunning() {
    const SceneController* scene = SceneController::Current();
    return scene && scene->warStarted && !scene->warEnded;
}

}  // namespace

void BoosterPackPurchaseWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    ClosableWindowCtrl::SetOptions(options);
    _options = std::dynamic_pointer_cast<BoosterPackPurchaseWindowOptions>(options);
    // New options begin a new purchase, so the mark of an earlier one must not block
    // OnBoosterAdded.
    succeeded_ = false;
    const Items* items = Items::instance;
    const auto pack = _options && items ? items->GetBoosterPackItem(_options->itemId) : nullptr;
    UtilsUi::ChangeText(NameText.get(), pack ? pack->name : std::string());
    UtilsUi::ChangeText(DescriptionText.get(), pack ? pack->description : std::string());
    if (engine::UIImage* thumb = Thumb.get())
        if (UIController* ui = UIController::Current())
            thumb->SetSprite(pack ? ui->GetSpriteByName(pack->spriteName) : nullptr);
    const LocalStore* store = LocalStore::instance;
    const int owned = store && _options ? store->GetBoosterCount(_options->itemId) : 0;
    // A negative count is shown as zero: -1 gives "Owned: 0".
    UtilsUi::ChangeText(CountText.get(), "Owned: " + std::to_string(owned < 0 ? 0 : owned));
    if (ResourceItemCtrl* cost = CostResourceItem.get()) {
        // A cost of 0 counts as a price and is shown. OnClickBuyButton makes the same test in
        // reverse, so the two must change together.
        const bool priced = pack && pack->cost.costType != -1 && pack->cost.cost >= 0;
        cost->gameObject().SetActive(priced);
        if (priced) cost->SetData({pack->cost.costType, pack->cost.cost});
    }
    Listen(true);
    // pausedBattle_ records that this window did the pausing. A battle that was already paused is
    // left as it is, and Close will not resume it.
    if (!pausedBattle_ && BattleRunning() && !SceneController::Current()->isPaused) {
        SceneController::Current()->Pause(true);
        pausedBattle_ = true;
    }
}

void BoosterPackPurchaseWindowCtrl::Listen(bool on) {
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    // Removing the former listener first keeps a single one when SetOptions runs again; `this` is
    // the owner key given to Add below.
    store->OnAddBoosterCountEvent.RemoveOwner(this);
    if (!on) return;
    const engine::Ref<BoosterPackPurchaseWindowCtrl> self(this);
    store->OnAddBoosterCountEvent.Add(
        [self](int itemId) {
            // The Ref is checked at the time of the event, so an event that outlives the window
            // does nothing.
            if (BoosterPackPurchaseWindowCtrl* w = self.get()) w->OnBoosterAdded(itemId);
        },
        this);
}

void BoosterPackPurchaseWindowCtrl::OnClickBuyButton() {
    if (!_options || isClosing) return;
    const Items* items = Items::instance;
    const auto pack = items ? items->GetBoosterPackItem(_options->itemId) : nullptr;
    if (!pack || pack->cost.costType == -1 || pack->cost.cost < 0) {
        // This window stays open and goes on listening, so a pack bought in the shop still
        // finishes the purchase.
        if (UIController* ui = UIController::Current()) ui->ShowInternalPurchaseWindow(kBoosterShopSets);
        return;
    }
    SceneController* scene = SceneController::Current();
    LocalStore* store = LocalStore::instance;
    // Both are checked before paying, so no cost is taken when the pack could not be added.
    if (scene == nullptr || store == nullptr) return;
    if (!scene->UseCost(pack->cost.costType, pack->cost.cost, "boster_pack_purchase_window")) return;
    // The stock's event reports the pack, which ends the purchase (OnBoosterAdded).
    store->AddBoosterCount(_options->itemId, 1);
}

void BoosterPackPurchaseWindowCtrl::OnBoosterAdded(int itemId) {
    // succeeded_ keeps the callback to one run even if several packs arrive; packs of another id
    // are ignored.
    if (succeeded_ || isClosing || !_options || itemId != _options->itemId) return;
    succeeded_ = true;
    // Listening stops before the callback, so stock changes made by the callback do not come back
    // here.
    Listen(false);
    // The callback first (it uses the pack in the battle), then the window goes.
    const std::function<void()> onSuccess = _options->OnSuccess;
    // Called through a local copy, which stays valid even if the callback replaces _options.
    if (onSuccess) onSuccess();
    Close();
}

void BoosterPackPurchaseWindowCtrl::Close() {
    if (isClosing) return;
    Listen(false);
    if (pausedBattle_) {
        pausedBattle_ = false;
        // warEnded is not asked here, so a battle that ended while the window was open is unpaused
        // too.
        if (SceneController* scene = SceneController::Current(); scene && scene->warStarted)
            scene->Pause(false);
    }
    ClosableWindowCtrl::Close();
}

void BoosterPackPurchaseWindowCtrl::OnDestroy() {
    // Covers a window destroyed without Close.
    Listen(false);
    ClosableWindowCtrl::OnDestroy();
}

void BoosterPackPurchaseWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::BoosterPackPurchaseWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "BOOSTER PACK", {1000, 720});
        engine::GameObject& content = frame.content->gameObject();
        engine::GameObject& picture = engine::CreateUIObject("Thumb", &content);
        engine::RectTransform::Ensure(picture).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {170, 170});
        auto& thumb = picture.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        thumb.raycastTarget = false;
        engine::Text& name =
            WindowParts::BandLabel(content, "NameText", "", sizes.title, c.text, 225, 60, true);
        engine::Text& description =
            WindowParts::BandLabel(content, "DescriptionText", "", sizes.body, c.textMuted, 290, 70);
        engine::Text& count = WindowParts::BandLabel(content, "CountText", "", sizes.body, c.text, 360, 50);
        // The footer begins where the count band ends: 290 + 70 = 360 for the count, then 360 + 50
        // = 410.
        const PurchaseFooter footer = BuildPurchaseFooter(content, 410);

        auto& window = root.AddComponent<BoosterPackPurchaseWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.Thumb = &thumb;
        window.NameText = &name;
        window.DescriptionText = &description;
        window.CountText = &count;
        window.CostResourceItem = footer.cost;
        WindowParts::Bind(footer.buy.button, window, &BoosterPackPurchaseWindowCtrl::OnClickBuyButton);
        WindowParts::Bind(frame.closeButton, window, &BoosterPackPurchaseWindowCtrl::Close);
    });
}
