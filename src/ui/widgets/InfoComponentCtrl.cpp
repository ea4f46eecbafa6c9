/*
 * Opens and closes the panel through the single toggle _ShowinfoPanel, called by both the icon and
 * the blocker's callback, with _selected as the shared state.
 */
#include "ui/widgets/InfoComponentCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "ui/UIController.hpp"

void InfoComponentCtrl::Awake() {
    if (engine::GameObject* panel = InfoPanel.get()) panel->SetActive(false);
}

void InfoComponentCtrl::OnClickIcon() {
    _ShowinfoPanel();
}

void InfoComponentCtrl::_ShowinfoPanel() {
    _selected = !_selected;
    engine::GameObject* panel = InfoPanel.get();
    if (panel == nullptr) return;
    panel->SetActive(_selected);
    if (engine::Animator* animator = InfoPanelAnimator.get()) animator->Play("zoom");
    if (!blocker || !_selected) return;
    UIController* ui = UIController::Current();
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
    if (ui == nullptr || canvas == nullptr) return;
    const engine::Ref<InfoComponentCtrl> self(this);
    ui->AddBlocker(&canvas->gameObject(), [self] {
        // The panel may already be closed when the blocker is tapped; without the _selected test
        // this call would toggle it open again.
        if (InfoComponentCtrl* info = self.get(); info != nullptr && info->_selected) info->_ShowinfoPanel();
    });
}
