#pragma once
// The challenges window (singleton "challenges_window", over another window; UIController::
// ShowChallengesWindow, reached from the main menu once 10 LOCATION_1 missions are won): the bosses of
// market list 223 with the fuel a fight costs. A tap on an open boss shows the boss panel
// (LobbyContainer) with that boss; the panel's fight button starts the boss mission
// (BossItemCtrl::OnClickFightButton). Every opening redraws the list and hides the panel.
//
// Back closes the window and opens the main menu; home also closes the missions window when it is open.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
}
class BossItemCtrl;
class DataListComponentCtrl;
class ResourceItemCtrl;

class ChallengesWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<ChallengesWindowCtrl> instance;

    const char* BossItem = "BossItem";
    engine::Ref<DataListComponentCtrl> BossesDataList;
    engine::Ref<engine::GameObject> LobbyContainer;
    engine::Ref<BossItemCtrl> LobbyContainerBossItem;
    engine::Ref<ResourceItemCtrl> MissionCostResourceItem;  // optional

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // Runs Refresh; nothing opens the window through it.
    void _SetOptions(const std::shared_ptr<CampaignLobbyWindowOptions>& options);
    void Close() override { ClosableWindowCtrl::Close(); }
    void OnClickHomeButton() override;
    void OnClickBackButton() override;

    void Refresh();
    void RenderBosses();
    void ShowLobbyContainer(int bossId);
    void HideLobbyContainer();

    static void RegisterTemplate();
};
