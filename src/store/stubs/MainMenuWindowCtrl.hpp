#pragma once
// Stand-in for the main-menu window until the meta-game windows are built: only what the progress
// store calls. `instance` is set while such an object exists; nothing creates one in the game yet, so
// every refresh the progress store asks for does nothing.

#include "data/DataTypes.hpp"

class MainMenuWindowCtrl {
public:
    static MainMenuWindowCtrl* instance;

    MainMenuWindowCtrl();
    virtual ~MainMenuWindowCtrl();
    MainMenuWindowCtrl(const MainMenuWindowCtrl&) = delete;
    MainMenuWindowCtrl& operator=(const MainMenuWindowCtrl&) = delete;

    // Redraws the whole menu.
    virtual void Refresh() {}
    // Redraws the nickname, rank and avatar.
    virtual void RefreshUserProfile() {}
    // Shows that location and redraws its map entry.
    virtual void RefreshLocationItem(Data::LocationType) {}
};
