/*
 * Adapts a client to the table of operations that the host calls. createPlugInstance builds the
 * client, checks its layout and hands the host an instance, which lives until DestroyObject.
 * Dispatcher stores what the host reports, such as block size, sample rate and playing state, in
 * members, and passes requests about editor and presets on. Names, state and parameter values go
 * through operations of their own, which convert between the host's numbers and the client's.
 */
#include "vanta/flp/client.h"

#include "vanta/core/fp_guard.h"
#include "vanta/core/text.h"
#include "vanta/flp/host_values.h"
#include "vanta/flp/state.h"

#include <bit>
#include <cmath>

namespace vanta::flp {
namespace {

constexpr std::size_t numVoices = 100;
/// Room for this many messages between two renders is made in advance.
constexpr std::size_t expectedMidiMessages = 512;
constexpr std::intptr_t stateBytesPerParameter = 8;
// The editor is asked for the valid sizes nearest to these two extremes, which gives the limits
// reported to the host.
constexpr GUISize smallestWindow = {1, 1};
constexpr GUISize largestWindow = {32768, 32768};

// An infinite tail never fades out, so such a client must not be put to sleep when its input falls
// silent.
std::int32_t flagsOf(const Client& client) {
    const PluginInfo& info = client.info();
    return newVoiceParams | (info.isSynth ? isGenerator : 0) | (info.receivesMIDI ? wantsNotes : 0) |
           (info.hasGUI ? 0 : hasNoWindow) | (info.sendsMIDI ? sendsMidi : 0) |
           (std::isinf(client.tailSizeInSeconds()) ? cannotBeSmartDisabled : 0);
}

/// The value, directly followed by the unit if that fits whole.
void writeValueText(const Parameter& parameter, std::span<char> buffer) {
    const std::size_t length = parameter.toDisplayN(buffer).size();
    // The sum may reach 253 of the buffer's 256 characters. A longer label is dropped whole, since
    // a unit cut short could be misread.
    if (length + parameter.label().size() < nameSize - 2)
        copyText(buffer.subspan(length), parameter.label());
}

} // namespace

TFruityPlug* createPlugInstance(ClientFactory createClient, TFruityPlugHost* host, Tag tag) {
    if (host == nullptr)
        return nullptr;
    const FPGuard guard;
    Owned<Client> client = createClient();
    // Checked before the instance is built, because its constructor already sends messages to the
    // host. On a refusal the client is destroyed here and the host gets null.
    if (!client->isLegalIO(FLPCLient::layoutOf(*client)))
        return nullptr;
    // Ownership passes to the host, which gives the instance back through DestroyObject.
    return mallocNew<FLPCLient>(std::move(client), *host, tag).release();
}

// Members are initialised in the order of their declaration, not of this list. The host command
// must come before the client, as it reads the parameter that the move empties; the info and the
// voices must come after it, as they read the member.
FLPCLient::FLPCLient(Owned<Client> client, TFruityPlugHost& host, Tag tag)
    : hostCommand_(host, tag, *client), client_(std::move(client)), info_{.sdkVersion = sdkVersion,
                                                                          .longName = longName_,
                                                                          .shortName = shortName_,
                                                                          .flags = flagsOf(*client_),
                                                                          .numParams = client_->numParams()},
      voices_(client_->info().isSynth ? numVoices : 0) {
    // The info already points to these two arrays; their text is filled in here, before the host
    // can read it.
    copyText(longName_, client_->info().pluginName);
    copyText(shortName_, client_->info().pluginName);
    hostTag = tag;
    info = &info_;
    client_->setHostCommand(&hostCommand_);

    if (client_->info().receivesMIDI) {
        incomingMidi_.reserve(expectedMidiMessages);
        hostCommand_.send(HostMessage::wantMidiInput, true);
    }
    hostCommand_.send(HostMessage::wantIdle, false);
}

void FLPCLient::DestroyObject() {
    const FPGuard guard;
    // Frees the memory that mallocNew took, so no member may be touched afterwards. The guard is a
    // local of this call and outlives the instance.
    DestroyFree()(this);
}

// What index and value hold depends on the message: a number, a pointer or the bits of a float.
// Messages without a case, and those without an answer of their own, return 0.
std::intptr_t FLPCLient::Dispatcher(PluginMessage id, std::intptr_t index, std::intptr_t value) {
    const FPGuard guard;
    switch (id) {
    case PluginMessage::showEditor: showEditor(std::bit_cast<void*>(value)); break;
    case PluginMessage::processMode: announceAbilities(); break;
    case PluginMessage::setBlockSize: blockSize_ = value; break;
    case PluginMessage::setSampleRate: sampleRate_ = value; break;
    case PluginMessage::windowMinMax:
        writeSizeLimits(std::bit_cast<SizeLimits*>(index), std::bit_cast<SizeSteps*>(value));
        break;
    case PluginMessage::setPreset:
        // The host's index is checked before it is narrowed to int, and one outside the bank
        // changes nothing.
        if (client_->presetBank().contains(index))
            client_->presetBank().applyPreset(int(index));
        break;
    case PluginMessage::setEnabled: disabled_ = value == 0; break;
    case PluginMessage::setPlaying: playing_ = value != 0; break;
    case PluginMessage::songPositionChanged:
        // The position is not taken from the message's arguments but fetched through the host
        // command, and the flag records that it has moved.
        songPosition_ = hostCommand_.songPosition();
        songPositionChanged_ = true;
        break;
    case PluginMessage::setSamplesPerTick: samplesPerTick_ = std::bit_cast<float>(std::int32_t(value)); break;
    case PluginMessage::getParamInfo:
        // The check comes first, as param needs a valid index; for an invalid one the answer is 0.
        return client_->isValidParamIndex(index) && client_->param(int(index)).isDiscrete()
                   ? cannotInterpolate
                   : 0;
    // An estimate from the count alone: 20 parameters give 160 bytes.
    case PluginMessage::getStateSizeEstimate: return stateBytesPerParameter * client_->numParams();
    case PluginMessage::useIncreasedMidiResolution: return 1;
    }
    return 0;
}

void FLPCLient::showEditor(void* parent) {
    if (parent == nullptr)
        editor_.close();
    // The host reads this field, so it has to be null again once the editor is closed.
    editorHandle = parent != nullptr ? editor_.open(parent, GraphicsBackend::automatic) : nullptr;
}

void FLPCLient::announceAbilities() const {
    hostCommand_.send(HostMessage::setNumPresets, client_->presetBank().count());
    if (client_->info().sendsMIDI)
        hostCommand_.send(HostMessage::activateMidiOutput);
}

void FLPCLient::writeSizeLimits(SizeLimits* limits, SizeSteps* steps) {
    editor_.with([&](IGraphics& editor) {
        // An editor with a single valid size gives it for both questions, so that minimum and
        // maximum are equal.
        const GUISize smallest = editor.getNearestValidSize(smallestWindow);
        const GUISize largest = editor.getNearestValidSize(largestWindow);
        *limits = {smallest.width, smallest.height, largest.width, largest.height};
        *steps = {1, 1};
        return true;
    });
}

void FLPCLient::SaveRestoreState(IStream* stream, std::int32_t save) {
    const FPGuard guard;
    if (save != 0)
        saveState(client_->presetBank(), *stream);
    else
        restoreState(client_->presetBank(), *stream);
}

void FLPCLient::GetName(NameSection section, std::int32_t index, std::int32_t /*value*/, char* name) {
    const FPGuard guard;
    // The host passes no length, so the buffer is taken to have the agreed size. Where no case
    // below applies, it is left as it was.
    const std::span buffer(name, nameSize);
    if (section == NameSection::parameter && client_->isValidParamIndex(index))
        copyText(buffer, client_->param(index).name());
    else if (section == NameSection::parameterValue && client_->isValidParamIndex(index))
        writeValueText(client_->param(index), buffer);
    else if (section == NameSection::preset && client_->presetBank().contains(index))
        copyText(buffer, client_->presetBank().name(index));
}

std::int32_t FLPCLient::ProcessEvent(EventID id, std::int32_t value, std::int32_t /*flags*/) {
    // The integer carries the bits of a float, not a rounded tempo: 1123024896, or 0x42F00000, is
    // 120.
    if (id == EventID::tempo)
        tempo_ = std::bit_cast<float>(value);
    return 0;
}

std::int32_t FLPCLient::ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) {
    // An unknown index changes nothing, and the host gets its own number back.
    if (!client_->isValidParamIndex(index))
        return value;
    const FPGuard guard;
    Parameter& parameter = client_->param(index);
    const bool isController = (flags & fromMidi) != 0;
    // A controller's number is on a scale that depends on the host's version, unlike the host's
    // ordinary parameter values, so the two need different conversions to the plain value.
    const double plain = isController ? fromControllerValue(parameter, value, hostCommand_.hostVersion())
                                      : fromHostValue(parameter, value);
    // Setting goes before getting: with both flags present, the value is set and the current one
    // is not read back.
    if ((flags & setValue) != 0)
        parameter.setFromHost(parameter.toNormalized(plain));
    else if ((flags & getValue) != 0)
        return toHostValue(parameter, parameter.getPlain());
    // For a controller on a discrete parameter the answer is the converted value in the host's
    // parameter units; otherwise the number goes back as it came.
    return isController && parameter.isDiscrete() ? toHostValue(parameter, plain) : value;
}

} // namespace vanta::flp
