#pragma once
// Base of every engine object that can be referred to across frames (game objects and components),
// and the weak handle `Ref<T>` that refers to one.
//
// Each live Object holds a slot in a global registry; the slot's generation changes when the object
// is freed, so a Ref to a freed object tests false and yields nullptr instead of dangling. An object
// marked by Destroy() stays alive (and its Refs valid) until the end of the frame.

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t registryIndex() const { return index_; }
    std::uint32_t registryGeneration() const { return generation_; }

    // True between Destroy() and the end-of-frame point where the object is freed.
    bool isPendingDestroy() const { return pendingDestroy_; }

    // True when `index`/`generation` name a live object. Inline: every Ref test comes here, and the
    // frame's passes test one per component they visit.
    static bool IsAlive(std::uint32_t index, std::uint32_t generation) {
        return index < slotCount_ && slots_[index].generation == generation &&
               slots_[index].object != nullptr;
    }
    static Object* Lookup(std::uint32_t index, std::uint32_t generation) {
        return IsAlive(index, generation) ? slots_[index].object : nullptr;
    }
    static std::size_t LiveCount() { return live_; }
    // How many objects have been freed so far: while it stays the same, every object that was alive
    // still is (lists of objects kept across frames test it instead of each entry).
    static std::uint64_t FreeCount() { return freed_; }

protected:
    bool pendingDestroy_ = false;
    friend class Engine;
    friend class GameObject;

private:
    // The registry: one slot per object alive at once, at most; a slot's generation moves on when
    // its object is freed. Plain arrays that are never freed, so that objects freed by other statics'
    // destructors at exit still find them.
    struct Slot {
        Object* object;
        std::uint32_t generation;
    };
    static inline Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
    static inline std::uint32_t slotCapacity_ = 0;
    static inline std::uint32_t* freeList_ = nullptr;  // free slots; as large as slots_
    static inline std::uint32_t freeCount_ = 0;
    static inline std::size_t live_ = 0;
    static inline std::uint64_t freed_ = 0;

    std::uint32_t index_;
    std::uint32_t generation_;
};

// A weak handle to an Object of type T. Cheap to copy; tests false once the object is freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, `Ref<X> r = ptr;` reads naturally
        if (object != nullptr) {
            ptr_ = object;
            index_ = object->registryIndex();
            generation_ = object->registryGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ != nullptr && Object::IsAlive(index_, generation_)) ? ptr_ : nullptr; }
    // The object it was made from, without testing that it is still alive: only for a caller that
    // knows it was alive and that no object has been freed since (Object::FreeCount).
    T* uncheckedGet() const { return ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
