#pragma once
// The buy road of a shop offer, and its confirmation window (template "PurchaseItemWindow").
//
// IAPController::Buy hands the offer to UIController::ShowPurchaseItemWindow, which opens the
// confirmation when the price can be paid and otherwise shows the shortage (a message, or the shop
// sets that sell the missing resource when the internal purchase window is open). Nothing is charged in
// real money on the desktop: every price is in the game's own currencies, and the confirmation says so.
//
// FinishBuy (the confirmation's buy button): in the main scene only, pays the price through the
// orchestrator's UseCost (its refusal message is the only outcome of a shortfall), counts the quest goal
// CASH_TO_BOOSTER for items 660, 662 and 663 paid in cash, sends the offer's analytics event, hands the
// rewards and gifts to the collect-rewards window, opens the crate window for a linked crate (291, 292
// or 535: the crate entry itself, wherever it stands among the links), grants every linked unlock in
// the fixed order (306, 307, 311, 310, 345, 402, 347, 406, 407, 545), and clears the open shop's
// reward-by-ads offer.

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class ResourceItemCtrl;
struct PurchaseItemWindowOptions;

// The foot of a purchase window: the note that nothing is charged in real money (its top `noteTop`
// below the content's top), the price tile and the buy button beside it.
struct PurchaseFooter {
    ResourceItemCtrl* cost = nullptr;
    engine::ButtonParts buy;
};
PurchaseFooter BuildPurchaseFooter(engine::GameObject& content, float noteTop);

struct IAPController {
    static void Buy(int shopItemId);
    static void FinishBuy(int shopItemId);
    // The crate a crate offer's confirmation lists (283 -> 292, 293 -> 291, 534 -> 535), or -1.
    static int CrateOfShopItem(int shopItemId);
};

class PurchaseItemWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<PurchaseItemWindowCtrl> instance;

    engine::Ref<engine::UIImage> Image;
    engine::Ref<ResourceItemCtrl> CostResourceItem;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::GameObject> RewardsPanel;
    std::shared_ptr<PurchaseItemWindowOptions> _options;

    void Awake() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickBuyButton();
    void OnClickCloseButton();
    // The base close; resumes the battle when this window paused it and no shop window opened during
    // the battle is still open.
    void Close() override;

    static void RegisterTemplate();

private:
    bool pausedBattle_ = false;
};
