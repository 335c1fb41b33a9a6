/*
 * Checks single conditions on parameters, and the logic that combines several into one answer for
 * a widget. A table covers how a condition is compared and how it is forced to hold, including
 * what the host hears of it. The other tests cover when the combined answer is evaluated, when it
 * causes a redraw, and whether it stays right while two threads change its parameters.
 */
#include "corvex/gui/cond_logic.h"
#include "tests/spare_widgets/spare_editor.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace {

using namespace corvex;
using namespace testing_support;
using enum ConditionOp;

TEST(Condition, ComparesAndForces) {
    // The parameter's own range and steps decide the outcome. Voices runs from 2 to 5 in whole
    // numbers: 4.9 is taken as 4, 9 ends at 5 and so does not hold, and nothing is below 2, so
    // that row changes nothing. Forcing notEqual goes to the far end, from 3 to 5 but from 5 to 2.
    // A forceValue replaces the value that would be chosen, as in 3.9, which gives 3.
    const struct {
        SpareParam parameter;
        double before;
        ConditionOp op;
        double value;
        bool holdsBefore, holdsAfter;
        double after;
        std::optional<double> forceValue = std::nullopt;
    } cases[] = {
        {voices, 3, alwaysTrue, 0, true, true, 3},
        {voices, 3, alwaysFalse, 0, false, false, 3, 4},
        {voices, 2, equal, 2.9, true, true, 2},
        {voices, 3, equal, 4.9, false, true, 4},
        {voices, 3, equal, 9, false, false, 5},
        {level, 0, equal, 0.75, false, true, 0.75},
        {voices, 3, notEqual, 3, false, true, 5},
        {voices, 5, notEqual, 5, false, true, 2},
        {level, 1, notEqual, 1, false, true, 0},
        {power, 1, notEqual, 1, false, true, 0},
        {voices, 3, lessThan, 3, false, true, 2},
        {voices, 3, lessThan, 2, false, false, 3},
        {level, 0.5, greaterThan, 0.5, false, true, 1},
        {power, 0, greaterThan, 1, false, false, 0},
        {voices, 4, lessOrEqual, 4, true, true, 4},
        {voices, 5, lessOrEqual, 4, false, true, 2},
        {voices, 4, greaterOrEqual, 4, true, true, 4},
        {voices, 2, greaterOrEqual, 3, false, true, 5},
        {voices, 2, greaterOrEqual, 3, false, true, 3, 3.9},
        {power, 0, equal, 1, false, true, 1, 0.1},
    };
    SpareStage stage;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        stage.setFromHost(c.parameter, c.before);
        const Condition condition{c.op, &stage.param(c.parameter), c.value, c.forceValue};
        EXPECT_EQ(condition.eval(), c.holdsBefore);
        // Returns whether the condition holds afterwards, so it is false where no value of the
        // parameter can satisfy it.
        EXPECT_EQ(condition.forceEnable(), c.holdsAfter);
        EXPECT_EQ(stage.param(c.parameter).getPlain(), c.after);
        const std::string index = std::to_string(c.parameter);
        // A change must reach the host as one complete gesture, and a parameter left as it was
        // must cause no calls. Taking the calls also empties the log for the next case.
        EXPECT_EQ(stage.host.takeCalls(),
                  c.after == c.before ? "" : "begin " + index + ", set " + index + ", end " + index);
    }
}

TEST(CondLogic, IsFalseUntilItFirstEvaluates) {
    CondLogic logic(nullptr);
    EXPECT_TRUE(logic.isFalse());
    logic.combine(SubconditionOp::allTrue);
    EXPECT_TRUE(logic.isFalse()) << "the same combination is no reason to evaluate";
    logic.add({alwaysTrue});
    EXPECT_TRUE(logic.isTrue());

    CondLogic recombined(nullptr);
    // The first call already differs from the default allTrue, and the second changes it back, so
    // the logic has evaluated with no conditions at all.
    recombined.combine(SubconditionOp::anyTrue);
    recombined.combine(SubconditionOp::allTrue);
    EXPECT_TRUE(recombined.isTrue()) << "all of no conditions hold";
}

TEST(CondLogic, CombinesItsConditionsAndRedrawsOnlyWhenTheAnswerChanges) {
    SpareStage stage;
    CondLogic logic(&stage.add<UIElement>({0, 0, 10, 10}, UIElementFlags::drawsPBR));
    // Any of no conditions is false, whereas all of none is true.
    logic.combine(SubconditionOp::anyTrue);
    EXPECT_TRUE(logic.isFalse());
    // Voices starts above 2 and power starts off, so one condition holds: enough for anyTrue but
    // not for allTrue.
    logic.add({greaterThan, &stage.param(voices), 2});
    logic.addEqual(stage.param(power), 1);
    EXPECT_TRUE(logic.isTrue());
    logic.combine(SubconditionOp::allTrue);
    EXPECT_TRUE(logic.isFalse());

    // Draws what is still pending, so that later frames show only what the logic causes.
    stage.frame();
    // 4 is still above 2 and power is still off, so the answer stays false and the frame must be
    // empty.
    stage.setFromHost(voices, 4);
    EXPECT_TRUE(stage.frame().empty());
    stage.setFromHost(power, 1);
    EXPECT_TRUE(logic.isTrue());
    EXPECT_FALSE(stage.frame().empty());
}

TEST(CondLogic, EndsOnTheRightAnswerWhenTwoThreadsChangeItsParameters) {
    BoolParameter first(0, "First", false);
    BoolParameter second(1, "Second", false);
    CondLogic logic(nullptr);
    logic.addEqual(first, 1);
    logic.addEqual(second, 1);

    int staleAnswers = 0;
    // Runs once per round, after both threads have arrived and before either goes on, so it reads
    // without a race. Both parameters then hold the same value, and the answer must equal it.
    std::barrier bothDone(2, [&]() noexcept { staleAnswers += logic.isTrue() != first.value(); });
    const auto toggle = [&bothDone](Parameter* parameter) {
        for (int round = 1; round <= 500; ++round) {
            // Odd rounds switch on and even rounds off. Both start off, so both change in each of
            // the 500 rounds, at about the same time.
            parameter->setFromHost(round % 2);
            bothDone.arrive_and_wait();
        }
    };
    std::thread other(toggle, &second);
    // This thread is the second of the two that the barrier waits for.
    toggle(&first);
    other.join();
    EXPECT_EQ(staleAnswers, 0);
}

} // namespace
