#pragma once
// One shop offer's tile (templates "ShopItem", "ShopItemCrate", "ShopItemDeal", "ShopItemWide", named
// by an offer's prefabName): its name, centre text, picture, price with the icon of the currency it
// costs, a best-deal badge, an offer panel for a discount, and for a deal the countdown of its offer
// time. The tile is tinted by the offer's kind: crates (items of shop set 287), booster packs (set 664),
// then by the first reward (coins, fuel, cash); anything else stays white.
//
// A deal's countdown runs from the wall-clock mark "timer_" + the offer's id (MarkedTimer, written the
// first time the deal is shown). Unless the tile sits in a deal pop-up, a one-shot real-time timer
// for the remaining seconds redraws the shop set above the tile once the deal's time is over, while the
// full shop is open, so the next deal shows. A tap starts the buy road (IAPController::Buy) and closes
// an open deal pop-up.

#include <memory>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/UIBehaviour.hpp"

namespace Data {
class ShopItemData;
}
namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class CountDownTimerCtrl;

class ShopItemCtrl : public UIBehaviour {
public:
    engine::Ref<engine::UIImage> BG;
    engine::Ref<engine::UIImage> Glow;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Text> CenterText;
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::UIImage> ResourceIcon;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> BestDealComponent;
    engine::Ref<CountDownTimerCtrl> CountDownTimer;
    engine::Ref<engine::GameObject> OfferPanel;

    engine::Color CoinColor{1.0f, 0.80f, 0.25f, 1}, CoinColorGlow{1.0f, 0.90f, 0.45f, 1};
    engine::Color CashColor{0.35f, 0.75f, 0.40f, 1}, CashColorGlow{0.55f, 0.95f, 0.55f, 1};
    engine::Color CrateColor{0.70f, 0.50f, 0.30f, 1}, CrateColorGlow{0.95f, 0.75f, 0.45f, 1};
    engine::Color FuelColor{0.85f, 0.35f, 0.30f, 1}, FuelColorGlow{1.0f, 0.55f, 0.45f, 1};
    engine::Color BoosterColor{0.45f, 0.50f, 0.90f, 1}, BoosterColorGlow{0.65f, 0.70f, 1.0f, 1};

    std::shared_ptr<Data::ShopItemData> shopItemData;
    // The pending deal-refresh timer.
    engine::TimerHandle temp;

    // Shows the offer with item id data->id; an unknown id leaves the tile as it is.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    // The first key of the offer's rewards; -1 without an offer or rewards.
    int GetRewardType() const;
    bool IsCrateItem() const;
    bool IsBoosterItem() const;
    // The deal's countdown, and the refresh of the shop set when its time is over.
    void RefreshTimer();
    // The tile's button.
    void OnClickThis();

    void OnDestroy() override;

    // Registers the four tile templates.
    static void RegisterTemplates();
    // The size of a tile made from that template (the plain tile's for an unknown name).
    static engine::Vector2 TileSize(std::string_view templateName);
};
