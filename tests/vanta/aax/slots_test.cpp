// Each operation of the adapter's objects, called as a host calls it: by its index in the table.

#include "tests/vanta/aax/hosted.h"

#include <functional>
#include <sstream>

namespace {

using namespace testing_support;

// One row of a test: `operation` only labels a failure, `call` performs the operation and renders
// its outcome, and `expected` is that text. Building an array of rows calls nothing. The calls run
// later, in expectAnswers, so lambdas that capture locals by reference see what earlier rows left
// in them.
struct Answer {
    const char* operation;
    std::function<std::string()> call;
    std::string expected;
};

/// The result, and then what the call has left in `value`, or what `value` reads once it is over.
template <class Value>
std::string text(Result result, const Value& value) {
    // `value` is bound by reference and read only here, after the call that gave `result` has
    // returned. In text(call(p, ..., &integer), integer) it therefore doesn't matter which
    // argument is evaluated first. Taking it by value could print the number from before the call.
    std::ostringstream out;
    out << result << " ";
    // A callable is run at this point, so a row can report state that is reached through the
    // object, such as the gain after an edit, and not just an output variable.
    if constexpr (std::is_invocable_v<Value>)
        out << value();
    else
        out << value;
    return out.str();
}

// Rows run in array order, and a mismatch doesn't stop the loop. Since rows can share state, one
// broken operation may fail later rows too, so look at the first failure first.
void expectAnswers(std::span<const Answer> answers) {
    for (const Answer& answer : answers)
        EXPECT_EQ(answer.call(), answer.expected) << answer.operation;
}

// The rows also pin how indices relate to IDs: ID "2" sits at index 3 and index 4 holds ID "3", so
// in both the index is one more than the ID.
TEST(AAXSlots, EachOperationOfTheEffectParametersSitsAtItsIndex) {
    using P = AAX_IACFEffectParameters;
    HostedAAX<MidiClient> aax;
    Object* const p = aax.Instance::parameters();
    // `in` holds the gain as displayed, not normalized: the row that parses "0.50" expects 0.25.
    HostString out, in("0.50");
    // These starting values differ from the first answer expected in each variable, for example -1
    // against 6 parameters and 2 against a flag of 0. A call that returns 0 but writes nothing
    // thus fails its row.
    double number = -1;
    std::int32_t integer = -1;
    std::uint32_t unsignedInteger = 1;
    Boolean flag = 2;
    void* pointer = &aax;
    float curve = 0;
    MidiPacket packet = {};
    // Saved while the gain is still at its default of 0.5, so that SetChunk has something to
    // restore once the edits have moved it.
    Instance::State state = aax.saveState();
    // This points into the storage of `state`, which must stay alive and unchanged until the rows
    // that use the chunk have run.
    const auto* chunk = reinterpret_cast<const ChunkHeader*>(state.data());
    const auto string = [&](Result result) { return text(result, out.text); };
    // The cast makes the stream print a digit even if Boolean is a character-sized type.
    const auto flagged = [&] { return int(flag); };
    const auto gain = [&] { return aax.value("2"); };

    // The order of the rows matters. The gain, parameter "2", starts at 0.5, is set to 0.25,
    // raised by 0.25 to 0.5, updated to 0.75, lowered by 0.5 to 0.25, and put back to 0.5 by
    // SetChunk. GetNumberOfChanges expects 1 because a single edit precedes it, and
    // CompareActiveChunk expects 0 because the gain still differs from the chunk at that point.
    // Adding or moving an edit changes the answers after it.
    const Answer answers[] = {
        {"NotificationReceived", [&] { return text(call(p, P::NotificationReceived, 0, nullptr, 0), ""); },
         "0 "},
        {"GetNumberOfParameters", [&] { return text(call(p, P::GetNumberOfParameters, &integer), integer); },
         "0 6"},
        {"GetMasterBypassParameter",
         [&] { return string(call(p, P::GetMasterBypassParameter, out.object())); }, "0 MasterBypassID"},
        {"GetParameterIsAutomatable",
         [&] { return text(call(p, P::GetParameterIsAutomatable, "4", &flag), flagged); }, "0 0"},
        {"GetParameterNumberOfSteps",
         [&] { return text(call(p, P::GetParameterNumberOfSteps, "1", &integer), integer); }, "0 3"},
        {"GetParameterName", [&] { return string(call(p, P::GetParameterName, "1", out.object())); },
         "0 Shape"},
        {"GetParameterNameOfLength",
         [&] { return string(call(p, P::GetParameterNameOfLength, "1", out.object(), 3)); }, "0 Sha"},
        {"GetParameterDefaultNormalizedValue",
         [&] { return text(call(p, P::GetParameterDefaultNormalizedValue, "0", &number), number); }, "0 1"},
        {"SetParameterDefaultNormalizedValue",
         [&] { return text(call(p, P::SetParameterDefaultNormalizedValue, "0", 0.5), ""); }, "-20009 "},
        {"GetParameterType", [&] { return text(call(p, P::GetParameterType, "2", &integer), integer); },
         "0 1"},
        {"GetParameterOrientation",
         [&] { return text(call(p, P::GetParameterOrientation, "2", &integer), integer); }, "0 0"},
        {"GetParameter", [&] { return text(call(p, P::GetParameter, "2", &pointer), ""); }, "-20001 "},
        {"GetParameterIndex", [&] { return text(call(p, P::GetParameterIndex, "2", &integer), integer); },
         "0 3"},
        {"GetParameterIDFromIndex",
         [&] { return string(call(p, P::GetParameterIDFromIndex, 4, out.object())); }, "0 3"},
        {"GetParameterValueInfo",
         [&] {
             // Any nonzero number would do: the 0 in the answer shows that the call clears its
             // output even though it fails.
             integer = 5;
             return text(call(p, P::GetParameterValueInfo, "2", 0, &integer), integer);
         },
         "-20009 0"},
        {"GetParameterValueFromString",
         [&] { return text(call(p, P::GetParameterValueFromString, "2", &number, *in.object()), number); },
         "0 0.25"},
        {"GetParameterStringFromValue",
         [&] { return string(call(p, P::GetParameterStringFromValue, "1", 1.0, out.object(), 1)); },
         "0 µ-Saw"},
        {"GetParameterValueString",
         [&] { return string(call(p, P::GetParameterValueString, "1", out.object(), 4)); }, "0 Squ"},
        {"SetParameterNormalizedValue",
         [&] { return text(call(p, P::SetParameterNormalizedValue, "2", 0.25), gain); }, "0 0.25"},
        {"GetNumberOfChanges", [&] { return text(call(p, P::GetNumberOfChanges, &integer), integer); },
         "0 1"},
        {"SetParameterNormalizedRelative",
         [&] { return text(call(p, P::SetParameterNormalizedRelative, "2", 0.25), gain); }, "0 0.5"},
        {"GetParameterNormalizedValue",
         [&] { return text(call(p, P::GetParameterNormalizedValue, "2", &number), number); }, "0 0.5"},
        {"UpdateParameterNormalizedValue",
         [&] { return text(call(p, P::UpdateParameterNormalizedValue, "2", 0.75, 0), gain); }, "0 0.75"},
        {"UpdateParameterNormalizedRelative",
         [&] { return text(call(p, P::UpdateParameterNormalizedRelative, "2", -0.5), gain); }, "0 0.25"},
        {"TouchParameter", [&] { return text(call(p, P::TouchParameter, "2"), ""); }, "0 "},
        {"ReleaseParameter", [&] { return text(call(p, P::ReleaseParameter, "2"), ""); }, "0 "},
        {"UpdateParameterTouch", [&] { return text(call(p, P::UpdateParameterTouch, "2", 1), ""); }, "0 "},
        {"GenerateCoefficients", [&] { return text(call(p, P::GenerateCoefficients), ""); }, "0 "},
        {"GetNumberOfChunks", [&] { return text(call(p, P::GetNumberOfChunks, &integer), integer); }, "0 1"},
        {"GetChunkIDFromIndex",
         [&] { return text(call(p, P::GetChunkIDFromIndex, 1, &unsignedInteger), unsignedInteger); },
         "-20006 0"},
        {"GetChunkSize",
         [&] {
             // The row before has left 0 here, so without this reset the expected 0 would prove
             // nothing.
             unsignedInteger = 1;
             return text(call(p, P::GetChunkSize, 0, &unsignedInteger), unsignedInteger);
         },
         "-20007 0"},
        {"CompareActiveChunk", [&] { return text(call(p, P::CompareActiveChunk, chunk, &flag), flagged); },
         "0 0"},
        {"SetChunk", [&] { return text(call(p, P::SetChunk, vanta::fourCC("Vant"), chunk), gain); }, "0 0.5"},
        {"TimerWakeup", [&] { return text(call(p, P::TimerWakeup), ""); }, "0 "},
        {"GetCurveData", [&] { return text(call(p, P::GetCurveData, 0, &curve, 1, &curve), ""); }, "-20009 "},
        {"GetCustomData",
         [&] {
             // The assignment is made while the arguments are evaluated, so the 4 is in place
             // before the call, which has to replace it with 0.
             return text(call(p, P::GetCustomData, 0, 4, &curve, &(unsignedInteger = 4)), unsignedInteger);
         },
         "0 0"},
        {"SetCustomData", [&] { return text(call(p, P::SetCustomData, 0, 0, nullptr), ""); }, "0 "},
        {"DoMIDITransfers", [&] { return text(call(p, P::DoMIDITransfers), ""); }, "0 "},
        {"RenderAudio_Hybrid", [&] { return text(call(p, P::RenderAudio_Hybrid, nullptr), ""); }, "0 "},
        {"UpdateMIDINodes", [&] { return text(call(p, P::UpdateMIDINodes, 3, packet), ""); }, "0 "},
        {"UpdateControlMIDINodes", [&] { return text(call(p, P::UpdateControlMIDINodes, 0, packet), ""); },
         "0 "},
        {"GetCurveDataMeterIds",
         [&] { return text(call(p, P::GetCurveDataMeterIds, 0, &unsignedInteger, &unsignedInteger), ""); },
         "-20009 "},
        {"GetCurveDataDisplayRange",
         [&] { return text(call(p, P::GetCurveDataDisplayRange, 0, &curve, &curve, &curve, &curve), ""); },
         "-20009 "},
    };
    expectAnswers(answers);
}

TEST(AAXSlots, EachOperationOfTheEditorObjectSitsAtItsIndex) {
    using G = AAX_IACFEffectGUI;
    HostedAAX<EditorClient> aax;
    Object* const gui = aax.Instance::gui();
    // Only the address is used. It is compared with the parent the editor was given, and the int
    // itself is never read.
    int window = 0;
    ViewContainer view(&window);
    HostString label;
    // Before a container is set, GetViewSize succeeds but leaves the size alone, so the first row
    // expects these -1s back.
    Point size = {-1, -1};
    // The call is already over when this runs, since its result is the argument, so `size` is
    // current. The cast keeps std::to_string from adding decimals.
    const auto measured = [&](Result result) {
        return text(result, size.horizontal) + " " + std::to_string(int(size.vertical));
    };
    const auto parent = [&] { return aax.client.editor().parent; };

    // GetViewSize is asked twice on purpose, before and after SetViewContainer, with 300 by 200
    // expected once the container is there. Uninitialize has to come last, because it takes away
    // the parent that SetViewContainer set.
    const Answer answers[] = {
        {"NotificationReceived", [&] { return text(call(gui, G::NotificationReceived, 0, nullptr, 0), ""); },
         "0 "},
        {"GetViewSize", [&] { return measured(call(gui, G::GetViewSize, &size)); }, "0 -1 -1"},
        {"SetViewContainer",
         [&] {
             // The parent is compared inside a lambda so that text() looks at it after the call. A
             // plain comparison as the argument could be evaluated before it.
             return text(call(gui, G::SetViewContainer, view.unknown()), [&] { return parent() == &window; });
         },
         "0 1"},
        {"GetViewSize", [&] { return measured(call(gui, G::GetViewSize, &size)); }, "0 300 200"},
        {"Draw", [&] { return text(call(gui, G::Draw, nullptr), ""); }, "0 "},
        {"TimerWakeup", [&] { return text(call(gui, G::TimerWakeup), ""); }, "0 "},
        {"ParameterUpdated", [&] { return text(call(gui, G::ParameterUpdated, "0"), ""); }, "0 "},
        {"GetCustomLabel", [&] { return text(call(gui, G::GetCustomLabel, 0, label.object()), ""); },
         "-20004 "},
        {"SetControlHighlightInfo",
         [&] { return text(call(gui, G::SetControlHighlightInfo, "0", 1, 0), ""); }, "0 "},
        {"Uninitialize",
         [&] { return text(call(gui, G::Uninitialize), [&] { return parent() == nullptr; }); }, "0 1"},
    };
    expectAnswers(answers);
}

} // namespace
