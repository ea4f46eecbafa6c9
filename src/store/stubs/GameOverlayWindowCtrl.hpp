#pragma once
// Stand-in for the battle overlay until the window framework is built: only what the progress store
// calls. `instance` is set while such an object exists.

class GameOverlayWindowCtrl {
public:
    static GameOverlayWindowCtrl* instance;

    GameOverlayWindowCtrl();
    virtual ~GameOverlayWindowCtrl();
    GameOverlayWindowCtrl(const GameOverlayWindowCtrl&) = delete;
    GameOverlayWindowCtrl& operator=(const GameOverlayWindowCtrl&) = delete;

    // Rebuilds the booster buttons from the player's stock.
    virtual void LoadBoosterPackButtons() {}
};
