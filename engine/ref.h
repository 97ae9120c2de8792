#pragma once

#include "engine/handle_table.h"
#include "engine/object.h"

#include <type_traits>

namespace engine {

// A weak handle to an object or component: cheap to copy, and null once its target is destroyed.
// Code that waits across frames keeps one of these, never a raw pointer.
// T may still be incomplete where a Ref is declared (a member naming a class that names it back).
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target)
        : handle_(target != nullptr ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref points at objects and components");
        return static_cast<T*>(static_cast<Object*>(HandleTable::Resolve(handle_)));
    }
    bool Gone() const { return Get() == nullptr; }
    explicit operator bool() const { return !Gone(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    ObjectHandle Handle() const { return handle_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

private:
    ObjectHandle handle_;
};

} // namespace engine
