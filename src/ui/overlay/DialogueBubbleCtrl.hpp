#pragma once
// A speech bubble over a unit on the lane (template "DialogueComponent", made by the battle overlay
// under its middle layer when the stage's dialogue routine picks a unit). It shows one line drawn at
// random from its side's dialogue list (item 271 for enemy units, 269 for the player's), follows the
// unit every frame, and goes when the unit dies or leaves the field, or after `lifetime` seconds of game
// time. A missing or empty list shows an empty bubble rather than failing.

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class Text;
}
class SceneItemBaseCtrl;

class DialogueComponentCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "DialogueComponent";
    static constexpr int kUserDialogues = 269;
    static constexpr int kEnemyDialogues = 271;

    engine::Ref<engine::Text> MessageText;
    engine::Ref<SceneItemBaseCtrl> target;
    float lifetime = 4;

    // Keeps the unit and shows one random line of its side's list.
    void SetData(SceneItemBaseCtrl& speaker);
    // Over the unit's picture, in the overlay's middle layer.
    void ResetPositions();
    void Destroy();
    void Update() override;

    static void RegisterTemplate();

private:
    engine::Routine _Expire();
};
