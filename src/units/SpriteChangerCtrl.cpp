/*
 * Gives the renderer the sprite at an index; an index out of range or a missing renderer changes
 * nothing.
 */
#include "units/SpriteChangerCtrl.hpp"

#include "engine/render/SpriteRenderer.hpp"

void SpriteChangerCtrl::ChangeSprite(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.get())
        renderer->sprite = sprites[static_cast<std::size_t>(index)];
}
