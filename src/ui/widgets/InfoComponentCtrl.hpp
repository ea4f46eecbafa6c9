#pragma once
// An info toggle: a tap on its icon shows or hides an info panel (the panel's animator, when it has
// one, plays "zoom" each time). With `blocker` the opened panel also closes on a tap anywhere: a
// full-screen blocker on the canvas above catches that tap, hides the panel and goes.

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class InfoComponentCtrl : public UIBehaviour {
public:
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::Animator> InfoPanelAnimator;
    bool blocker = false;

    // Hides the panel.
    void Awake() override;
    // The icon's press action.
    void OnClickIcon();

    bool selected() const { return _selected; }

private:
    void _ShowinfoPanel();

    bool _selected = false;
};
