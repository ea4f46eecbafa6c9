#pragma once
// The local-network lobby ("LOCAL MULTIPLAYER", back and home buttons); `instance` set at every opening.
//
// Two pages, exactly one shown once the window is set up:
// - looking (first): the hosts the discovery found, one at a time ("FOUND n PLAYERS" and the selected
//   host's name, or "(LOOKING FOR PLAYERS)"), left and right to step through them (wrapping), HOST and
//   JOIN;
// - lobby (after host or join): both players' plates and, on the host only, START.
// Opening makes a fresh local helper, clears both plates and starts the discovery looking. Host makes
// this device the host; join joins the selected host (nothing without one). Start sends "startGame" and
// starts the versus battle, or says "No players connected!" for 3 seconds while no opponent is there.
// Back from the lobby page ends the local game and shows the looking page; back from the looking page
// closes the window and opens the versus window. Home ends the local game and opens the main menu.
// Closing destroys the discovery.

#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "multiplayer/ServerDiscovery.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UserComponentCtrl;

class LocalGameWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<LocalGameWindowCtrl> instance;

    // Declared for joined-player rows; no behaviour.
    std::string JoinedUserComponent;
    engine::Ref<engine::GameObject> JoinedUsersContainer;
    engine::Ref<engine::GameObject> LookingClientsContainer;
    engine::Ref<engine::GameObject> JoinLobbyContainer;
    engine::Ref<engine::Text> PlayerNameText;
    engine::Ref<engine::Text> FoundedPlayersCountText;
    engine::Ref<engine::GameObject> JoinLobbyActionButton;
    engine::Ref<engine::Text> JoinLobbyActionButtonText;
    engine::Ref<ServerDiscovery> Discovery;
    engine::Ref<UserComponentCtrl> UserComponent;
    engine::Ref<UserComponentCtrl> OpponentComponent;
    int _selectedConnectionIndex = 0;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Close() override;
    void OnClickHostButton();
    void OnClickJoinButton();
    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickJoinLobbyActionButton();
    void OnClickHomeButton() override;
    void OnClickBackButton() override;
    // The plates from the versus controller's players.
    void Refresh();
    // The discovery's list changed: the host selected before stays selected where it still is, else the
    // first; then the labels.
    void UpdateConnectionInfos(const std::vector<ServerDiscovery::ConnectionInfo>& list);
    void ActivateLookingClientsPage(bool isTrue);
    void ActivateJoinLobbyPage(bool isTrue);
    void _ClearAllJoinedPlayerComponents();
    void RefreshUI();
    // The discovery's list; empty when there is none.
    const std::vector<ServerDiscovery::ConnectionInfo>& Hosts() const;
    bool IsLobbyPageShown() const;

    static void RegisterTemplate();
};
