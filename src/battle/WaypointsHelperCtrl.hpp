#pragma once
// The stage's lane: the player's start point (left) and the enemy's end point (right), with the
// waypoints and trenches between them.
//
// So far only the two ends, which the orchestrator reads (the enemy base is placed by the end point).
// The waypoints and trenches, their layout and the index queries join it with the lane's own work.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

class WaypointsHelperCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> StartPoint;
    engine::Ref<engine::GameObject> EndPoint;
};
