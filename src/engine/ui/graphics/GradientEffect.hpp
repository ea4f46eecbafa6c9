#pragma once
// A colour gradient over the graphic on its object: each vertex colour is multiplied by the blend of
// `from` and `to` at the vertex's position, bottom to top (Vertical) or left to right (Horizontal).

#include "engine/core/Component.hpp"
#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

class GradientEffect : public Component, public IMeshModifier {
public:
    enum class Direction { Vertical, Horizontal };
    void Set(Color from, Color to, Direction direction = Direction::Vertical);
    Color from() const { return from_; }
    Color to() const { return to_; }

    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(UIMesh& mesh) override;

private:
    void Dirty();
    Color from_ = Color::white(), to_ = Color::white();
    Direction direction_ = Direction::Vertical;
};

}  // namespace engine
