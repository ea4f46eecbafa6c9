#pragma once
// Swaps the picture of one sprite renderer by index: a template carries its player picture at 0 and its
// enemy picture at 1, and the armature renderer asks every changer below it for its side's entry. An
// index past the list changes nothing.
//
// Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

class SpriteChangerCtrl : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void ChangeSprite(int index);
};
