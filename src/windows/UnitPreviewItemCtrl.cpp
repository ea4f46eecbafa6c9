/*
 * Draws one page of the preview scroller and animates it as it moves to or from the front. SetData
 * stores the item and Refresh makes its preview, tint and lock; after that, OnTransition turns the
 * scroller's closeness into a selected flag, which OnSelected paints. Update reads the same flag
 * to ease the scale.
 */
#include "windows/UnitPreviewItemCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "ui/UIController.hpp"
#include "ui/UnitPreview.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

void UnitPreviewItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const auto options = std::dynamic_pointer_cast<UnitPreviewItemOptions>(data);
    if (!options) return;
    _itemId = options->id;
    _isLocked = options->isLocked;
    Refresh();
}

void UnitPreviewItemCtrl::Refresh() {
    // The preview is made when none is held yet. If the controller, the prefab or the holder is
    // absent, nothing is stored and the next Refresh tries again.
    if (!_armatureUI)
        if (const UIController* ui = UIController::Current())
            if (const engine::Template* prefab = ui->GetArmatureUIPrefabById(_itemId))
                if (engine::GameObject* holder = ArmatureUIPrefabPlaceHolder.get()) {
                    engine::GameObject& preview = engine::Instantiate(*prefab, holder, true);
                    // Anchors from 0 to 1 with zero offsets stretch the preview over the whole
                    // holder.
                    engine::RectTransform::Ensure(preview).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    _armatureUI = &preview;
                }
    // Painted here directly, since a fresh preview has its own colour and OnSelected would return
    // early while the flag is unchanged.
    Paint(_isSelected);
    WindowParts::SetShown(LockIcon, _isLocked);
    if (engine::GameObject* preview = _armatureUI.get())
        if (auto* pixel = preview->GetComponent<SceneItemPixelUIPrefabCtrl>()) pixel->SetGrayscale(_isLocked);
}

void UnitPreviewItemCtrl::Paint(bool selected) {
    if (auto* image = gameObject().GetComponentInChildren<engine::RawImage>(true))
        image->SetColor(selected ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

void UnitPreviewItemCtrl::OnSelected(bool isTrue) {
    // OnTransition passes the flag on at each call, so this test limits the child search in Paint
    // to real changes.
    if (isTrue == _isSelected) return;
    Paint(isTrue);
    _isSelected = isTrue;
}

void UnitPreviewItemCtrl::Update() {
    engine::Transform& t = gameObject().transform();
    // The step is a share per frame, not per second: a page at 0.7 that comes to the front goes to
    // 0.74, then 0.776, and slows as it nears 1.1.
    const float target = _isSelected ? kSelectedScale : kUnselectedScale;
    const engine::Vector3 s = t.localScale();
    // A flat page: the depth scale stays 1, so the page's pointer conversions keep an inverse.
    t.SetLocalScale({s.x + (target - s.x) * 0.1f, s.y + (target - s.y) * 0.1f, 1});
}

void UnitPreviewItemTransitionCtrl::OnTransition(UnitPreviewItemCtrl& item, float val) {
    // The limit itself counts as front: 0.98 gives full colour, 0.97 the silhouette.
    _isSelected = val >= kSelectedCloseness;
    item.OnSelected(_isSelected);
}

void UnitPreviewItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).SetSizeDelta({420, 420});
        // Starts at the resting scale of a page behind, so a new page does not visibly shrink from
        // 1.
        root.transform().SetLocalScale({kUnselectedScale, kUnselectedScale, 1});
        engine::GameObject& holder = engine::CreateUIObject("ArmatureUIPrefabPlaceHolder", &root);
        engine::RectTransform::Ensure(holder).StretchToParent();
        engine::GameObject& lock = TroopsWidgets::Tag(root, "LockIcon", "LOCKED", {0.1f, 0.1f, 0.12f, 0.85f},
                                                      {0.5f, 0}, {0, 40}, {200, 48});
        lock.SetActive(false);
        auto& page = root.AddComponent<UnitPreviewItemCtrl>();
        page.ArmatureUIPrefabPlaceHolder = &holder;
        page.LockIcon = &lock;
        root.AddComponent<UnitPreviewItemTransitionCtrl>();
    });
}
