/*
 * Registers the box with Physics when enabled and unregisters it when disabled.
 */
#include "engine/input/BoxCollider.hpp"

#include "engine/input/Physics.hpp"

namespace engine {

void BoxCollider::OnEnable() {
    Physics::Register(*this);
}
void BoxCollider::OnDisable() {
    Physics::Unregister(*this);
}

}  // namespace engine
