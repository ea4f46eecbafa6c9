#pragma once
// Reward tiles. RewardItemCtrl: a resource's icon and count, doubled once the reward was used, with a
// multiplier badge ("x" and the multiplier) while it was not. GiftItemCtrl: a gift of a booster pack
// shown as a booster tile (BoosterPackItemCtrl) at 0.7 of its size; other gifts show nothing.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

struct RewardItemOptions {
    int itemId = 0;
    int count = 0;
    int rewardMultiplyer = 0;
    bool rewardUsed = false;
};

class RewardItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "RewardItem";

    engine::Ref<engine::UIImage> Image;
    engine::Ref<engine::UIImage> Icon;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::Text> MultiplyerText;
    engine::Ref<engine::GameObject> MultiplyerPanel;
    engine::Color coinColor{1, 1, 1, 1};
    engine::Color moneyColor{1, 1, 1, 1};
    engine::Color ragePointsColor{1, 1, 1, 1};
    engine::Color xpColor{1, 1, 1, 1};
    std::function<void()> OnClickCallback;

    // Nothing for an item without a resource record.
    void SetData(const RewardItemOptions& data);
    void OnClickThis();

    static void RegisterTemplate();
};

struct GiftItemOptions {
    int itemId = 0;
    int count = 0;
};

class GiftItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "GiftItem";
    // The booster tile's scale inside a gift.
    static constexpr float kBoosterScale = 0.7f;

    // For the booster packs 106, 107, 108 and 658: a booster tile under the gift with the gift's id
    // and count (no timer, not locked). Any other id shows nothing.
    void SetData(const GiftItemOptions& data);

    static void RegisterTemplate();
};
