#pragma once
// Draws the image or raw image on its object in grey: a grey copy of its texture (made once per
// texture and shared while the texture is in use; pixel changes made to the texture later are not
// followed) and grey vertex colours. `amount` blends the colours from the original (0) to full grey
// (1); with an amount above 0 the texture copy is fully grey.

#include "engine/core/Component.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class GrayscaleEffect : public Component, public IMeshModifier {
public:
    void SetAmount(float amount);
    float amount() const { return amount_; }

    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(UIMesh& mesh) override;
    const Texture* ModifyTexture(const Texture* texture) override;

private:
    void Dirty();
    float amount_ = 1;
};

}  // namespace engine
