/*
 * Drives one mission's panel on the campaign map: its look, its options popup and the popup's
 * replay and finish actions. The state of a mission follows from comparing its number with the
 * wins stored for LOCATION_1, read afresh at each use. SetMission must come first, since the later
 * clicks work on _mission. While open, the popup is moved onto the canvas with a blocker, and
 * optionsHome_ remembers the parent that HideOptions returns it to.
 */
#include "windows/MissionDetailsPanelCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/ColorEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "store/LocalStore.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/UIController.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

namespace {

// The win count doubles as the number of the last finished mission, so the current one is this
// plus 1. With no store or a negative count it is 0, which makes mission 1 current.
int FirstLocationWins() {
    const LocalStore* store = LocalStore::instance;
    return store ? std::max(0, store->GetWins(Data::LocationType::LOCATION_1)) : 0;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

void MissionDetailsPanelCtrl::OnDestroy() {
    if (BlockerCtrl* blocker = _blocker.get()) engine::Destroy(&blocker->gameObject());
    // A popup lifted onto the canvas goes with its panel.
    if (engine::GameObject* options = OptionsPanel.get(); options && optionsHome_) engine::Destroy(options);
}

void MissionDetailsPanelCtrl::SetMission(int mission) {
    _mission = mission;
    const int a = FirstLocationWins();
    if (engine::Text* text = MissionText.get()) text->SetText(std::to_string(mission));
    Show(Flag, a >= mission);
    if (engine::ColorEffect* effect = ColorEffect.get()) {
        engine::CanvasGroup* group = BGCanvasGroup.get();
        if (group) group->alpha = 1;
        // With 3 wins, mission 4 gets the selection colour, mission 5 and later the idle colour at
        // half alpha, and missions 1 to 3 the finished colour. Alpha is set back to 1 beforehand,
        // so a panel given a new mission does not stay dimmed.
        if (mission == a + 1) {
            effect->SetEffectColor(SelectioColor);
        } else if (mission > a + 1) {
            effect->SetEffectColor(IdleColor);
            if (group) group->alpha = 0.5f;
        } else {
            effect->SetEffectColor(FinishedColor);
        }
    }
    SetActive(mission == a + 1);
    _selected = false;
    HideOptions();
}

void MissionDetailsPanelCtrl::SetActive(bool isTrue) {
    Show(WavePanel, isTrue);
}

void MissionDetailsPanelCtrl::OnClickThis() {
    SetSelected(!_selected);
}

void MissionDetailsPanelCtrl::SetSelected(bool isTrue) {
    _selected = isTrue;
    Show(FinishButton, false);
    if (!isTrue) {
        HideOptions();
        return;
    }
    const int a = FirstLocationWins();
    // The current mission leads to the missions button's action instead of the popup, but only
    // from mission 2 on. With 0 wins, mission 1 is current too and goes on to the next check.
    if (_mission == a + 1 && _mission >= 2) {
        _selected = false;
        if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->OnClickMissionsButton();
        return;
    }
    // An unfinished mission opens the popup only in DEVELOPMENT, with the finish button shown; a
    // finished one opens it without that button. Where nothing opens, _selected goes back to false
    // so that the next click tries again.
    if (_mission > a) {
        if (Config::env != Data::ENVIRONMENT::DEVELOPMENT || !OptionsPanel) {
            _selected = false;
            return;
        }
        Show(FinishButton, true);
    } else if (!OptionsPanel) {
        _selected = false;
        return;
    }
    // Both branches above return when OptionsPanel is empty, so the pointer can be used from here
    // on.
    engine::GameObject* options = OptionsPanel.get();
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    UIController* ui = UIController::Current();
    // Without a canvas or UI controller the popup opens in place with no blocker, and a second
    // click on the panel closes it.
    if (canvas == nullptr || ui == nullptr) {
        options->SetActive(true);
        return;
    }
    if (BlockerCtrl* old = _blocker.get()) engine::Destroy(&old->gameObject());
    // The callback looks the panel up through this reference when it runs, as the panel may be
    // gone by then.
    const engine::Ref<MissionDetailsPanelCtrl> self(this);
    _blocker = ui->AddBlocker(&canvas->gameObject(), [self] {
        if (MissionDetailsPanelCtrl* panel = self.get()) {
            // Cleared before SetSelected(false), so that HideOptions does not destroy the blocker
            // whose callback is still running.
            panel->_blocker.reset();
            panel->SetSelected(false);
        }
    });
    // Above the blocker, where it stands on the screen, so its buttons still take taps.
    if (!optionsHome_) optionsHome_ = options->parent();
    options->SetParent(&canvas->gameObject(), true);
    options->SetActive(true);
}

void MissionDetailsPanelCtrl::HideOptions() {
    if (BlockerCtrl* blocker = _blocker.get()) engine::Destroy(&blocker->gameObject());
    _blocker.reset();
    engine::GameObject* options = OptionsPanel.get();
    if (options == nullptr) return;
    options->SetActive(false);
    // optionsHome_ is set only while the popup is lifted. Clearing it afterwards also tells
    // OnDestroy that there is no popup on the canvas to destroy.
    if (engine::GameObject* home = optionsHome_.get()) options->SetParent(home, true);
    optionsHome_.reset();
}

void MissionDetailsPanelCtrl::OnClickReplayButton() {
    const int mission = _mission;
    _selected = false;
    HideOptions();
    if (UIController* ui = UIController::Current())
        ui->ShowCampaignLobbyWindow(mission, Data::LocationType::LOCATION_1);
}

// Finishes every mission from the first unfinished one up to this one: with 2 wins and mission 5,
// it goes through 3, 4 and 5, adding rewards to the scene if there is one.
void MissionDetailsPanelCtrl::OnClickFinishButton() {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    SceneController* scene = SceneController::Current();
    if (items == nullptr || store == nullptr) return;
    float k = 1;
    if (const auto config = items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER"))
        k = Utils::GetFloat(config->data, {"data", "C", "v"}, 0);
    if (scene && scene->currentMissionType != Data::MissionType::CAMPAIGN) return;
    const int a = FirstLocationWins();
    const int mission = _mission;
    if (a >= mission) return;
    const std::shared_ptr<Data::TutorialItemData> tutorial = items->GetTutorialItem(mission);
    for (int m = a + 1; m <= mission; ++m) {
        // A copy: the catalogue hands out its own maps, which must keep their counts.
        const std::shared_ptr<const Data::IntMap> rewards =
            items->GetRewardsFromMission(m, Data::MissionType::CAMPAIGN);
        Data::IntMap earned = rewards ? *rewards : Data::IntMap();
        // The cast drops the fraction: 15 coins at k = 1.5 give 22. Without the config item k
        // stays 1 and the amount is unchanged.
        if (const int* coins = earned.Find(148))
            earned.Set(148, static_cast<int>(k * static_cast<float>(*coins)));
        if (scene) scene->AddToEarnedRewards(earned);
        store->SetWins(Data::LocationType::LOCATION_1, m);
        if (tutorial) store->MarkTutorialAsPlayed(tutorial->itemId);
    }
    _selected = false;
    HideOptions();
    if (scene) scene->CheckAndUpdateEarnedRewards(true);
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}
