// The orchestrator's placing of battlefield items and its notices of their deaths.
#include "battle/SceneController.hpp"
#include "services/SoundController.hpp"
#include "units/SceneItemBaseCtrl.hpp"

void SceneController::OnUnitKilled(SceneItemBaseCtrl& item) {
    if (SoundController* sound = SoundController::instance.get(); sound && !item.deadSound.empty())
        sound->PlaySoundEffect(item.deadSound, false, 0.7f);
}
