#pragma once
// The troops window: the stats panel (UnitsStatsComponentCtrl) over the troops (type TROOPS) or the
// trucks (type TRUCK). The full window (UIController::ShowTroopsWindow) has the back and home buttons
// and the cash and coin panels, and in troops mode a second tab with the booster upgrades; the mini
// window (UIController::ShowTroopsWindowMini) opens over another window on the popup layer for one
// unit, with the unit's large preview and, over the deck window, an unequip button.
//
// The panel is built 0.1 s (game time) after the window opens, with the first item of the mode's list
// selected, then the item the options name. While the window is open a window opening on the popup
// layer hides the large preview (it would show through).

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
}
class BoosterContentsCtrl;
class TabComponentCtrl;
class UnitsStatsComponentCtrl;

class TroopsWindowCtrl : public ClosableWindowCtrl {
public:
    using Type = TroopsWindowType;
    static constexpr int kUpgradesTutorial = 695;

    static engine::Ref<TroopsWindowCtrl> instance;

    bool isMiniWindow = false;
    engine::Ref<UnitsStatsComponentCtrl> UnitsStatsComponent;
    engine::Ref<engine::GameObject> UnequipButton;
    // The full window's tabs (troops or trucks, boosters) and the booster page; absent in the mini window.
    engine::Ref<TabComponentCtrl> TabComponent;
    engine::Ref<BoosterContentsCtrl> BoosterContents;
    Type _type = Type::TROOPS;
    int _selectedItemId = -1;
    std::string _fromWindow;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Init();
    void OnClickBackButton() override;
    void OnClickUnequipButton();
    Type GetWindowType() const { return _type; }
    void PlayUpgradesTutorial();
    void OnClickActionButtonListener();
    // The tab bar: page 0 the mode's panel, page 1 the boosters.
    void OnSelectTab();

    static void RegisterTemplates();

private:
    engine::Routine _Init();
    engine::RoutineHandle initRoutine_;
    bool tutorialListening_ = false;
};
