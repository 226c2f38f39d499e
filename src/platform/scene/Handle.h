#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace Driftwood {

/// A slot of the stage's table and the generation it had when a node took it.
struct NodeId {
    const uint32_t* Slot = nullptr;
    uint32_t Generation = 0;

    bool IsAlive() const { return Slot && *Slot == Generation; }
    bool operator==(const NodeId&) const = default;
};

/// Refers to a node or a component that may be destroyed at any time, and reads as empty from then on.
///
/// A view may keep plain references to its own children, and a scene's presenter to that scene's views.
/// Everything else that is kept across frames needs a handle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : _object(&object), _id(object.Id()) {}

    /// Null if the object has been destroyed.
    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }

    /// Throws if the object has been destroyed.
    T& operator*() const {
        if (!_id.IsAlive()) throw std::logic_error("The scene object is missing or has been destroyed");
        return *_object;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Handle&) const = default;

private:
    T* _object = nullptr;
    NodeId _id;
};

} // namespace Driftwood
