#pragma once
// One mission node of the main menu's map page. Its background takes IdleColor while the node's
// location has not won the mission and FinishedColor once it has; its content is a copy of the menu's
// details-panel template (MainMenuWindowCtrl::MissionDetailsPanel), made under the node on the first
// SetMission and reused. Without the menu, or without that template, SetMission only keeps the
// location.

#include "common/DataTypes.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class UIImage;
}
class MissionDetailsPanelCtrl;

class MainMenuMissionItemCtrl : public UIBehaviour {
public:
    engine::Ref<engine::UIImage> BG;
    engine::Color IdleColor{1, 1, 1, 1};
    engine::Color FinishedColor{1, 1, 1, 1};
    Data::LocationType _location = Data::LocationType::LOCATION_1;
    engine::Ref<MissionDetailsPanelCtrl> _missionDetailsPanel;

    void SetMission(int mission, Data::LocationType location);
};
