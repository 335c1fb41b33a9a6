/*
 * Supplies fixed answers for the host operations that need no logic of the client's, so that a
 * derived class writes only the rest. `IACFAAXClient` adds two editor calls to the V3 interface
 * under an identifier of its own, and `CACFUnknown` publishes that identifier beside the three
 * host versions. The answers are final and keep no state: touches and notifications are accepted
 * and dropped, and a few outputs are zeroed.
 */
#pragma once

#include "vanta/aax/host_wrappers.h"
#include "vanta/client/client.h"

namespace vanta::aax {

/// Our own extension, through which the editor object reaches the instance that the host pairs it with.
struct IACFAAXClient : AAX_IACFEffectParameters_V3 {
    // Comes after the inherited operations, so their slots stay where the host expects them.
    virtual Client& getClient() = 0;
    /// Where the editor's resize requests go; borrowed, and null while there is no view.
    virtual void setViewContainer(const AAX_VViewContainer* container) = 0;
};

// `QueryInterface` matches on this value, so querying an object that does not publish it yields
// null instead of a wrong cast.
template <>
inline constexpr UID iid<IACFAAXClient> = {
    0x479AC1D5, 0x6B95, 0x4365, {0xB2, 0xAD, 0x0F, 0xC8, 0x05, 0x9C, 0x17, 0x7E}};

/// Answers the operations that a client has nothing to say to.
class AAX_CEffectParameters : public CACFUnknown<IACFAAXClient, AAX_IACFEffectParameters_V3,
                                                 AAX_IACFEffectParameters_V2, AAX_IACFEffectParameters> {
public:
    Result NotificationReceived(TypeID, const void*, std::uint32_t) final { return success; }
    Result SetParameterDefaultNormalizedValue(ParamID, double) final { return unimplemented; }
    Result GetParameterOrientation(ParamID, std::int32_t* orientation) final {
        return zero(orientation, success);
    }
    // Leaves the output pointer unwritten, so the result has to be checked before it is used.
    Result GetParameter(ParamID, void**) final { return invalidParameterID; }
    Result GetParameterValueInfo(ParamID, std::int32_t, std::int32_t* value) final {
        return zero(value, unimplemented);
    }
    Result TouchParameter(ParamID) final { return success; }
    Result ReleaseParameter(ParamID) final { return success; }
    Result UpdateParameterTouch(ParamID, Boolean) final { return success; }
    Result GenerateCoefficients() final { return success; }
    Result TimerWakeup() final { return success; }
    Result GetCurveData(TypeID, const float*, std::uint32_t, float*) final { return unimplemented; }
    // Succeeds with a count of 0 and leaves the buffer untouched.
    Result GetCustomData(TypeID, std::uint32_t, void*, std::uint32_t* written) final {
        return zero(written, success);
    }
    Result SetCustomData(TypeID, std::uint32_t, const void*) final { return success; }
    Result DoMIDITransfers() final { return success; }
    Result RenderAudio_Hybrid(HybridRenderInfo*) final { return success; }
    Result UpdateMIDINodes(FieldIndex, MidiPacket&) final { return success; }
    Result UpdateControlMIDINodes(TypeID, MidiPacket&) final { return success; }
    Result GetCurveDataMeterIds(TypeID, std::uint32_t*, std::uint32_t*) final { return unimplemented; }
    Result GetCurveDataDisplayRange(TypeID, float*, float*, float*, float*) final { return unimplemented; }

protected:
    // Clears the output even when `result` is an error, so a caller that ignores the result reads
    // 0 and not stale memory. `out` must not be null.
    template <class Number>
    static Result zero(Number* out, Result result) {
        *out = 0;
        return result;
    }
};

} // namespace vanta::aax
