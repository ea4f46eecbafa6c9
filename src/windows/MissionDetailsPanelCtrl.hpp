#pragma once
// The content of one mission node of the main menu's map: the mission number, a flag on a won mission,
// a marker on the next mission, and a popup of options (replay; in development builds, finish).
//
// Every state is judged against a = the LOCATION_1 wins (LocalStore::GetWins), whatever location the
// page shows:
// - SetMission(m): the number; Flag when a >= m; the tint SelectioColor for the next mission (m = a + 1),
//   IdleColor with the background at half opacity for a later one, FinishedColor for a won one; the
//   wave marker only on the next mission; the popup hidden.
// - A tap (OnClickThis) toggles the selection (SetSelected):
//   - deselecting hides the popup;
//   - the next mission from mission 2 on runs the menu's battle button at once;
//   - a future mission (or mission 1 before any win) opens the popup with the finish button in
//     development builds only; other builds do nothing;
//   - a won mission opens the popup with the replay button.
//   While the popup is open a full-screen blocker on the interface canvas catches every other tap and
//   closes it. The popup is lifted above that blocker (to the canvas, keeping its place on the screen)
//   so its own buttons still work, and goes back under its node when it closes.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class CanvasGroup;
class ColorEffect;
class GameObject;
class Text;
}  // namespace engine
class BlockerCtrl;

class MissionDetailsPanelCtrl : public UIBehaviour {
public:
    engine::Ref<engine::Text> MissionText;         // optional
    engine::Ref<engine::GameObject> WavePanel;     // optional: marker of the next mission
    engine::Ref<engine::GameObject> Flag;          // optional: marker of a won mission
    engine::Ref<engine::ColorEffect> ColorEffect;  // optional: its colour marks the state
    engine::Ref<engine::CanvasGroup> BGCanvasGroup;
    engine::Ref<engine::GameObject> OptionsPanel;  // optional: replay (and finish) popup
    engine::Ref<engine::GameObject> FinishButton;  // inside the popup; development builds only
    engine::Color SelectioColor{1, 0.61f, 0, 1};
    engine::Color FinishedColor{1, 1, 1, 1};
    engine::Color IdleColor{1, 1, 1, 1};

    int _mission = 0;
    bool _selected = false;
    engine::Ref<BlockerCtrl> _blocker;

    void OnDestroy() override;

    void SetMission(int mission);
    // Shows or hides the wave marker.
    void SetActive(bool isTrue);
    void OnClickThis();
    void SetSelected(bool isTrue);
    // The campaign lobby for this mission of LOCATION_1; the popup closes.
    void OnClickReplayButton();
    // Development builds: wins every mission from a + 1 up to this one, with their rewards (coins
    // scaled by GAME_CONFIGS "GET_REWARD_BY_AD_MULTIPLYER"), marks this mission's tutorial as played,
    // opens the collection and shows the main menu again. Nothing outside a campaign mission type or
    // for a mission already won. The catalogue's reward maps are never changed.
    void OnClickFinishButton();

private:
    // Closes the popup: back under its node, hidden, and the blocker gone.
    void HideOptions();
    engine::Ref<engine::GameObject> optionsHome_;
};
