#pragma once
// One edge of a battlefield item (its left or its right side) that tells the item when it comes into
// the main camera's view and when it leaves it. It lives on a child of the item outside the render
// container, which the item switches off while neither edge is in view.
//
// The test is the camera's own geometry (the edge's viewport x within 0..1), so it works the same with
// no render device: in tests and headless runs. Only items whose record's render data sets
// `invisibleOnOutOfScreen` are ever hidden. The first LateUpdate of each life reports the edge's state
// (the item's flags start false at SetData), later ones report changes.
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SceneItemBaseCtrl;

class VisiblityDetectorCtrl : public engine::Component {
public:
    engine::Ref<SceneItemBaseCtrl> parent;
    bool isLeft = false;

    void OnEnable() override { reported_ = false; }
    void LateUpdate() override;
    // The camera's notices: this edge came into view / left it.
    void OnBecameVisible();
    void OnBecameInvisible();
    // Shows or hides the item's render container after an edge changed.
    void Refresh();

private:
    bool reported_ = false;
    bool visible_ = false;
};
