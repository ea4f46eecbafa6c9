/*
 * Shows one page of campaign missions and moves between pages. SetMissionIndex chooses the page
 * and leaves the result in `_missionIndex` and `location`; Refresh hands it to the nodes and
 * FocusOnMission scrolls to one of them. They run in that order, since the later two read what the
 * first has settled, including a start it had to clamp.
 */
#include "windows/MainMenuLocationItemCtrl.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "store/LocalStore.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/MainMenuMissionItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

using L = Data::LocationType;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

// Without a store a location counts as locked, so its offer shows instead of its missions.
bool Unlocked(int locationId) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->IsLocationUnlocked(locationId);
}

// The width of a rectangle: its laid-out size once layout has run, else what its template asked for.
float Width(const engine::RectTransform& rect) {
    return rect.rect().width > 0 ? rect.rect().width : rect.sizeDelta().x;
}

}  // namespace

void MainMenuLocationItemCtrl::SetMissionIndex(int missionIndex, L newLocation) {
    _missionIndex = missionIndex;
    _countsPerPage = static_cast<int>(Missions.size());
    const int backdrops = static_cast<int>(BGs.size());
    if (backdrops > 0) {
        // Adding the count keeps the index from going negative for a start far below 0: with five
        // backdrops, -19 gives -1, and (-1 + 5) % 5 = 4.
        const int shown = ((missionIndex / 10) % backdrops + backdrops) % backdrops;
        for (int i = 0; i < backdrops; ++i)
            Show(BGs[static_cast<std::size_t>(i)], i == shown);
    }
    // All three are hidden before one is chosen, because the page is reused and would otherwise
    // keep the last location's offer.
    Show(ColdwarPackItem, false);
    Show(IntensePackItem, false);
    Show(MissionsPanel, false);
    location = newLocation;

    if (newLocation == L::COLDWAR && !Unlocked(448)) {
        Show(ColdwarPackItem, true);
        return;
    }
    if (newLocation == L::INTENSE_WAR && !Unlocked(449)) {
        Show(IntensePackItem, true);
        return;
    }
    Show(MissionsPanel, true);
    const Items* items = Items::instance;
    const auto record = items ? items->GetLocationItemFromLocationType(newLocation) : nullptr;
    _startMission = record ? record->startMisison : 1;
    // Without a record there is no last mission; stepping back from it would never end.
    _endMission = record ? record->endMission : std::numeric_limits<int>::max();

    // A page with no nodes cannot step back; it stays where it was asked to be.
    if (_endMission < missionIndex && _countsPerPage > 0)
        SetMissionIndex(missionIndex - _countsPerPage, L::LOCATION_1);
    // A nested call does the whole job for the new start, and this call then goes on with its old
    // argument; the label below therefore reads `_missionIndex`. With ten nodes and a last mission
    // of 50, a start of 51 settles on 41 and the label on name 4.
    if (missionIndex <= 0) SetMissionIndex(1, L::LOCATION_1);

    if (engine::Text* label = LocationNameText.get())
        if (const MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get())
            UtilsUi::ChangeText(label, menu->GetLocationName(_missionIndex / 10));
}

void MainMenuLocationItemCtrl::Refresh() {
    for (int i = 0; i < _countsPerPage && i < static_cast<int>(Missions.size()); ++i)
        if (MainMenuMissionItemCtrl* node = Missions[static_cast<std::size_t>(i)].get())
            node->SetMission(_missionIndex + i, location);
}

void MainMenuLocationItemCtrl::OnClickNextButton() {
    SetMissionIndex(_missionIndex + _countsPerPage, L::LOCATION_1);
    Refresh();
    FocusOnMission(_missionIndex);
}

void MainMenuLocationItemCtrl::OnClickPreviousButton() {
    SetMissionIndex(_missionIndex - _countsPerPage, L::LOCATION_1);
    Refresh();
    FocusOnMission(_missionIndex);
}

MainMenuMissionItemCtrl* MainMenuLocationItemCtrl::NodeOf(int mission) const {
    const int i = mission - _missionIndex;
    if (i < 0 || i >= _countsPerPage || i >= static_cast<int>(Missions.size())) return nullptr;
    return Missions[static_cast<std::size_t>(i)].get();
}

void MainMenuLocationItemCtrl::FocusOnMission(int mission) {
    engine::ScrollRect* scroll = MapScroll.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (content == nullptr) return;
    if (view == nullptr) view = engine::RectTransform::Of(scroll->gameObject());
    if (view == nullptr) return;
    const float viewWidth = Width(*view);
    const float mapWidth = Width(*content);
    float left = 0;
    if (const MainMenuMissionItemCtrl* node = NodeOf(mission); node && node->rectTransform)
        left = node->rectTransform->anchoredPosition().x - viewWidth / 2;
    // With a view 1200 wide and a map 3000 wide, a node at 1500 gives left 900, and one at 2900
    // gives 2300, held to 1800. The inner max keeps the upper bound at 0 for a map narrower than
    // the view.
    left = std::clamp(left, 0.0f, std::max(0.0f, mapWidth - viewWidth));
    // Stopping first keeps leftover scroll speed from carrying the view away from the node.
    scroll->StopMovement();
    scroll->SetContentAnchoredPosition({-left, content->anchoredPosition().y});
}

float MainMenuLocationItemCtrl::ScrollOffset() const {
    const engine::ScrollRect* scroll = MapScroll.get();
    const engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? -content->anchoredPosition().x : 0;
}
