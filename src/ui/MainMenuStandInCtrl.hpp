#pragma once
// The main-menu window until the meta-game's own menu exists: a full-screen panel with the player's
// name and rank, so the main scene shows the loaded progress. It carries MainMenuWindowCtrl, so the
// progress store's profile refreshes reach it while it exists.
//
// RegisterTemplate() registers the "main_menu_window" template that builds it.

#include "engine/core/Object.hpp"
#include "store/stubs/MainMenuWindowCtrl.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Text;
}

class MainMenuStandInCtrl : public ClosableWindowCtrl, public MainMenuWindowCtrl {
public:
    engine::Ref<engine::Text> NicknameLabel;
    engine::Ref<engine::Text> RankLabel;

    void OnEnable() override;
    void Refresh() override;
    // Shows the nickname and the rank of the progress store.
    void RefreshUserProfile() override;

    static void RegisterTemplate();
};
