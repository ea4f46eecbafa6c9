/*
 * Gives an object a registry slot when it is constructed and takes the slot back when it is
 * destroyed. Nothing here locks, so objects must not be made or freed on two threads at once.
 */
#include "engine/core/Object.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace engine {

Object::Object() {
    if (freeCount_ > 0) {
        index_ = freeList_[--freeCount_];
    } else {
        if (slotCount_ == slotCapacity_) {
            // Grows both arrays together: there are never more free slots than slots.
            const std::uint32_t capacity = std::max<std::uint32_t>(1024, slotCapacity_ * 2);
            auto* slots = static_cast<Slot*>(std::realloc(slots_, capacity * sizeof(Slot)));
            if (slots == nullptr) throw std::bad_alloc();
            // Stored at once, since realloc has already released the old block. The capacity rises
            // only after both arrays have grown, so a failure in between leaves the registry
            // consistent.
            slots_ = slots;
            auto* freeList =
                static_cast<std::uint32_t*>(std::realloc(freeList_, capacity * sizeof(std::uint32_t)));
            if (freeList == nullptr) throw std::bad_alloc();
            freeList_ = freeList;
            slotCapacity_ = capacity;
        }
        index_ = slotCount_++;
        slots_[index_] = {nullptr, 1};
    }
    slots_[index_].object = this;
    generation_ = slots_[index_].generation;
    ++live_;
}

Object::~Object() {
    Slot& slot = slots_[index_];
    slot.object = nullptr;
    // A Ref made at generation 1 no longer matches 2, even after a new object takes the slot.
    ++slot.generation;
    freeList_[freeCount_++] = index_;
    --live_;
    ++freed_;
}

}  // namespace engine
