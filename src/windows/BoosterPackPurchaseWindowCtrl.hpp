#pragma once
// The purchase of one booster pack (template "BoosterPackPurchaseWindow"), opened by
// UIController::ShowBoosterPackPurchaseWindow with the pack's id and a success callback: the pack's
// picture, name and description, how many the player owns, and its price. Buy pays the pack's price
// (SceneController::UseCost; its message tells a shortage) and adds one pack to the stock; a pack with no
// price of its own sends the player to the shop sets that sell booster packs.
//
// Success: whenever a pack of this kind reaches the stock while the window is open (bought here, or
// through those shop sets), the window calls OnSuccess once and closes. A window closed without a purchase
// calls nothing. During a running battle the window pauses it, and resumes it when it closes.
//
// Main thread only.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
class ResourceItemCtrl;
struct BoosterPackPurchaseWindowOptions;

class BoosterPackPurchaseWindowCtrl : public ClosableWindowCtrl {
public:
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> CountText;
    engine::Ref<ResourceItemCtrl> CostResourceItem;
    std::shared_ptr<BoosterPackPurchaseWindowOptions> _options;

    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickBuyButton();
    void Close() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void OnBoosterAdded(int itemId);
    void Listen(bool on);
    bool succeeded_ = false;
    bool pausedBattle_ = false;
};
