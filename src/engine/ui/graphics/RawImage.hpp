#pragma once
// Shows a texture (a downloaded picture, a render texture, a flip-book sheet) over the rectangle;
// `uvRect` (texture coordinates, (0,0) bottom-left) picks the part shown.

#include <memory>

#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect uv);
    void SetNativeSize();

    const Texture* mainTexture() const override { return texture_.get(); }
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
