#pragma once

#include "vanta/gui/parameter_watch.h"

#include <array>

namespace corvex {

enum class ConditionOp {
    alwaysTrue,
    alwaysFalse,
    equal,
    notEqual,
    lessThan,
    greaterThan,
    lessOrEqual,
    greaterOrEqual,
};

/// A comparison of a parameter's plain value, on the left, with a constant.
struct Condition {
    ConditionOp op = ConditionOp::alwaysTrue;
    vanta::Parameter* parameter = nullptr; ///< Null only for the two constant tests.
    double value = 0;                      ///< For an integer or boolean parameter, its fraction is dropped.
    /// What `forceEnable` sets, in place of `value` or an end of the range.
    std::optional<double> forceValue = std::nullopt;

    /// Any thread.
    bool eval() const;
    /// Makes the condition true, if it is not, in a gesture of its own. False when that fails.
    bool forceEnable() const;
};

enum class SubconditionOp { allTrue, anyTrue };

/// Decides from the values of parameters whether a widget is enabled, and redraws it when the answer changes.
/// The parameters may change on any thread; all calls are the window's.
class CondLogic : vanta::Pinned {
public:
    static constexpr std::size_t maxConditions = 12;

    /// `owner` may be null.
    explicit CondLogic(vanta::UIElement* owner) : owner_(owner) {}

    /// One more than `maxConditions` ends the process.
    void add(const Condition& condition);
    /// The condition that `parameter` equals `value`.
    void addEqual(vanta::Parameter& parameter, int value) {
        add({ConditionOp::equal, &parameter, double(value)});
    }
    void combine(SubconditionOp op);
    std::size_t count() const { return count_; }

    /// False until a condition is added or the combination changes; after that, with no conditions,
    /// `allTrue` holds and `anyTrue` does not.
    bool isTrue() const { return state_ == State::isTrue; }
    bool isFalse() const { return !isTrue(); }
    /// Forces every condition, in order.
    void forceEnable() const;

private:
    std::span<const Condition> conditions() const { return {conditions_.data(), count()}; }
    bool evaluate() const;
    void update();

    vanta::UIElement* const owner_;
    /// Never moves, and an entry is whole before it is counted: other threads read it without a lock.
    std::array<Condition, maxConditions> conditions_;
    std::atomic<std::size_t> count_{0};
    std::atomic<SubconditionOp> combineOp_{SubconditionOp::allTrue};
    enum class State { notEvaluated, isFalse, isTrue };
    std::atomic<State> state_{State::notEvaluated};
    vanta::Vec<vanta::Owned<vanta::ParameterWatch>> watches_;
};

} // namespace corvex
