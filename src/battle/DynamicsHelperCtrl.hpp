#pragma once
// The moving objects of a backdrop (day time, weather, birds): battle start and unload hooks, which do
// nothing until the backdrop's own work fills them in.

#include "engine/core/Component.hpp"

class DynamicsHelperCtrl : public engine::Component {
public:
    virtual void OnMissionLoaded() {}
    virtual void OnMissionUnloaded() {}
};
