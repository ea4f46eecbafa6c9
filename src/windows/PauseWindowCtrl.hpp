#pragma once
// The battle's pause: opening it stops the battle's game time (SceneController::Pause), and the battle
// stays paused until resume, the way back to the menu or a paid retry. It shows which mission runs
// ("CAMPAIGN" and the mission's number within its location, or "BOSS" and the boss's name; a challenge
// keeps the template's texts) and the fuel a retry costs. One reused window (singleton
// "pause_window"); `instance` from its creation until it is destroyed.
//
// Retry pays the mission's fuel; short of fuel, the cost routine has said "Not enough Fuel!", the
// fuel-by-advertisement window opens and the pause window stays. Escape is resume.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class Text;
}
class ResourceItemCtrl;
class StateChangerCtrl;

class PauseWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<PauseWindowCtrl> instance;

    engine::Ref<engine::Text> MissionLabel;
    engine::Ref<engine::Text> MissionText;
    engine::Ref<StateChangerCtrl> SoundButtonStateChanger;
    engine::Ref<ResourceItemCtrl> PlayButtonResourceItem;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions();
    void OnClickResumeButton();
    // Sound off while effects or music play, else on; the button's look follows (it is not set on
    // opening).
    void OnClickMuteButton();
    void OnClickMenuButton();
    void OnClickRetryButton();
    void OnEscape() override { OnClickResumeButton(); }

    static void RegisterTemplate();
};
