/*
 * Drives the local-network lobby. It keeps no page flag of its own, because the visible container
 * is the state. The discovery component supplies the host list and the versus controller supplies
 * the players; the handlers here carry data between those two and the labels. Host and join switch
 * the page, give the discovery its role and then ask the controller for a local game, and back
 * undoes this inside the same window. The discovery and the controller are tested before use, so
 * the pages still switch when either is absent.
 */
#include "windows/LocalGameWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/UserComponentCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

MultiplayerController* Controller() {
    return MultiplayerController::instance.get();
}

// The list lives for the whole program, so Hosts can return a reference to it when there is no
// discovery or no list yet; a local vector would leave that reference dangling.
const std::vector<ServerDiscovery::ConnectionInfo>& NoHosts() {
    static const std::vector<ServerDiscovery::ConnectionInfo> none;
    return none;
}

}  // namespace

// Clears the shared reference only while it still names this window. A newer window may have taken
// it over in SetOptions, and that one must stay reachable.
void LocalGameWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
    ClosableWindowCtrl::OnDestroy();
}

// Resets whatever an earlier lobby may have left: the selection goes back to 0 and the plates are
// emptied. RefreshUI comes last because it reads the selection and the host list.
void LocalGameWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(options));
    if (MultiplayerController* controller = Controller()) controller->InitLocalMultiplayer();
    ActivateLookingClientsPage(false);
    ActivateJoinLobbyPage(false);
    _selectedConnectionIndex = 0;
    _ClearAllJoinedPlayerComponents();
    ActivateLookingClientsPage(true);
    ActivateJoinLobbyPage(false);
    // The looking page looks: without it no host would ever be listed.
    if (ServerDiscovery* discovery = Discovery.get()) discovery->SetAsClient();
    RefreshUI();
}

// Stops the search before destroying the component, then empties the reference so that Hosts falls
// back to the empty list and a second call skips the block.
void LocalGameWindowCtrl::Close() {
    if (ServerDiscovery* discovery = Discovery.get()) {
        discovery->StopClient();
        engine::Destroy(discovery);
    }
    Discovery.reset();
    ClosableWindowCtrl::Close();
}

// Returns a view of the discovery's own list, not a copy. It is good only until
// UpdateConnectionInfos assigns a new list or Close destroys the component, so a caller that goes
// on to change either must copy what it needs first.
const std::vector<ServerDiscovery::ConnectionInfo>& LocalGameWindowCtrl::Hosts() const {
    const ServerDiscovery* discovery = Discovery.get();
    return discovery && discovery->connectionList ? *discovery->connectionList : NoHosts();
}

bool LocalGameWindowCtrl::IsLobbyPageShown() const {
    return WindowParts::Shown(JoinLobbyContainer);
}

void LocalGameWindowCtrl::ActivateLookingClientsPage(bool isTrue) {
    WindowParts::SetShown(LookingClientsContainer, isTrue);
}

void LocalGameWindowCtrl::ActivateJoinLobbyPage(bool isTrue) {
    WindowParts::SetShown(JoinLobbyContainer, isTrue);
}

void LocalGameWindowCtrl::_ClearAllJoinedPlayerComponents() {
    if (UserComponentCtrl* plate = UserComponent.get()) plate->SetUser(std::nullopt);
    if (UserComponentCtrl* plate = OpponentComponent.get()) plate->SetUser(std::nullopt);
}

void LocalGameWindowCtrl::RefreshUI() {
    const auto& hosts = Hosts();
    const int n = static_cast<int>(hosts.size());
    UtilsUi::ChangeText(FoundedPlayersCountText.get(), "FOUND " + std::to_string(n) + " PLAYERS");
    if (n == 0) {
        UtilsUi::ChangeText(PlayerNameText.get(), "(LOOKING FOR PLAYERS)");
        return;
    }
    // The list may have shrunk since the selection was made: index 4 with two hosts left becomes
    // 1. The return for n = 0 must stay ahead of this line, because std::clamp is undefined when
    // the upper bound, here -1, lies below the lower one.
    _selectedConnectionIndex = std::clamp(_selectedConnectionIndex, 0, n - 1);
    UtilsUi::ChangeText(PlayerNameText.get(), hosts[static_cast<std::size_t>(_selectedConnectionIndex)].name);
}

void LocalGameWindowCtrl::OnClickRightButton() {
    const int n = static_cast<int>(Hosts().size());
    // With three hosts, 2 steps to (2 + 1) % 3 = 0. The test keeps an empty list away from a
    // modulo by zero.
    if (n > 0) _selectedConnectionIndex = (_selectedConnectionIndex + 1) % n;
    RefreshUI();
}

