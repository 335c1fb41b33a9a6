#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace vanta {

template <class Signature>
class FunctionRef;

/// A borrowed callable for parameters: two words and no heap call. It must not outlive what it refers to.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
                 std::is_invocable_r_v<Result, Callable&, Arguments...>)
    FunctionRef(Callable&& callable)
        : context_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* context, Arguments... arguments) -> Result {
              auto& target = *static_cast<std::remove_reference_t<Callable>*>(context);
              return static_cast<Result>(target(std::forward<Arguments>(arguments)...));
          }) {}

    Result operator()(Arguments... arguments) const {
        return call_(context_, std::forward<Arguments>(arguments)...);
    }

private:
    void* context_;
    Result (*call_)(void*, Arguments...);
};

} // namespace vanta
