#pragma once
// One flying reward icon of the collect-rewards window (and of the crate window): it waits a moment,
// then flies to the shared panel that holds its resource (coins to the coin panel, fuel to the fuel
// panel, cash to the cash panel, everything else to the back button), speeding up as it goes, and is
// destroyed on arrival. Its flight runs on game time.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

class CollectItemCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "CollectItem";
    // Speed on creation (world units a second) and its growth (units a second squared).
    static constexpr float kStartSpeed = 10;
    static constexpr float kAcceleration = 1000;

    engine::Ref<engine::UIImage> Image;
    int itemId = 0;
    // Where the icon flies; unset until chosen.
    engine::Ref<engine::GameObject> target;
    float speed = kStartSpeed;

    // The sprite name of an item's icon ("coin_icon" for 148 ...); empty for an item without one.
    static std::string IconName(int itemId);

    // Stores the id, shows its icon and starts the flight.
    void SetData(int id);
    void Update() override;

    static void RegisterTemplate();

private:
    engine::Routine _GoToTarget();
};
