/*
 * Records which pool, generation and slot a clone belongs to, and acts on that when the clone is
 * switched off.
 */
#include "battle/PoolMember.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

PoolMember& PoolMember::Attach(engine::GameObject& clone, const std::shared_ptr<Home>& home, int index) {
    PoolMember& member = clone.AddComponent<PoolMember>();
    member.home = home;
    member.generation = home->generation;
    member.index = index;
    return member;
}

bool PoolMember::BelongsTo(const std::shared_ptr<Home>& pool) const {
    const std::shared_ptr<Home> own = home.lock();
    return own && own == pool && own->generation == generation;
}

void PoolMember::OnDisable() {
    if (gameObject().activeSelf()) return;
    // If the pool itself is gone, lock gives null and the clone is destroyed like a retired one.
    const std::shared_ptr<Home> own = home.lock();
    if (own && own->generation == generation) {
        // With the mark at 5, freeing slot 2 lowers it to 2, while freeing slot 7 leaves it.
        own->firstFree = std::min(own->firstFree, index);
        return;
    }
    engine::Destroy(&gameObject());
}
