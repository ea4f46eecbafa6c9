/*
 * Connects the result animation's event names to code. Awake registers an action for each name,
 * and an action either calls the matching method of the enclosing window or plays a sound. The
 * window and the sound controller are looked up at every event, and the event does nothing when
 * they are absent.
 */
#include "windows/ResultWindowAnimatorReceiverCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "services/SoundController.hpp"
#include "windows/ResultWindowCtrl.hpp"

namespace {

void Play(const char* name) {
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(name, false, 1);
}

}  // namespace

void ResultWindowAnimatorReceiverCtrl::Awake() {
    // These strings must equal the event names in the animation clips, or the event finds no
    // action.
    RegisterAction("CloseEvent", [this] { CloseEvent(); });
    RegisterAction("ShowRewardByAdPanel", [this] { ShowRewardByAdPanel(); });
    RegisterAction("ShowCollectRewards", [this] { ShowCollectRewards(); });
    RegisterAction("PlayVictorySound", [this] { PlayVictorySound(); });
    RegisterAction(kAppearSoundEvent, [this] { PlayAppearSoundFX(); });
}

ResultWindowCtrl* ResultWindowAnimatorReceiverCtrl::Window() {
    // Searches upwards because the receiver sits on the main panel while the window component is
    // on the template's root.
    return gameObject().GetComponentInParent<ResultWindowCtrl>();
}

void ResultWindowAnimatorReceiverCtrl::CloseEvent() {
    if (ResultWindowCtrl* window = Window()) window->CloseEvent();
}

void ResultWindowAnimatorReceiverCtrl::ShowRewardByAdPanel() {
    if (ResultWindowCtrl* window = Window()) window->ShowRewardByAdPanel();
}

void ResultWindowAnimatorReceiverCtrl::ShowCollectRewards() {
    if (ResultWindowCtrl* window = Window()) window->ShowCollectRewards();
}

void ResultWindowAnimatorReceiverCtrl::PlayVictorySound() {
    Play("victory_2");
}

void ResultWindowAnimatorReceiverCtrl::PlayAppearSoundFX() {
    Play("appear_fx");
}
