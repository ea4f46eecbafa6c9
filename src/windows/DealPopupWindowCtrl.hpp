#pragma once
// The deal popup (UIController::ShowDealPopupWindow): one shop item, a deal, in a frame of its own.
// The item is made from the shop-item template that the deal's record names (prefabName, through
// UIController::GetShopItemPrefabByName), placed first under Container at its centre and fed with the
// deal's id; buying and the deal's timer are the shop item's own.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
}

class DealPopupWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<DealPopupWindowCtrl> instance;

    engine::Ref<engine::GameObject> Container;
    int _dealId = 0;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<ClosableWindowOptions>& options);
    void OnClickCloseButton() { Close(); }

    static void RegisterTemplate();
};
