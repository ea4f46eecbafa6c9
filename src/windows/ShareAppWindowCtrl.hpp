#pragma once
// The share window (template "ShareAppWindow", over another window with the three resource panels; a
// new window on every opening): coins for inviting friends. The reward is the GAME_CONFIGS value
// "SHARE_APP_REWARD" (0 when missing), paid through the orchestrator's earned rewards.
//
// Sharing on the desktop: the invitation text goes to the system clipboard and the game's store page
// opens in the browser, so the player can paste the text wherever they like; then the reward is paid,
// the main menu redrawn and the window closed. No wait on the application's focus: the desktop gives
// no sign that a share happened, and a wait for one could never end. One share at a time
// (`isProcessing`).
//
// Any closing of the window, with or without a share, sets "shared_app": the main menu's share button
// is gone for good.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Text;
}

class ShareAppWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<ShareAppWindowCtrl> instance;

    engine::Ref<engine::Text> RewardCountText;
    int _rewardCount = 0;
    // The application has focus (the platform's focus callback); false on a new window.
    bool isFocus = false;
    // A share is under way.
    bool isProcessing = false;

    void Awake() override;
    void OnDestroy() override;
    // The base, then the reward shown.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    // The base, then "shared_app" set and saved.
    void Close() override;

    // "share_button_inside_window", then ShareText.
    void OnClickShareButton();
    // Starts the share unless one is under way.
    void ShareText();
    // The share: the text to the clipboard, the store page opened, the reward, the menu redrawn, closed.
    engine::Routine ShareTextInAnroid();
    // The focus callback of the platform.
    void OnApplicationFocus(bool hasFocus) { isFocus = hasFocus; }

    // The invitation: the fixed text, a blank line, "Enjoy! " and the store address (Config::storeLink).
    static std::string ShareMessage();
    static void RegisterTemplate();

private:
    engine::RoutineHandle share_;
};
