#pragma once
// A page of the stats panel's page scroller: the item's unit preview (UIController::
// GetArmatureUIPrefabById, made once and kept), with a lock icon and the grey look for a locked item.
// The page in front (closeness 0.98 or more, told by UnitPreviewItemTransitionCtrl) shows the preview in
// full colour and grows toward scale 1.1; every other page shows a dark silhouette and shrinks toward
// 0.7, each frame a tenth of the remaining way.

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/ui/widgets/PageTransitionEffect.hpp"
#include "ui/UIBehaviour.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace engine {
class GameObject;
}

struct UnitPreviewItemOptions : UIBehaviourOptions {
    bool selected = false;
    UnitsStatsComponentCtrl::Type type = UnitsStatsComponentCtrl::Type::TROOP;
    bool isLocked = false;
};

class UnitPreviewItemCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "UnitPreviewItem";
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kUnselectedScale = 0.7f;

    engine::Ref<engine::GameObject> ArmatureUIPrefabPlaceHolder;
    engine::Ref<engine::GameObject> LockIcon;
    int _itemId = -1;
    bool _isLocked = false;
    engine::Ref<engine::GameObject> _armatureUI;
    bool _isSelected = false;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Refresh();
    // Full colour (true) or a dark silhouette (false); nothing when it already is.
    void OnSelected(bool isTrue);
    void Update() override;
    void _ActivateAllAnimations() {}
    void _DectivateAllAnimationsExceptIdle() {}

    static void RegisterTemplate();

private:
    void Paint(bool selected);
};

class UnitPreviewItemTransitionCtrl : public engine::PageTransitionEffectBase<UnitPreviewItemCtrl> {
public:
    static constexpr float kSelectedCloseness = 0.98f;
    bool _isSelected = false;

    using engine::PageTransitionEffectBase<UnitPreviewItemCtrl>::OnTransition;
    void OnTransition(UnitPreviewItemCtrl& item, float val) override;
};
