#pragma once

#include "wrenvm/value.h"
#include "wrenvm/vm.h"

#include <span>
#include <vector>

namespace wrenvm {

/// Owns all objects and frees the unreachable ones by marking and sweeping.
///
/// Allocating never collects. The interpreter does so between instructions, when all that is alive can be
/// reached from its roots, so neither the compiler nor a native has to protect its temporaries.
class Heap {
public:
    explicit Heap(const Configuration& configuration)
        : configuration_(configuration), threshold_(configuration.initialHeapSize) {}

    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        auto owned = vanta::mallocNew<T>(std::forward<Arguments>(arguments)...);
        T& object = *owned;
        size_ += object.footprint();
        objects_.push_back(std::move(owned));
        return object;
    }

    /// Accounts for an object that grew after it was made.
    void grow(std::size_t bytes) { size_ += bytes; }

    std::size_t size() const { return size_; }
    bool wantsCollection() const { return size_ > threshold_; }
    void requestCollection() { threshold_ = 0; }

    /// Takes null too.
    void mark(Object* object);
    void mark(std::span<const Value> values);

    /// Frees what cannot be reached from the objects marked since the last call.
    void sweep();

private:
    const Configuration& configuration_;
    std::vector<vanta::Owned<Object>> objects_;
    /// Marked but not traced. With this list in place of recursion, a long chain needs no deep stack.
    std::vector<Object*> pending_;
    std::size_t size_ = 0;
    std::size_t threshold_;
};

} // namespace wrenvm
