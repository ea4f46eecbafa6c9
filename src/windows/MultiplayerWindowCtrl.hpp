#pragma once
// The versus entry window ("MULTIPLAYER", back and home buttons); `instance` set at every opening. In
// development builds it offers the match against the simulated opponent (NPCButton) and the local-network
// lobby (LocalGameButton); in other builds both are hidden. The window stays open through the opponent's
// matchmaking; the versus start closes it. Home and back go to the main menu.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MultiplayerWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<MultiplayerWindowCtrl> instance;

    engine::Ref<engine::GameObject> NPCButton;
    engine::Ref<engine::GameObject> LocalGameButton;
    // "Looking for an opponent..." once the NPC button was pressed.
    engine::Ref<engine::Text> StatusText;

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // A new simulated opponent and its quick game (it starts the battle after 3 or 4 seconds).
    void OnClickNPCButton();
    void OnClickLocalGameButton();

    static void RegisterTemplate();
};
