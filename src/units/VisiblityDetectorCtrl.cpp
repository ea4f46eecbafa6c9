/*
 * Checks each frame whether one edge of an item lies within the camera's view along x and tells
 * the item when that changes. LateUpdate compares the edge with a span shared by all detectors and
 * calls OnBecameVisible or OnBecameInvisible. Each of these sets the item's flag for its own side
 * and calls Refresh, which combines the left and right flags to switch the render container.
 */
#include "units/VisiblityDetectorCtrl.hpp"

#include <cstdint>
#include <utility>

#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

namespace {

// The main camera's view across the lane, found once a frame for every detector.
struct ViewSpan {
    // Starting from the largest value rather than 0 makes a first call in frame 0 compute the span
    // instead of returning the empty one.
    std::uint64_t frame = ~std::uint64_t{0};
    bool valid = false;
    float left = 0, right = 0;
};

const ViewSpan& CurrentSpan() {
    static ViewSpan span;
    const std::uint64_t frame = engine::Time::frameCount();
    if (span.frame == frame) return span;
    // The frame is stored before the camera is looked up, so a missing camera too is searched for
    // only once a frame.
    span.frame = frame;
    const engine::Camera* camera = engine::Camera::main();
    span.valid = camera != nullptr;
    if (camera) {
        span.left = camera->ViewportToWorldPoint({0, 0.5f, 0}).x;
        span.right = camera->ViewportToWorldPoint({1, 0.5f, 0}).x;
        // A mirrored or turned camera can give the edges in reverse order, and the range test in
        // LateUpdate needs left <= right.
        if (span.left > span.right) std::swap(span.left, span.right);
    }
    return span;
}

}  // namespace

void VisiblityDetectorCtrl::LateUpdate() {
    const ViewSpan& span = CurrentSpan();
    // Without a camera nothing is reported and the item keeps its last flags.
    if (!span.valid) return;
    const float x = transform().position().x;
    const bool visible = x >= span.left && x <= span.right;
    // visible_ may still hold the value of an earlier life, so it is compared only after a first
    // report has been made.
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
    // The container goes off only when both flags are false and comes back with either one;
    // isVisibleOnScreen limits SetActive to real changes.
    if (!anyEdge && item->isVisibleOnScreen) {
        if (container) container->SetActive(false);
        item->isVisibleOnScreen = false;
    } else if (anyEdge && !item->isVisibleOnScreen) {
        if (container) container->SetActive(true);
        item->isVisibleOnScreen = true;
    }
}
