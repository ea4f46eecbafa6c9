#pragma once
// The main menu's map page: one page of the campaign map, `_countsPerPage` mission nodes (ten in the
// menu's template) over one of the page backdrops, inside a scroll view that the wheel and a drag move
// sideways.
//
// SetMissionIndex(first, location):
// 1. The page starts at mission `first`; backdrop i of BGs is shown exactly when i = (first / 10) mod
//    the number of backdrops.
// 2. COLDWAR while location 448 is locked, or INTENSE_WAR while 449 is: the location's pack offer
//    (shop item 547 or 548) replaces the nodes, and nothing more happens.
// 3. Otherwise the nodes show, and the location record's first and last missions are kept. A page
//    that starts past the last mission steps back one page, and a page that starts at 0 or below
//    becomes the first page; both switch the page to LOCATION_1. A location without a record has no
//    last mission to step back from (so the clamps always end).
// 4. The page's name label shows the menu's name for page `_missionIndex / 10`.
// Refresh gives node i the mission `_missionIndex + i`. Paging moves by one page within LOCATION_1,
// with the same clamps (forward from the last page keeps it, back from the first keeps it).
//
// Focus: FocusOnMission scrolls the view so the node of that mission stands in the middle of it (as far
// as the map reaches); a mission not on the page brings the page's left end into view.

#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class MainMenuMissionItemCtrl;

class MainMenuLocationItemCtrl : public UIBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> BGs;
    std::vector<engine::Ref<MainMenuMissionItemCtrl>> Missions;
    engine::Ref<engine::GameObject> MissionsPanel;    // optional
    engine::Ref<engine::GameObject> ColdwarPackItem;  // optional
    engine::Ref<engine::GameObject> IntensePackItem;  // optional
    engine::Ref<engine::Text> LocationNameText;       // optional
    // The scroll view the page lies in and the page's moving content (optional).
    engine::Ref<engine::ScrollRect> MapScroll;

    int _countsPerPage = 0;
    Data::LocationType location = Data::LocationType::LOCATION_1;
    int _missionIndex = 1;
    int _startMission = 0;
    int _endMission = 0;

    void SetMissionIndex(int missionIndex, Data::LocationType location);
    void Refresh();
    void OnClickNextButton();
    void OnClickPreviousButton();
    int GetLocationIndex() const { return _missionIndex / 10; }

    // The node showing `mission`, or null.
    MainMenuMissionItemCtrl* NodeOf(int mission) const;
    void FocusOnMission(int mission);
    // The view's left edge in map units (0 = the map's left end).
    float ScrollOffset() const;
};
