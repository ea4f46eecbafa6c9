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

    // True when `index`/`generation` name a live object.
    static bool IsAlive(std::uint32_t index, std::uint32_t generation);
    static Object* Lookup(std::uint32_t index, std::uint32_t generation);
    static std::size_t LiveCount();

protected:
    bool pendingDestroy_ = false;
    friend class Engine;
    friend class GameObject;

private:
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
