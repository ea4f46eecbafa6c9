/*
 * Colours one mission node by the wins of its location and passes its mission on to a details
 * panel kept beneath it.
 */
#include "windows/MainMenuMissionItemCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionDetailsPanelCtrl.hpp"

void MainMenuMissionItemCtrl::SetMission(int mission, Data::LocationType location) {
    _location = location;
    const MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get();
    if (menu == nullptr || menu->MissionDetailsPanel.empty()) return;
    const LocalStore* store = LocalStore::instance;
    const int wins = store ? store->GetWins(location) : 0;
    // Wins are compared with the mission number itself, so with 12 wins mission 12 takes
    // FinishedColor and mission 13 IdleColor. Without a store the count is 0.
    if (engine::UIImage* bg = BG.get()) bg->SetColor(wins < mission ? IdleColor : FinishedColor);
    if (!_missionDetailsPanel) {
        engine::GameObject* made = engine::Instantiate(menu->MissionDetailsPanel, &gameObject(), true);
        MissionDetailsPanelCtrl* panel = made ? made->GetComponent<MissionDetailsPanelCtrl>() : nullptr;
        if (panel == nullptr) return;
        panel->Recenter();
        _missionDetailsPanel = panel;
    }
    _missionDetailsPanel->SetMission(mission);
}
