#pragma once
// A deck slot of the deck window: open (a slot whose record links the selected truck at a level it has
// reached, or the slot bought by advertisement), locked, or carrying the advertisement offer. With more
// than 4 wins in the first location the first closed slot carries the offer, unless a slot has been
// bought by advertisement already (only one at a time, until a campaign victory clears it). A tap on the
// slot that carries the offer opens the advertisement consent ("UNLOCK?"); once the advertisement has
// been watched the open deck window unlocks the slot and the UNLOCK_SLOT quest goal counts.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
}
class ResourceItemCtrl;

struct SlotItemOptions : UIBehaviourOptions {
    int mission = 0;
    bool isPurchaseByAdsItem = false;
    bool isPurchaseByCoinItem = false;
};

class SlotItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "SlotItem";
    static constexpr int kOfferAfterWins = 4;

    engine::Ref<engine::GameObject> NormalPanel;
    engine::Ref<engine::GameObject> PurchaseByAdsPanel;
    engine::Ref<engine::GameObject> LockedPanel;
    engine::Ref<ResourceItemCtrl> PurchaseCostResourceItem;
    int _id = 0;
    int _mission = 0;
    std::shared_ptr<SlotItemOptions> _options;

    // The one slot carrying the advertisement offer now, or none; reset at each render of the slots
    // (a handle: it reads as none once that slot is gone).
    static inline engine::Ref<SlotItemCtrl> SlotHavingPurchaseByAds;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnClickThis();
    int GetId() const { return _id; }

    static void RegisterTemplate();
};
