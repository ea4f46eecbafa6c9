/*
 * Keeps an invisible tap button over a courage bonus on the lane and pays the bonus out when it is
 * tapped. SetData binds the point to its unit and subscribes once to the camera's pan event, whose
 * handler projects the unit's world position into the overlay's middle layer. A tap kills the unit
 * and credits the battle's courage; Update destroys the point once the unit is gone, inactive or
 * waiting to unload, and OnDestroy drops the subscription.
 */
#include "ui/overlay/MoneyBonusTapPoint.hpp"

#include <algorithm>
#include <string>

#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/SoundController.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/OverlayPlacement.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemUICtrl.hpp"

namespace {
constexpr int kCourage = 151;
}  // namespace

void MoneyBonusItemTapPointCtrl::SetData(SceneItemBaseCtrl& parent) {
    _parent = &parent;
    // Calling SetData again swaps the unit without adding a second listener. `this` is passed as
    // the owner key by which OnDestroy removes the listener.
    if (CameraController* camera = CameraController::instance.get(); camera && !listening_) {
        engine::Ref<MoneyBonusItemTapPointCtrl> self(this);
        camera->OnUpdateScenePan.Add(
            [self] {
                if (MoneyBonusItemTapPointCtrl* point = self.get()) point->OnUpdateScenePan();
            },
            this);
        listening_ = true;
    }
    // Places the point at once; otherwise it would stay at the layer's corner until the first pan.
    OnUpdateScenePan();
}

void MoneyBonusItemTapPointCtrl::OnUpdateScenePan() {
    const SceneItemBaseCtrl* parent = _parent.get();
    const GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get();
    engine::GameObject* middle = overlay ? overlay->MiddleContainer.get() : nullptr;
    engine::GameObject* own = RectTransform.get();
    if (parent == nullptr || middle == nullptr || own == nullptr || !gameObject().activeSelf()) return;
    engine::Vector2 local;
    // When the projection fails the point keeps its last position.
    if (OverlayPlacement::WorldToLayer(engine::Camera::main(), engine::RectTransform::Ensure(*middle),
                                       parent->transform().position(), local))
        engine::RectTransform::Ensure(*own).SetAnchoredPosition(local);
}

void MoneyBonusItemTapPointCtrl::OnClickThis() {
    SceneItemBaseCtrl* parent = _parent.get();
    // A unit already destroyed pays nothing, which matters because the point can still be there
    // until Update notices.
    if (parent == nullptr || parent->GetRenderState() == Data::State::DESTROYED) return;
    parent->Kill();
    const Items* items = Items::instance;
    const int bonus = items ? items->moneyBonusThresholdLimit : 0;
    if (SceneItemUIHelperCtrl* widgets = parent->UIHelper.get())
        widgets->ShowRaisingText(std::to_string(bonus), UIController::couragePointsColor,
                                 "courage_points_icon", 2, true);
    if (SceneController* scene = SceneController::Current()) {
        scene->SetCurrentCouragePoints(scene->currentCouragePoints() + bonus);
        const auto courage = items ? items->GetResourceItem(kCourage) : nullptr;
        // Without a resource record the limit is the sum just reached, so the clamp takes nothing
        // from it. With a record whose max is 1000, courage 980 and a bonus of 50 give 1030, then
        // 1000, while the raising text still reads 50.
        const int max = courage ? courage->max : scene->currentCouragePoints();
        scene->SetCurrentCouragePoints(std::clamp(scene->currentCouragePoints(), 0, std::max(0, max)));
    }
    if (SoundController* sound = SoundController::instance.get())
        sound->PlaySoundEffect("cashbox_pickup", false, 0.7f);
}

void MoneyBonusItemTapPointCtrl::Update() {
    // The bonus was collected or went with its battle: the point goes too.
    const SceneItemBaseCtrl* parent = _parent.get();
    if (parent == nullptr || parent->waitingToUnload || !parent->gameObject().activeInHierarchy())
        engine::Destroy(&gameObject());
}

void MoneyBonusItemTapPointCtrl::OnDestroy() {
    if (CameraController* camera = CameraController::instance.get(); camera && listening_)
        camera->OnUpdateScenePan.RemoveOwner(this);
    listening_ = false;
}

void MoneyBonusItemTapPointCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        // Centred on the bonus, a little larger than its picture so a quick tap finds it.
        engine::RectTransform::Ensure(root).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {150, 150});
        auto& target = root.AddComponent<engine::UIImage>();
        target.SetColor({1, 1, 1, 0});
        auto& button = root.AddComponent<engine::Button>();
        auto& ctrl = root.AddComponent<MoneyBonusItemTapPointCtrl>();
        // The field holds the root object, which OnUpdateScenePan moves; the root is anchored at
        // the bottom-left corner to match the coordinates WorldToLayer gives.
        ctrl.RectTransform = &root;
        const engine::Ref<MoneyBonusItemTapPointCtrl> self(&ctrl);
        button.onClick().AddPersistentListener([self] {
            if (MoneyBonusItemTapPointCtrl* point = self.get()) point->OnClickThis();
        });
    });
}
