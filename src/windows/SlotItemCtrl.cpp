/*
 * Draws one deck slot as open, locked or carrying the advertisement offer, and handles the tap on
 * that offer. SetData decides the look from the item records and the store, while the static
 * SlotHavingPurchaseByAds links the slots of one render: the first slot that qualifies takes it
 * and later ones find it taken. The result therefore depends on the order in which slots receive
 * their data. OnClickThis acts only for the slot that holds the handle.
 */
#include "windows/SlotItemCtrl.hpp"

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

void SlotItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    _id = data ? data->id : 0;
    const Items* items = Items::instance;
    const LocalStore* store = LocalStore::instance;
    // The older purchase offers (ids that are list positions) have no slot record: they keep their look.
    if (items == nullptr || store == nullptr || !items->GetSlotItem(_id)) return;
    // A record of another options type leaves _mission at its earlier value.
    _options = std::dynamic_pointer_cast<SlotItemOptions>(data);
    if (_options) _mission = _options->mission;
    const int boughtByAds = store->GetSlotPurchasedByAds();
    // The slot bought by advertisement counts as open although its own record may still be locked.
    const bool open = items->IsSlotUnlocked(_id) || _id == boughtByAds;
    WindowParts::SetShown(NormalPanel, true);
    WindowParts::SetShown(PurchaseByAdsPanel, false);
    WindowParts::SetShown(LockedPanel, !open);
    // The comparison is strict, so 4 wins give no offer and 5 do. This claim has to come before
    // the release and the final SetShown below, which both read the handle.
    if (!open && store->GetWins(Data::LocationType::LOCATION_1) > kOfferAfterWins && !SlotHavingPurchaseByAds)
        SlotHavingPurchaseByAds = this;
    // One slot bought by advertisement at a time.
    if (boughtByAds != -1 && SlotHavingPurchaseByAds.get() == this) SlotHavingPurchaseByAds.reset();
    WindowParts::SetShown(PurchaseByAdsPanel, SlotHavingPurchaseByAds.get() == this);
}

void SlotItemCtrl::OnClickThis() {
    if (SlotHavingPurchaseByAds.get() != this) return;
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    // The callback takes a copy of the id, not this slot, because the slot may be gone when the
    // advertisement ends.
    const int slotId = _id;
    ui->ShowPlayAdsConsentWindow("UNLOCK?", "Watch ads to unlock a slot only for this level ", [slotId] {
        // The advertisement may end after the deck window has gone: the slot is kept all the same.
        if (DeckWindowCtrl* deck = DeckWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(deck))
            deck->UnlockSlotsByAds(slotId);
        else if (LocalStore* store = LocalStore::instance)
            store->SetSlotPurchasedByAds(slotId);
        Utils::AchieveQuestGoal(Data::QuestGoals::UNLOCK_SLOT);
    });
}

void SlotItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({64, 64});
        auto& hit = root.AddComponent<engine::UIImage>();
        // The image is fully transparent: it gives the button its area without covering the
        // panels.
        hit.SetColor({1, 1, 1, 0});
        engine::GameObject& normal =
            TroopsWidgets::Tag(root, "NormalPanel", "", c.success, {0.5f, 0.5f}, {0, 0}, {58, 58});
        engine::GameObject& locked = TroopsWidgets::Tag(root, "LockedPanel", "X", {0.35f, 0.36f, 0.40f, 1},
                                                        {0.5f, 0.5f}, {0, 0}, {58, 58});
        engine::GameObject& ads =
            TroopsWidgets::Tag(root, "PurchaseByAdsPanel", "+1", c.accent, {0.5f, 0.5f}, {0, 0}, {58, 58});
        // The offer starts hidden because SetData can return early for an id without a slot
        // record, leaving the panels as built here.
        ads.SetActive(false);
        auto& button = root.AddComponent<engine::Button>();
        root.AddComponent<DefaultButtonCtrl>();
        auto& slot = root.AddComponent<SlotItemCtrl>();
        slot.NormalPanel = &normal;
        slot.LockedPanel = &locked;
        slot.PurchaseByAdsPanel = &ads;
        const engine::Ref<SlotItemCtrl> self(&slot);
        button.onClick().AddPersistentListener([self] {
            if (SlotItemCtrl* s = self.get()) s->OnClickThis();
        });
    });
}
