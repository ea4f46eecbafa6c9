#pragma once
// A booster button placed in the overlay's template (the overlay's BoosterPackItemButtons), for one
// pack `id`: a tap opens the booster purchase window; once a pack of that kind is bought there, the
// orchestrator uses one in the battle (DropBoosterPacks) and the button glows and counts down the pack's
// time as "mm:ss" in game time (a paused battle holds the count). The seconds are rounded, so 59.7 s left
// reads "00:60" and 61 s "01:01"; the text keeps its last value after the count ends.
//
// Init (at every mission load) stops a count left from the last battle: the pack's effect ended with it.
// Template parts other than the button's own rectangle may be absent.
//
// Main thread only.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
namespace Data {
class BoosterPackItemData;
}

class BoosterPackItemButtonCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "BoosterPackItemButton";

    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::GameObject> DisableOverlay;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::UIImage> Icon;

    // The booster pack's item id.
    int id = 0;
    bool isLocked = false;
    std::shared_ptr<Data::BoosterPackItemData> _boosterPackItemData;
    bool _startedUsingBoosterPack = false;
    float _remainingTime = 0;

    void Init();
    void OnClickThis();
    void StartUsingBoosterPack();
    void StopUsingBoosterPack();
    void RefreshText();
    void SetLocked(bool isTrue);
    void Update() override;

    // "mm:ss" of a time left in seconds, each part rounded to a whole number and written with at least
    // two digits.
    static std::string FormatRemaining(float seconds);

    // The "BoosterPackItemButton" template: a square button with the pack's icon, its glow, the
    // countdown and the lock.
    static void RegisterTemplate();
};
