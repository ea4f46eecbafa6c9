#pragma once
// One boss of a boss list (the missions window's bosses page, the campaign lobby's bosses tab, the
// challenges window and its boss panel): its picture, name, level (as text and as a bar of level /
// the number of boss levels), the rewards of its next fight, a lock with the rank it needs, or the
// completed panel once every level is beaten.
//
// The boss's level record is Items::GetBossLevelItem(LocalStore::GetBossLevel(bossId)); the rank it needs
// is the boss's levelUnlocks entry for that record (0, open, when the boss lists none). The item is
// locked while the player's rank is below it.
//
// A tap on an open boss inside a challenges window opens that window's boss panel; anywhere else it
// does nothing. The fight button (the panel's item carries one) pays the mission's fuel and starts the
// boss mission; it refuses silently while the collect-rewards or rank-up window is open, and also for a
// locked or completed boss (no such boss can be fought, whichever list shows it).

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class GradientEffect;
class GrayscaleEffect;
class Text;
class UIImage;
}  // namespace engine
class ProgressPanelCtrl;
class ResourceItemCtrl;

class BossItemCtrl : public UIBehaviour {
public:
    // The list card, and the card with a fight button (the challenges window's boss panel).
    static constexpr const char* kTemplate = "BossItem";
    static constexpr const char* kFightTemplate = "BossItemFight";

    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::Text> NameText;
    engine::Ref<ProgressPanelCtrl> LevelProgressBar;  // optional
    engine::Ref<engine::GameObject> RewardsDetails;   // optional
    engine::Ref<engine::GameObject> RewardsPanel;
    engine::Ref<engine::GameObject> LockPanel;       // optional
    engine::Ref<engine::GameObject> CompletedPanel;  // optional
    engine::Ref<engine::Text> NeedPlayerRankInfoText;
    engine::Ref<ResourceItemCtrl> FightButtonResourceItem;  // shows the fuel a fight costs
    engine::Ref<engine::GrayscaleEffect> GrayscaleEffect;   // optional
    engine::Ref<engine::GradientEffect> GradientEffect;     // optional
    int bossId = 0;
    bool _isLocked = false;
    // Every level beaten: nothing left to fight.
    bool _isCompleted = false;

    // Stores the id (the record's `id`), then LoadMissionDetails.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Refresh() { LoadMissionDetails(); }
    void LoadMissionDetails();
    void OnClickThis();
    void OnClickFightButton();
    // The rank the boss's current level needs (0 when its list names none).
    int RequiredRank() const;

    static void RegisterTemplates();
};
