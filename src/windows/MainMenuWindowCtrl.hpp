#pragma once
// The main-menu window: so far a full-screen panel with the player's name and rank, so the main scene
// shows the loaded progress; the meta-game's menu joins it later. `instance` from its creation until it
// is destroyed (a singleton window, kept while closed).
//
// While it exists it listens to the progress store that existed at its creation: a rank change redraws
// the profile, the removal of pop-up advertisements the whole menu.
//
// RegisterTemplate() registers the "MainMenuWindow" template that builds it.

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Text;
}

class MainMenuWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<MainMenuWindowCtrl> instance;

    engine::Ref<engine::Text> NicknameLabel;
    engine::Ref<engine::Text> RankLabel;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Redraws the whole menu.
    void Refresh();
    // Shows the nickname and the rank of the progress store.
    void RefreshUserProfile();
    // Escape in the main menu asks whether to quit (AppServices' message box); "Quit" ends the game.
    // Asked once at a time.
    void OnEscape() override;

    static void RegisterTemplate();

private:
    bool askingToQuit_ = false;
};
