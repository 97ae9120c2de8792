#pragma once

#include "engine/handle_table.h"

namespace engine {

// Base of everything a Ref can point at (objects and components): holds its handle for its
// whole life, so a Ref answers "gone" once it has been freed.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle_; }

protected:
    Object() : handle_(HandleTable::Acquire(this)) {}
    ~Object() { HandleTable::Release(handle_); }

private:
    ObjectHandle handle_;
};

} // namespace engine
