#pragma once
// The tie between a pool clone and the pool that made it: a component that both pool types
// (GameObjectPooler, SceneItemPooler) put on each clone they keep.
//
// A pool owns one Home for its whole life. Each Init of the pool starts a new generation of the Home;
// the clones of older generations are retired: the pool no longer hands them out.
//
// When the clone's own active flag goes off (OnDisable with activeSelf false):
// - a clone of the current generation lowers the Home's `firstFree` to its index, so the pool's scan
//   for a free clone can start there instead of at the front (the scan still tests every clone from
//   that index on, so the first free clone in array order is the one handed out);
// - a retired clone destroys its object (at the end of the frame): a re-initialised pool leaks nothing,
//   and a clone that was in use when its pool was re-initialised goes when it is given back.
// A clone made inactive only through a parent does neither.
//
// Main thread only.

#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

class PoolMember : public engine::Component {
public:
    struct Home {
        int generation = 0;
        // No clone below this index was free when last looked at, and none has been freed since.
        int firstFree = 0;
    };

    std::weak_ptr<Home> home;
    int generation = 0;
    int index = 0;

    // Puts a member on `clone` for slot `index` of the current generation of `home`.
    static PoolMember& Attach(engine::GameObject& clone, const std::shared_ptr<Home>& home, int index);

    // True for a clone of this home's current generation.
    bool BelongsTo(const std::shared_ptr<Home>& pool) const;

    void OnDisable() override;
};
