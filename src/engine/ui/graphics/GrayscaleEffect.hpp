#pragma once
// Draws the image or raw image on its object in grey: a grey copy of its texture (made once per
// texture and shared while the texture is in use; pixel changes made to the texture later are not
// followed) and grey vertex colours. `amount` blends the colours from the original (0) to full grey
// (1); with an amount above 0 the texture copy is fully grey.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class GrayscaleEffect : public Component, public IMeshModifier {
public:
    // The shared grey copy of `texture` (the one the effect draws with); a render target has none
    // (its pixels change as it is drawn into) and null gives null.
    static std::shared_ptr<Texture> GreyCopyOf(const std::shared_ptr<Texture>& texture);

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
