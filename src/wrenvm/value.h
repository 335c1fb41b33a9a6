#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace wrenvm {

class Heap;

/// Anything that the collector owns.
struct Object {
    virtual ~Object() = default;

    /// Marks every object that this one refers to.
    virtual void trace(Heap&) const {}

    /// About how many bytes it holds; this paces the collector.
    virtual std::size_t footprint() const = 0;

    bool marked = false;
};

/// From `string` on, a value refers to an object. Scripts never see a `function`.
enum class Kind : std::uint8_t {
    null,
    boolean,
    number,
    string,
    list,
    map,
    range,
    closure,
    type,
    instance,
    foreign,
    function
};

/// What a variable holds. It converts implicitly from what it can hold, so natives just return their result.
class Value {
public:
    Value() = default;

    template <std::same_as<bool> Bool>
    Value(Bool value) : kind_(Kind::boolean), number_(value ? 1 : 0) {}

    Value(double value) : kind_(Kind::number), number_(value) {}

    template <std::derived_from<Object> T>
    Value(T& object) : kind_(T::kind), object_(&object) {}

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }
    bool isNumber() const { return kind_ == Kind::number; }

    /// Everything but `false` and `null`.
    bool isTruthy() const { return kind_ == Kind::boolean ? number_ != 0 : !isNull(); }

    double number() const { return number_; }
    Object* object() const { return kind_ >= Kind::string ? object_ : nullptr; }

    template <class T>
    T& as() const {
        return *static_cast<T*>(object_);
    }

    template <class T>
    T* tryAs() const {
        return kind_ == T::kind ? &as<T>() : nullptr;
    }

    /// Built-in equality: by content for numbers, strings and ranges, otherwise by identity.
    /// NaN equals itself here, so that a map finds it again.
    bool operator==(const Value& other) const;

    /// Equal for equal values, and well spread in its low bits.
    std::size_t hash() const;

private:
    Kind kind_ = Kind::null;
    union {
        double number_ = 0;
        Object* object_;
    };
};

} // namespace wrenvm
