#include "engine/core/Object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    if (!r.freeList.empty()) {
        index_ = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index_].object = this;
    generation_ = r.slots[index_].generation;
    ++r.live;
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[index_];
    slot.object = nullptr;
    ++slot.generation;
    r.freeList.push_back(index_);
    --r.live;
}

bool Object::IsAlive(std::uint32_t index, std::uint32_t generation) {
    const Registry& r = TheRegistry();
    return index < r.slots.size() && r.slots[index].generation == generation && r.slots[index].object;
}

Object* Object::Lookup(std::uint32_t index, std::uint32_t generation) {
    return IsAlive(index, generation) ? TheRegistry().slots[index].object : nullptr;
}

std::size_t Object::LiveCount() {
    return TheRegistry().live;
}

}  // namespace engine
