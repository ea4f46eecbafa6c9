#include "units/VisiblityDetectorCtrl.hpp"

#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

void VisiblityDetectorCtrl::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float x = camera->WorldToViewportPoint(transform().position()).x;
    const bool visible = x >= 0.0f && x <= 1.0f;
    if (reported_ && visible == visible_) return;
    reported_ = true;
    visible_ = visible;
    if (visible) {
        OnBecameVisible();
    } else {
        OnBecameInvisible();
    }
}

void VisiblityDetectorCtrl::OnBecameVisible() {
    SceneItemBaseCtrl* item = parent.get();
    if (item == nullptr) return;
    (isLeft ? item->leftVisibleOnScreen : item->rightVisibleOnScreen) = true;
    Refresh();
}

void VisiblityDetectorCtrl::OnBecameInvisible() {
    SceneItemBaseCtrl* item = parent.get();
    if (item == nullptr) return;
    (isLeft ? item->leftVisibleOnScreen : item->rightVisibleOnScreen) = false;
    Refresh();
}

void VisiblityDetectorCtrl::Refresh() {
    SceneItemBaseCtrl* item = parent.get();
    if (item == nullptr || item->itemData == nullptr || !item->itemData->renderData.invisibleOnOutOfScreen)
        return;
    SceneItemRenderHelperCtrl* render = item->RenderHelper.get();
    engine::GameObject* container = render ? render->RenderContainer.get() : nullptr;
    const bool anyEdge = item->leftVisibleOnScreen || item->rightVisibleOnScreen;
    if (!anyEdge && item->isVisibleOnScreen) {
        if (container) container->SetActive(false);
        item->isVisibleOnScreen = false;
    } else if (anyEdge && !item->isVisibleOnScreen) {
        if (container) container->SetActive(true);
        item->isVisibleOnScreen = true;
    }
}
