#pragma once
// Tints the graphic on its object: its vertex colours are multiplied by `effectColor` (alpha
// included). Switch it on and off with SetEnabled.

#include "engine/core/Component.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class ColorEffect : public Component, public IMeshModifier {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c);

    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(UIMesh& mesh) override;

private:
    void Dirty();
    Color color_ = Color::white();
};

}  // namespace engine
