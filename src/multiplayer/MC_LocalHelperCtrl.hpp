#pragma once
// This device's role in a local versus game (mode LOCAL_WIFI): it creates and destroys the scene object
// that carries the role ("_ServerController" with a LocalServerObjectCtrl on the host,
// "_ClientController" with a LocalClientObjectCtrl on a client), routes outgoing envelope texts to it and
// knows this device's player id (the host is "1", a client "2").
//
// Created by MultiplayerController::InitLocalMultiplayer (the lobby opens); destroying it destroys the
// role object, which announces the departure first. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

class LocalClientObjectCtrl;
class LocalServerObjectCtrl;

class MC_LocalHelperCtrl {
public:
    static constexpr const char* serverId = "1";
    static constexpr const char* clientId = "2";
    // Whether role objects also announce (host) and look for (the lobby's discovery) games on the
    // network; tests that bring their own transport switch it off.
    static inline bool networkDiscovery = true;

    MC_LocalHelperCtrl() = default;
    ~MC_LocalHelperCtrl();
    MC_LocalHelperCtrl(const MC_LocalHelperCtrl&) = delete;
    MC_LocalHelperCtrl& operator=(const MC_LocalHelperCtrl&) = delete;

    bool isServer = false;
    engine::Ref<LocalServerObjectCtrl> _serverObject;
    engine::Ref<LocalClientObjectCtrl> _clientObject;

    // Removes a previous role object, then makes this one: host (CreateServer) or client (CreateClient).
    void CreateQuickGame(bool asServer);
    // The role object announces the departure, closes its connection at once and is destroyed at the end
    // of the frame.
    void DestroyQuickGame();
    // To the host's clients (every client is player "2", so the receiver id picks no one out) or to a
    // client's host.
    void SendMessage(std::string_view message, bool isReliable, std::string_view receiverId);
    std::string GetOwnId() const { return isServer ? serverId : clientId; }
};