void LocalGameWindowCtrl::OnClickLeftButton() {
    const int n = static_cast<int>(Hosts().size());
    // Adding n keeps the operand from going negative, since % keeps the sign in C++: with three
    // hosts, 0 steps to (0 - 1 + 3) % 3 = 2, where -1 % 3 would give -1.
    if (n > 0) _selectedConnectionIndex = (_selectedConnectionIndex - 1 + n) % n;
    RefreshUI();
}

void LocalGameWindowCtrl::UpdateConnectionInfos(const std::vector<ServerDiscovery::ConnectionInfo>& list) {
    const auto& before = Hosts();
    // The selected address is copied before the assignment below, which replaces the list that
    // `before` refers to. It stays empty when no host was selected, and then no entry matches.
    std::string selected;
    if (_selectedConnectionIndex >= 0 && _selectedConnectionIndex < static_cast<int>(before.size()))
        selected = before[static_cast<std::size_t>(_selectedConnectionIndex)].ipAddress;
    if (ServerDiscovery* discovery = Discovery.get()) discovery->connectionList = list;
    _selectedConnectionIndex = 0;
    // Follows the host by address as its position changes: B at 1 in {A, B} is found at 2 in {C,
    // A, B}. If it has gone the index stays 0; if an address occurs twice the last entry wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!selected.empty() && list[i].ipAddress == selected)
            _selectedConnectionIndex = static_cast<int>(i);
    RefreshUI();
}

// The action button is shown here and hidden when joining, because OnClickJoinLobbyActionButton
// acts only for a host. The page has already switched when a missing controller ends the method.
void LocalGameWindowCtrl::OnClickHostButton() {
    ActivateLookingClientsPage(false);
    ActivateJoinLobbyPage(true);
    UtilsUi::ChangeText(JoinLobbyActionButtonText.get(), "Start");
    WindowParts::SetShown(JoinLobbyActionButton, true);
    if (ServerDiscovery* discovery = Discovery.get()) discovery->SetAsServer();
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    controller->CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, true);
    controller->UpdateUsers();
}

void LocalGameWindowCtrl::OnClickJoinButton() {
    const auto& hosts = Hosts();
    if (hosts.empty()) return;
    // Taken by value, so the address, port and name survive StopClient below, whatever it does to
    // the list. The clamp keeps a stale selection inside the list, which is known not to be empty
    // here.
    const ServerDiscovery::ConnectionInfo host = hosts[static_cast<std::size_t>(
        std::clamp(_selectedConnectionIndex, 0, static_cast<int>(hosts.size()) - 1))];
    ActivateLookingClientsPage(false);
    ActivateJoinLobbyPage(true);
    WindowParts::SetShown(JoinLobbyActionButton, false);
    if (ServerDiscovery* discovery = Discovery.get()) discovery->StopClient();
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    // The host's details are in the controller before CreateQuickGame is called, and the opponent
    // counts as connected from this moment.
    controller->localMultiplayerConnectedIP = host.ipAddress;
    controller->localMultiplayerConnectedPort = host.port;
    controller->localMultiplayerOpponentName = host.name;
    controller->opponentConnected = true;
    controller->CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, false);
    controller->UpdateUsers();
}

// Both plates are emptied first, so a player who is no longer set in the controller does not stay
// on show.
void LocalGameWindowCtrl::Refresh() {
    _ClearAllJoinedPlayerComponents();
    const MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    if (UserComponentCtrl* plate = UserComponent.get(); plate && controller->player)
        plate->SetUser(controller->player);
    if (UserComponentCtrl* plate = OpponentComponent.get(); plate && controller->opponent)
        plate->SetUser(controller->opponent);
}

void LocalGameWindowCtrl::OnClickJoinLobbyActionButton() {
    MultiplayerController* controller = Controller();
    if (controller == nullptr || !controller->isHost) return;
    if (!controller->opponentConnected) {
        if (UIController* ui = UIController::Current()) ui->ShowMessageWindow("No players connected!", 3);
        return;
    }
    controller->EmitEvent("startGame", JsonValue::NewObject(), true);
    controller->StartGame();
}

// The visible page decides the meaning of back. From the lobby page the game is dropped first,
// then the discovery goes back to searching so that the looking page can list hosts again.
void LocalGameWindowCtrl::OnClickBackButton() {
    if (IsLobbyPageShown()) {
        ActivateJoinLobbyPage(false);
        ActivateLookingClientsPage(true);
        if (MultiplayerController* controller = Controller()) controller->DestroyQuickGame();
        if (ServerDiscovery* discovery = Discovery.get()) discovery->SetAsClient();
        RefreshUI();
        return;
    }
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMultiplayerWindow();
}

void LocalGameWindowCtrl::OnClickHomeButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
    if (MultiplayerController* controller = Controller()) controller->DestroyQuickGame();
}

