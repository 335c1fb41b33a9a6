/*
 * Evaluates comparisons on parameters, and can set the parameters so that the comparisons hold.
 * Each condition added with a parameter gets a watch whose change event runs `update`, which
 * combines the conditions into one stored state and has the owner redrawn when that state flips.
 */
#include "corvex/gui/cond_logic.h"

#include "vanta/client/parameters.h"
#include "vanta/gui/parameter_gestures.h"

namespace corvex {

using namespace vanta;

namespace {

double operandOf(const Condition& condition) {
    // On a discrete parameter an operand of 2.7 counts as 2, a value that whole steps can equal.
    return condition.parameter->isDiscrete() ? std::trunc(condition.value) : condition.value;
}

/// The value that makes a false comparison true; nothing when a strict one asks for more than the range has.
std::optional<double> remedyFor(const Condition& condition) {
    const double operand = operandOf(condition);
    const double lowest = condition.parameter->getPlainMin();
    const double highest = condition.parameter->getPlainMax();
    switch (condition.op) {
    // Reached only when the value equals the operand, so either end of the range will do unless it
    // is the operand itself.
    case ConditionOp::notEqual: return operand == highest ? lowest : highest;
    case ConditionOp::lessThan: return lowest < operand ? std::optional(lowest) : std::nullopt;
    case ConditionOp::greaterThan: return highest > operand ? std::optional(highest) : std::nullopt;
    case ConditionOp::lessOrEqual: return lowest;
    case ConditionOp::greaterOrEqual: return highest;
    default: return operand;
    }
}

double asValueOf(const Parameter& parameter, double target) {
    // Anything above zero switches a bool on: 0.5 gives 1, where truncation would give 0.
    if (dynamic_cast<const BoolParameter*>(&parameter))
        return target > 0 ? 1 : 0;
    return parameter.isDiscrete() ? std::trunc(target) : target;
}

} // namespace

bool Condition::eval() const {
    // The constant conditions are settled first, as they may have no parameter.
    if (op == ConditionOp::alwaysTrue || op == ConditionOp::alwaysFalse)
        return op == ConditionOp::alwaysTrue;
    require(parameter != nullptr, "a comparison needs a parameter");
    // A NaN on either side is unordered: `notEqual` then holds and the other comparisons fail.
    const std::partial_ordering order = parameter->getPlain() <=> operandOf(*this);
    switch (op) {
    case ConditionOp::equal: return order == 0;
    case ConditionOp::notEqual: return order != 0;
    case ConditionOp::lessThan: return order < 0;
    case ConditionOp::greaterThan: return order > 0;
    case ConditionOp::lessOrEqual: return order <= 0;
    case ConditionOp::greaterOrEqual: return order >= 0;
    default: fatalError("unknown comparison");
    }
}

bool Condition::forceEnable() const {
    if (eval())
        return true;
    if (op == ConditionOp::alwaysFalse)
        return false;
    // A NaN `forceValue` counts as none, and the remedy is worked out from the comparison.
    const std::optional<double> target =
        forceValue && !std::isnan(*forceValue) ? forceValue : remedyFor(*this);
    if (!target)
        return false;
    const ScopedParamEdit edit(*parameter);
    parameter->setPlainFromGUI(asValueOf(*parameter, *target));
    // Looks again, because a `forceValue` need not satisfy the comparison.
    return eval();
}

void CondLogic::add(const Condition& condition) {
    require(count_ < maxConditions, "too many conditions");
    conditions_[count_] = condition;
    ++count_;
    if (condition.parameter) {
        // The watch keeps `this`, so the object must stay at its address while its watches live.
        watches_.pushBack(mallocNew<ParameterWatch>(*condition.parameter, [this](ParameterEvent event) {
            if (event == ParameterEvent::changed)
                update();
        }));
    }
    update();
}

void CondLogic::combine(SubconditionOp op) {
    if (combineOp_.exchange(op) != op)
        update();
}

void CondLogic::forceEnable() const {
    for (const Condition& condition : conditions())
        condition.forceEnable();
}

bool CondLogic::evaluate() const {
    // With no conditions, `allTrue` gives true and the other way of combining gives false.
    return combineOp_ == SubconditionOp::allTrue ? std::ranges::all_of(conditions(), &Condition::eval)
                                                 : std::ranges::any_of(conditions(), &Condition::eval);
}

void CondLogic::update() {
    // Whoever changes the state looks again: another thread may have stored a newer result in between.
    const auto evaluated = [this] { return evaluate() ? State::isTrue : State::isFalse; };
    // `exchange` returns the old state, so an unchanged result ends the loop without a redraw, and
    // a single flip takes two passes.
    for (State result = evaluated(); state_.exchange(result) != result; result = evaluated()) {
        if (owner_)
            owner_->setDirtyWhole();
    }
}

} // namespace corvex
