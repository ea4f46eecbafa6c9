#pragma once
// A band of light sweeping across the graphic on its object, every `interval` seconds of real time
// (the sweep itself lasts `duration`). Switch it on and off with SetEnabled. The band is clipped to
// the graphic's rectangle inside the sprite's border, so it stays on the face of a framed button.

#include "engine/core/Component.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class ShineEffect : public Component, public IMeshModifier {
public:
    Color color{1, 1, 1, 0.45f};
    float width = 0.25f;    // fraction of the graphic's width
    float angle = 20;       // degrees the band leans from vertical
    float duration = 0.6f;  // seconds of one sweep
    float interval = 2.5f;  // seconds from one sweep's start to the next

    // 0..1 across the graphic while a sweep runs, below 0 between sweeps.
    float phase() const { return phase_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(UIMesh& mesh) override;

private:
    void Dirty();
    float time_ = 0;
    float phase_ = -1;
};

}  // namespace engine
