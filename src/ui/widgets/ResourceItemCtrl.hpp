#pragma once
// The small resource tiles: a resource, booster or crate icon with its count (ResourceItemCtrl, in
// reward lists and shop items), and the short-lived flying count (FlyingResourceItemCtrl, made by
// UIController::ShowFlyingResourceItem: the fuel a mission costs rising from the battle button).
//
// Both take the icon sprite (UIController::GetSpriteByName) by ItemIconName: a fixed name for the
// boosters, crates and the bomber, else the resource record's sprite name, else none.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

// The icon sprite's name of an item: the fixed table (106 "booster_production_icon", 107
// "booster_shield_icon", 108 "booster_attack_icon", 291 "crate_military_icon", 292
// "crate_legendary_icon", 535 "crate_booster_icon", 545 "item_thumb_bomber", 658
// "booster_reinforcement_icon"), else the `spriteName` of the item's resource record, else "".
std::string ItemIconName(int itemId);

struct ResourceItemOptions {
    int itemId = 0;
    int count = 0;
    bool isAvailable = true;
    bool glowNeeded = false;
};

class ResourceItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "ResourceItem";

    engine::Ref<engine::UIImage> Icon;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::GameObject> Glow;
    ResourceItemOptions data;

    // Hides the glow.
    void Awake() override;
    // The icon, the count in the resource's colour (coins, courage, rage, experience; white for any
    // other item), the glow exactly when glowNeeded.
    void SetData(const ResourceItemOptions& options);
    void HideCountText();

    // The colour of a count of this item: the resource colours of UIController for a resource record
    // of 148, 151, 152 or 155, opaque white otherwise.
    static engine::Color CountColor(int itemId);

    static void RegisterTemplate();
};

struct FlyingResourceItemOptions {
    int itemId = 0;
    int count = 0;
    engine::Color color{1, 1, 1, 1};
};

class FlyingResourceItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "FlyingResourceItem";
    // How long the item stays, in real time (it also flies over a paused game).
    static constexpr float kLifetime = 1.0f;

    engine::Ref<engine::UIImage> Icon;
    engine::Ref<engine::Text> CountText;
    FlyingResourceItemOptions data;

    // The icon, the count in the record's colour; the object is destroyed kLifetime seconds later.
    void SetData(const FlyingResourceItemOptions& options);

    static void RegisterTemplate();
};
