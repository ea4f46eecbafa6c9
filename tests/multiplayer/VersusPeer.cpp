// One copy of the game for the two-process versus test: the whole game, headless and undrawn, in a
// development build, hosting or joining a local game on 127.0.0.1 through its windows, as a player would
// press them, over the real transport and discovery (beacons to 127.255.255.255). It writes one line per
// step to standard output, and exits 0 when its part is done (1 on a time-out, 2 on bad arguments).
//
//   versus_peer host NAME GAME_PORT DISCOVERY_PORT DATA_DIR
//   versus_peer join NAME GAME_PORT DISCOVERY_PORT DATA_DIR
//
// The host: opens the lobby, hosts, waits for the client's hello, starts; in the battle it prints every
// room action it receives, and ends once the client has left ("left <name>").
// The client: opens the lobby, joins the host it hears, waits for the host's start; in the battle it
// sends a rifleman into the held trench 0, opens that trench, sends a second rifleman that walks through
// it (its instance id printed as "dropped <id>"), then leaves the game.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/GameEntry.hpp"
#include "app/Main.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "multiplayer/ServerDiscovery.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "windows/LocalGameWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MultiplayerWindowCtrl.hpp"

namespace {

void Say(const std::string& line) {
    std::cout << line << std::endl;
}

// Runs frames (about a millisecond of real time each, so that the peer's packets arrive) until `done`
// holds or `seconds` of real time pass.
bool RunUntil(engine::TestHost& host, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        host.Frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool InVersusBattle() {
    const SceneController* scene = SceneController::Current();
    return scene && scene->isOnMultiplayerMode && scene->currentMission == 101 &&
           GameOverlayWindowCtrl::instance && GameOverlayWindowCtrl::instance->IsActive();
}

int Fail(const std::string& what) {
    Say("timeout " + what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: versus_peer host|join NAME GAME_PORT DISCOVERY_PORT DATA_DIR\n";
        return 2;
    }
    const std::string role = argv[1];
    const std::string name = argv[2];
    const bool hosting = role == "host";
    if (!hosting && role != "join") return 2;

    engine::Debug::SetConsoleEnabled(false);
    engine::Files::SetPersistentDataPath(argv[5]);
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    Config::ResetToDefaults();
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    Config::localMultiplayerPort = std::atoi(argv[3]);
    Config::localMultiplayerDiscoveryPort = std::atoi(argv[4]);
    Config::localMultiplayerBroadcastAddress = "127.255.255.255";
    Config::localMultiplayerBindAddress = "127.0.0.1";
    engine::AudioDevice::Settings audio;
    audio.streamingAssetsPath = LANEWAR_SOURCE_ASSETS;
    audio.nullBackend = true;
    AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(audio)));
    engine::Random::InitState(hosting ? 11 : 22);

    int status = 0;
    {
        engine::TestHost host;
        GameEntry::Install();
        GameEntry::Start();
        if (!RunUntil(
                host, [] { return MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive(); },
                60))
            return Fail("menu");
        LocalStore::instance->SetNickname(name);

        // The developer's road to the lobby: the versus window, then its local game button.
        UIController::Current()->ShowMultiplayerWindow();
        host.Frame();
        MultiplayerWindowCtrl::instance->OnClickLocalGameButton();
        host.Frame();
        LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::instance.get();
        if (lobby == nullptr) return Fail("lobby");
        MultiplayerController& versus = *MultiplayerController::instance;

        engine::Ref<LocalGameWindowCtrl> lobbyRef(lobby);
        if (hosting) {
            lobby->OnClickHostButton();
            Say("hosting");
            if (!RunUntil(
                    host, [&] { return versus.opponent.has_value(); }, 30))
                return Fail("opponent");
            Say("opponent " + versus.opponent->nickname);
            versus.OnRoomAction.Add([](const JsonValue& action) {
                const JsonValue data = action.Get("data");
                const JsonValue inner = data.Get("data");
                std::string line =
                    "room " + action.Get("actionName").Text() + " " + data.Get("userId").Text();
                if (data.Has("instanceId")) line += " " + data.Get("instanceId").Text();
                if (inner.Has("trenchIndex"))
                    line += " " + std::to_string(static_cast<int>(inner.Get("trenchIndex").NumericValue()));
                Say(line);
            });
            lobbyRef->OnClickJoinLobbyActionButton();
            Say("start");
            if (!RunUntil(host, InVersusBattle, 30)) return Fail("battle");
            Say("battle 101");
            const std::string opponent = versus.opponent ? versus.opponent->nickname : std::string();
            if (!RunUntil(
                    host, [&] { return !versus.opponentConnected; }, 120))
                return Fail("departure");
            Say("left " + opponent);
        } else {
            if (!RunUntil(
                    host, [&] { return !lobbyRef || lobbyRef->Hosts().size() > 0; }, 30))
                return Fail("host");
            Say("found " + lobbyRef->Hosts()[0].name);
            lobbyRef->OnClickJoinButton();
            Say("joining");
            if (!RunUntil(host, InVersusBattle, 60)) return Fail("battle");
            Say("battle 101");
            SceneController& scene = *SceneController::Current();
            // A rifleman takes trench 0, which then opens: it moves on and the trench lies behind the front.
            SceneItemBaseCtrl* first = scene.DropUnit(56);
            if (first == nullptr) return Fail("first drop");
            const engine::Ref<SceneItemBaseCtrl> held(first);
            if (!RunUntil(
                    host, [&] { return held && held->isInTrench && held->currentTrenchIndex == 0; }, 60))
                return Fail("trench 0");
            scene.OpenTrench(0);
            if (!RunUntil(
                    host, [&] { return scene.stage && scene.stage->occuppiedTrench >= 1; }, 60))
                return Fail("trench 1");
            if (!RunUntil(
                    host, [&] { return scene.currentCouragePoints() >= 10; }, 60))
                return Fail("courage");
            SceneItemBaseCtrl* second = scene.DropUnit(56);
            if (second == nullptr) return Fail("second drop");
            Say("dropped " + second->instanceId);
            const engine::Ref<SceneItemBaseCtrl> walker(second);
            if (!RunUntil(
                    host, [&] { return walker && walker->currentTrenchIndex >= 0; }, 60))
                return Fail("pass");
            RunUntil(
                host, [] { return false; }, 0.5);
            // Leaving the battle as the overlay's leave does.
            UIController::Current()->ShowMainMenuWindow();
            scene.UnloadMission();
            versus.DestroyQuickGame();
            Say("leaving");
            RunUntil(
                host, [] { return false; }, 0.5);
        }
        GameEntry::Stop();
    }
    Say("done");
    return status;
}
