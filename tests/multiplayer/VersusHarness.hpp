#pragma once
// The unit harness (a headless battle on the small test lane, three trenches at x = -4, 0 and 4) with a
// versus controller and a capturing transport. Versus(...) turns the battle into a versus battle of
// mission 101: as the host or a client of a local game with one peer joined (peer 7), or against the
// simulated opponent.

#include <string>
#include <vector>

#include "CapturingTransport.hpp"
#include "multiplayer/MC_NPCHelperCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "support/LogCapture.hpp"
#include "units/UnitHarness.hpp"

namespace versus_test {

using test_support::LogCapture;

constexpr VersusTransport::PeerId kPeer = 7;

class VersusHarness : public units_test::UnitHarness {
protected:
    void SetUp() override {
        UnitHarness::SetUp();
        versus = &engine::GameObject::Create("MultiplayerController").AddComponent<MultiplayerController>();
        store->SetNickname("Ada");
    }

    // A local game joined by one peer, then its versus battle (the mission loaded, the battle started).
    void LocalVersus(bool host) {
        versus->InitLocalMultiplayer();
        if (!host) versus->localMultiplayerConnectedIP = "127.0.0.1";
        versus->CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, host);
        Transport().Join(kPeer);
        versus->opponentConnected = true;
        versus->localMultiplayerOpponentName = "Bea";
        versus->UpdateUsers();
        StartVersusBattle();
    }

    // The simulated opponent made and its battle started at once (no matchmaking wait).
    MC_NPCHelperCtrl& NpcVersus() {
        versus->InitNPCMultiplayer();
        versus->mode = Data::MultiplayerMode::NPC;
        versus->npcHelper->opponent = Data::UserData("2", "zitdose");
        versus->UpdateUsers();
        scene->UnloadMission();
        versus->npcHelper->StartGame();
        scene->OnMissionLoaded();
        return *versus->npcHelper;
    }

    void StartVersusBattle() {
        scene->UnloadMission();
        versus->StartGame();
        scene->OnMissionLoaded();
    }

    CapturingTransport& Transport() { return *capture.Installed(); }
    // The envelope texts sent since the transport was made.
    std::vector<std::string> Sent() {
        return capture.Installed() ? Transport().Envelopes() : std::vector<std::string>();
    }
    // Only the room actions among them.
    std::vector<std::string> RoomActions() {
        std::vector<std::string> out;
        for (const std::string& text : Sent())
            if (text.rfind(R"({"actionName":"roomAction")", 0) == 0) out.push_back(text);
        return out;
    }
    std::string LastSent() {
        const auto all = Sent();
        return all.empty() ? std::string() : all.back();
    }

    TransportCapture capture;
    MultiplayerController* versus = nullptr;
};

}  // namespace versus_test