// Builds both pages under the frame's content and wires the components last, when the objects they
// refer to exist.
void LocalGameWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::LocalGameWindow, [](engine::GameObject& root) {
        using UI = SettingsGroupUi;
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame =
            engine::UIBuilders::WindowFrame(root, "LOCAL MULTIPLAYER", {1400, 860});
        engine::GameObject& content = frame.content->gameObject();

        // The looking page.
        engine::GameObject& looking = engine::CreateUIObject("LookingClientsContainer", &content);
        engine::RectTransform::Ensure(looking).StretchToParent();
        engine::Text& count = UI::Label(looking, "FoundedPlayersCountText", "FOUND 0 PLAYERS", {0.5f, 1},
                                        {0, -70}, {1200, 60}, sizes.body, c.textMuted);
        engine::GameObject& selector = engine::CreateUIObject("Selector", &looking);
        UI::Place(selector, {0.5f, 0.5f}, {0, 60}, {1200, 180});
        auto& selectorBack = selector.AddComponent<engine::UIImage>();
        selectorBack.SetSprite(engine::Theme::panelSprite());
        selectorBack.SetType(engine::UIImage::Type::Sliced);
        selectorBack.SetColor(c.rowOdd);
        engine::Text& name =
            UI::Label(selector, "PlayerNameText", "(LOOKING FOR PLAYERS)", {0.5f, 0.5f}, {0, 0}, {800, 120},
                      sizes.title, c.text, engine::TextAnchor::MiddleCenter, true);
        engine::ButtonParts left = UI::Button(selector, "LeftButton", "<", {0, 0.5f}, {90, 0}, {130, 130},
                                              engine::ButtonStyle::Secondary);
        engine::ButtonParts right = UI::Button(selector, "RightButton", ">", {1, 0.5f}, {-90, 0}, {130, 130},
                                               engine::ButtonStyle::Secondary);
        engine::ButtonParts host = UI::Button(looking, "HostButton", "HOST", {0.5f, 0}, {-220, 110},
                                              {380, 110}, engine::ButtonStyle::Primary);
        engine::ButtonParts join = UI::Button(looking, "JoinButton", "JOIN", {0.5f, 0}, {220, 110},
                                              {380, 110}, engine::ButtonStyle::Success);

        // The lobby page.
        engine::GameObject& lobby = engine::CreateUIObject("JoinLobbyContainer", &content);
        engine::RectTransform::Ensure(lobby).StretchToParent();
        UserComponentCtrl* plates[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* plate = engine::Instantiate(UserComponentCtrl::kTemplate, &lobby, true);
            // A plate that cannot be made leaves its slot null, so the window gets an empty
            // reference, which the plate code tests for. The first plate, at -330, is this
            // player's and the second, at 330, the opponent's.
            if (plate == nullptr) continue;
            plate->SetName(i == 0 ? "UserComponent" : "OpponentComponent");
            UI::Place(*plate, {0.5f, 0.5f}, {i == 0 ? -330.0f : 330.0f, 70}, {420, 420});
            plates[i] = plate->GetComponent<UserComponentCtrl>();
        }
        UI::Label(lobby, "Versus", "VS", {0.5f, 0.5f}, {0, 70}, {160, 120}, 72, c.danger,
                  engine::TextAnchor::MiddleCenter, true);
        engine::ButtonParts start = UI::Button(lobby, "JoinLobbyActionButton", "Start", {0.5f, 0}, {0, 90},
                                               {440, 110}, engine::ButtonStyle::Success);
        engine::GameObject& joined = engine::CreateUIObject("JoinedUsersContainer", &lobby);
        UI::Place(joined, {0.5f, 0}, {0, 0}, {10, 10});

        auto& discovery = root.AddComponent<ServerDiscovery>();
        auto& window = root.AddComponent<LocalGameWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.JoinedUserComponent = "JoinedUserComponent";
        window.JoinedUsersContainer = &joined;
        window.LookingClientsContainer = &looking;
        window.JoinLobbyContainer = &lobby;
        window.PlayerNameText = &name;
        window.FoundedPlayersCountText = &count;
        window.JoinLobbyActionButton = start.root;
        window.JoinLobbyActionButtonText = start.label;
        window.Discovery = &discovery;
        window.UserComponent = plates[0];
        window.OpponentComponent = plates[1];
        UI::OnTap(left, UI::Call(window, &LocalGameWindowCtrl::OnClickLeftButton));
        UI::OnTap(right, UI::Call(window, &LocalGameWindowCtrl::OnClickRightButton));
        UI::OnTap(host, UI::Call(window, &LocalGameWindowCtrl::OnClickHostButton));
        UI::OnTap(join, UI::Call(window, &LocalGameWindowCtrl::OnClickJoinButton));
        UI::OnTap(start, UI::Call(window, &LocalGameWindowCtrl::OnClickJoinLobbyActionButton));
        // The frame's close button acts as back, so on the lobby page it returns to the looking
        // page and leaves the window open.
        WindowParts::Bind(frame.closeButton, window, &LocalGameWindowCtrl::OnClickBackButton);
    });
}
