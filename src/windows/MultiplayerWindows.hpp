#pragma once
// The templates of the versus windows and plates: the versus window, the player-versus-player window, the
// local-network lobby, the lobby's player plate and the battle overlay's name plate.

struct MultiplayerWindows {
    static void RegisterTemplates();
};
