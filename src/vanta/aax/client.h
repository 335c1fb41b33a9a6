#pragma once

#include "vanta/aax/effect_parameters.h"
#include "vanta/aax/host_command.h"
#include "vanta/aax/render_context.h"
#include "vanta/client/audio_driver.h"

#include <limits>

namespace vanta::aax {

/// The identifier of an instance's one chunk, which holds the client's state.
constexpr TypeID stateChunkID = fourCC("Vant");

/// Counts changes, by which the host tells that its project needs saving.
class AAXParameterListener final : public IParameterListener {
public:
    void onParameterChanged(Parameter&) override { ++changeCounter_; }
    std::int32_t count() const { return std::int32_t(changeCounter_ & INT32_MAX); }

private:
    std::atomic<std::uint32_t> changeCounter_ = 0;
};

/// One plug-in instance: a `Client` behind the effect-parameters interface. `renderAudio` runs on the audio
/// thread, between `Initialize` and `Uninitialize`; parameters and chunks may be used on any thread
/// meanwhile.
class AAXClient final : public AAX_CEffectParameters {
public:
    explicit AAXClient(Owned<Client> client);
    ~AAXClient() override;

    Client& getClient() override { return *client_; }
    void setViewContainer(const AAX_VViewContainer* container) override {
        hostCommand_.setViewContainer(container);
    }

    Result Initialize(IACFUnknown* controller) override;
    Result Uninitialize() override;
    Result ResetFieldData(FieldIndex field, void* data, std::uint32_t size) override;
    void renderAudio(const RenderContext& context);

    // client_parameters.cpp

    Result GetNumberOfParameters(std::int32_t* count) override;
    Result GetMasterBypassParameter(AAX_IString* id) override;
    Result GetParameterIsAutomatable(ParamID id, Boolean* automatable) override;
    Result GetParameterNumberOfSteps(ParamID id, std::int32_t* steps) override;
    Result GetParameterName(ParamID id, AAX_IString* name) override;
    Result GetParameterNameOfLength(ParamID id, AAX_IString* name, std::int32_t length) override;
    Result GetParameterDefaultNormalizedValue(ParamID id, double* value) override;
    Result GetParameterType(ParamID id, ParameterType* type) override;
    Result GetParameterIndex(ParamID id, std::int32_t* index) override;
    Result GetParameterIDFromIndex(std::int32_t index, AAX_IString* id) override;
    Result GetParameterValueFromString(ParamID id, double* value, const AAX_IString& text) override;
    Result GetParameterStringFromValue(ParamID id, double value, AAX_IString* text, std::int32_t) override;
    Result GetParameterValueString(ParamID id, AAX_IString* text, std::int32_t maxLength) override;
    Result GetParameterNormalizedValue(ParamID id, double* value) override;
    Result SetParameterNormalizedValue(ParamID id, double value) override;
    Result SetParameterNormalizedRelative(ParamID id, double delta) override;
    Result UpdateParameterNormalizedValue(ParamID id, double value, std::int32_t source) override;
    Result UpdateParameterNormalizedRelative(ParamID id, double delta) override;
    Result GetNumberOfChanges(std::int32_t* count) override;

    // client_chunks.cpp

    Result GetNumberOfChunks(std::int32_t* count) override;
    Result GetChunkIDFromIndex(std::int32_t index, TypeID* chunkID) override;
    Result GetChunkSize(TypeID chunkID, std::uint32_t* size) override;
    Result GetChunk(TypeID chunkID, Chunk* chunk) override;
    Result SetChunk(TypeID chunkID, const Chunk* chunk) override;
    Result CompareActiveChunk(const Chunk* chunk, Boolean* isEqual) override;

private:
    /// Announces the parameters and the latency to a host that has just been attached.
    Result EffectInit();
    void callForEachParameter(Result (AAX_IACFAutomationDelegate::*operation)(ParamID));
    void resetIfNeeded(float sampleRate, LegalIO hostLayout);
    void reportLatency(double sampleRate);
    TimeInfo currentTime() const;
    void receiveMidi(AAX_IMIDINode& node);
    void sendMidi(AAX_IMIDINode& node) const;

    /// The client's parameter of that identifier, or null.
    Parameter* findParameter(ParamID id) const;
    /// Gives `out` either `forBypass` or what `get` makes of the client's parameter.
    template <class Out, class Value, class Get>
    Result answer(ParamID id, Out* out, Value forBypass, Get get) const;
    Vec<std::uint8_t> presentState() const;

    AAX_VController controller_;
    AAX_VTransport transport_;
    AAX_VAutomationDelegate automation_;
    AAXHostCommand hostCommand_{automation_};
    AAXParameterListener listener_;
    Owned<Client> client_;
    AudioDriver driver_{*client_};

    std::atomic<bool> bypassed_ = false;
    std::atomic<bool> resetNeeded_ = false;
    /// The room that the host makes for a chunk is what it was last told.
    std::atomic<std::size_t> announcedChunkSize_ = SIZE_MAX;

    // The audio thread's own.
    LegalIO lastLayout_;
    float lastSampleRate_ = std::numeric_limits<float>::quiet_NaN();
};

} // namespace vanta::aax
