#pragma once
// The trench object the stage places on a trench point: it shows its trench in a campaign mission and
// its roadblock in a boss mission, and neither in any other mission type. It decides when it is created
// (Awake), from the orchestrator's mission type; without an orchestrator both keep their template state.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

class TrenchItemCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> TrenchContainer;
    engine::Ref<engine::GameObject> RoadblockContainer;

    void Awake() override;
};
