// What a host hands over with a block, beside the samples.

#pragma once

#include "tools/vst3host/host_object.h"

#include <deque>
#include <tuple>
#include <vector>

namespace vst3host {

/// One parameter's points in a block.
struct Lane {
    /// An offset for a point that the host then fails to give.
    static constexpr std::int32_t unreadable = INT32_MIN;

    ParamID id;
    // Pairs of offset and value, handed over in the order given: nothing here sorts or checks
    // them.
    std::vector<std::pair<std::int32_t, double>> points;
};

class ParamValueQueue final : public HostObject<IParamValueQueue> {
public:
    explicit ParamValueQueue(Lane lane) : lane_(std::move(lane)) {}

    ParamID getParameterId() override { return lane_.id; }
    std::int32_t getPointCount() override { return std::int32_t(lane_.points.size()); }
    // An index outside the points makes `at` throw; a negative one turns into a huge size and
    // throws too. Offset and value are written even when the call fails: a point
    // {Lane::unreadable, 0.5} still counts in `getPointCount`, but asking for it does not return
    // ok.
    Result getPoint(std::int32_t index, std::int32_t& offset, double& value) override {
        std::tie(offset, value) = lane_.points.at(std::size_t(index));
        return okIf(offset != Lane::unreadable);
    }
    Result addPoint(std::int32_t, double, std::int32_t&) override { return Result::notImplemented; }

private:
    Lane lane_;
};

class ParameterChanges final : public HostObject<IParameterChanges> {
public:
    // Each lane is copied into a queue of its own, built in place, since the atomic count in
    // `HostObject` rules out copying or moving a queue.
    explicit ParameterChanges(const std::vector<Lane>& lanes) : queues_(lanes.begin(), lanes.end()) {}

    std::int32_t getParameterCount() override { return std::int32_t(queues_.size()); }
    // Lends a pointer into `queues_` without counting a reference. It holds as long as this object
    // does, because the deque never changes after construction.
    IParamValueQueue* getParameterData(std::int32_t index) override {
        return &queues_.at(std::size_t(index));
    }
    IParamValueQueue* addParameterData(const ParamID&, std::int32_t&) override { return nullptr; }

private:
    std::deque<ParamValueQueue> queues_;
};

class EventList final : public HostObject<IEventList> {
public:
    std::vector<Event> events;

    std::int32_t getEventCount() override { return std::int32_t(events.size()); }
    Result getEvent(std::int32_t index, Event& event) override {
        event = events.at(std::size_t(index));
        return Result::ok;
    }
    Result addEvent(Event& event) override {
        events.push_back(event);
        return Result::ok;
    }
};

/// A call of `process`, with one bus each way; a side without channels has no bus.
struct Block : vanta::Pinned {
    // `data` points at members of this same object, so a block has to stay where it was built. The
    // channel pointers are borrowed: the caller keeps the samples alive.
    Block(std::vector<float*> inputChannels, std::vector<float*> outputChannels, int frames,
          const std::vector<Lane>& lanes = {})
        : inputs(std::move(inputChannels)), outputs(std::move(outputChannels)), changes(lanes) {
        data.numSamples = frames;
        // Two empty channel lists, as `flush` passes them, give zero buses and null bus pointers,
        // while the parameter changes and event lists are still handed over.
        data.numInputs = inputs.empty() ? 0 : 1;
        data.numOutputs = outputs.empty() ? 0 : 1;
        data.inputs = inputs.empty() ? nullptr : &inputBus;
        data.outputs = outputs.empty() ? nullptr : &outputBus;
        data.inputParameterChanges = &changes;
        data.inputEvents = &inputEvents;
        data.outputEvents = &outputEvents;
    }

    std::vector<float*> inputs;
    std::vector<float*> outputs;
    // The initialisers of both buses read `inputs` and `outputs`, so the buses must stay declared
    // after them.
    AudioBusBuffers inputBus = {std::int32_t(inputs.size()), 0, inputs.data()};
    AudioBusBuffers outputBus = {std::int32_t(outputs.size()), 0, outputs.data()};
    ParameterChanges changes;
    EventList inputEvents;
    EventList outputEvents;
    ProcessData data = {};
};

} // namespace vst3host
