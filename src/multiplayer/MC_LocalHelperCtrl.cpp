/*
 * Swaps the one role object of a local game and forwards outgoing texts to it. Creating always
 * tears down the previous role first, so at most one of the two references is set afterwards, and
 * sending picks its target from them.
 */
#include "multiplayer/MC_LocalHelperCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "multiplayer/LocalClientObjectCtrl.hpp"
#include "multiplayer/LocalServerObjectCtrl.hpp"

MC_LocalHelperCtrl::~MC_LocalHelperCtrl() {
    DestroyQuickGame();
}

void MC_LocalHelperCtrl::CreateQuickGame(bool asServer) {
    isServer = asServer;
    DestroyQuickGame();
    if (asServer) {
        engine::GameObject& object = engine::GameObject::Create("_ServerController");
        auto& server = object.AddComponent<LocalServerObjectCtrl>();
        _serverObject = &server;
        server.CreateServer();
    } else {
        engine::GameObject& object = engine::GameObject::Create("_ClientController");
        auto& client = object.AddComponent<LocalClientObjectCtrl>();
        _clientObject = &client;
        client.CreateClient();
    }
}

void MC_LocalHelperCtrl::DestroyQuickGame() {
    // Both references are tried whatever `isServer` says, because CreateQuickGame has already set
    // it to the new role.
    if (LocalServerObjectCtrl* server = _serverObject.get()) {
        server->Shutdown();
        engine::Destroy(&server->gameObject());
    }
    if (LocalClientObjectCtrl* client = _clientObject.get()) {
        client->Shutdown();
        engine::Destroy(&client->gameObject());
    }
    // Cleared now, since the objects live on until the end of the frame and a second call must not
    // find them.
    _serverObject.reset();
    _clientObject.reset();
}

void MC_LocalHelperCtrl::SendMessage(std::string_view message, bool isReliable, std::string_view receiverId) {
    if (LocalServerObjectCtrl* server = _serverObject.get(); isServer && server) {
        server->SendMessage(message, isReliable, receiverId);
    } else if (LocalClientObjectCtrl* client = _clientObject.get()) {
        client->SendMessage(message, isReliable, receiverId);
    }
}
