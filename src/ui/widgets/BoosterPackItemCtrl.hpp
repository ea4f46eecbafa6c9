#pragma once
// A booster-pack tile: the pack's icon with the player's count, or its countdown while the pack is in
// force in the battle; a glow in the pack's colour while there are packs to use, a plus button when
// there are none, a lock while the pack is not unlocked yet. Gift tiles hold one (GiftItemCtrl).
//
// In battle a tap on a locked tile says from which mission the pack unlocks (message log); a tap on a
// tile whose pack is in force, or with no battle overlay, or after the war ended, does nothing.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace Data {
class BoosterPackItemData;
}
namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class CountDownTimerCtrl;

struct BoosterPackItemOptions {
    int itemId = 0;
    int count = 0;
    // -1: no timer running.
    int timer = -1;
    bool isLocked = false;
};

class BoosterPackItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "BoosterPackItem";

    engine::Ref<engine::UIImage> BG;
    engine::Ref<engine::UIImage> Icon;
    engine::Ref<engine::UIImage> Glow;
    engine::Ref<engine::GameObject> CountPanel;
    engine::Ref<engine::Text> CountText;
    engine::Ref<CountDownTimerCtrl> Timer;
    engine::Ref<engine::GameObject> PlusButton;
    engine::Ref<engine::GameObject> LockImage;
    engine::Color boosterAttackColor{1, 1, 1, 1};
    engine::Color boosterProductionColor{1, 1, 1, 1};
    engine::Color boosterShieldColor{1, 1, 1, 1};
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color usingColor{1, 1, 1, 1};

    // Stores the record and, for a pack of the catalogue, draws the tile: the icon, the count panel
    // or (while the pack is in force) the timer, the background in usingColor while in force, then
    // Refresh.
    void SetData(const BoosterPackItemOptions& data);
    // The count, the glow (shown while not locked with packs left, in the pack's colour), the count
    // panel (while no timer runs and not locked), the plus button (no packs) and the lock.
    void Refresh();
    // While the pack is in force with a level duration of at least one whole second: the countdown
    // restarts with that many seconds (no total).
    void StartTimer();
    // The pack's id, -1 before any data.
    int GetItemId() const { return _data ? _data->itemId : -1; }
    // The tile's press action in the battle overlay.
    void OnClickThis();

    const BoosterPackItemOptions* data() const { return _data.get(); }

    // Whether the running battle has the pack in force (its booster flag); false for other ids and
    // without a battle.
    static bool IsUsingBoosterPack(int itemId);

    static void RegisterTemplate();

private:
    std::shared_ptr<BoosterPackItemOptions> _data;
    std::shared_ptr<Data::BoosterPackItemData> _itemData;
};
