/*
 * Lays out the factory presets as one big-endian byte image that is finished before the program
 * runs. The constructor writes a bank header and a reserved block, then for each preset a header,
 * a fixed-width name and its values. All writes go through one cursor, so the order of the calls
 * is the file layout.
 */
#include "quorel/factory_bank.h"

#include "quorel/factory_presets.h"

namespace quorel {
namespace {

// Seven 32-bit words, as putChunkHeader writes them: 7 * 4 = 28.
constexpr std::size_t chunkHeaderBytes = 28;
constexpr std::size_t reservedBytes = 128;
constexpr std::size_t nameBytes = 28;
constexpr std::size_t programBytes = chunkHeaderBytes + nameBytes + numParameters * sizeof(float);
constexpr std::size_t numPrograms = std::size(factoryPresets);

/// Lays the bank out while the compiler runs. Numbers are big-endian.
class BankImage {
public:
    constexpr BankImage() {
        putChunkHeader("FxBk", numPrograms);
        putText("", reservedBytes);
        for (const FactoryPreset& preset : factoryPresets) {
            putChunkHeader("FxCk", numParameters);
            putText(preset.name, nameBytes);
            for (const float value : preset.values)
                putWord(std::bit_cast<std::uint32_t>(value));
        }
    }

    vanta::Bytes bytes() const { return bytes_; }

private:
    constexpr void putChunkHeader(std::string_view kind, std::uint32_t count) {
        constexpr std::uint32_t unstatedSize = 0, formatVersion = 1, contentVersion = 1;
        for (const std::uint32_t word :
             {vanta::fourCC("CcnK"), unstatedSize, vanta::fourCC(kind), formatVersion,
              vanta::toInteger(pluginUniqueID), contentVersion, count})
            putWord(word);
    }

    constexpr void putWord(std::uint32_t word) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes_[position_++] = std::uint8_t(word >> shift);
    }

    // Cuts text longer than the field, which then has no closing zero, and fills the rest of a
    // shorter one with zeros.
    constexpr void putText(std::string_view text, std::size_t fieldBytes) {
        for (std::size_t i = 0; i < fieldBytes; ++i)
            bytes_[position_++] = i < text.size() ? std::uint8_t(text[i]) : 0;
    }

    // The size must cover all that the constructor writes: an index past the end would stop the
    // compile-time evaluation.
    std::array<std::uint8_t, chunkHeaderBytes + reservedBytes + numPrograms * programBytes> bytes_ = {};
    std::size_t position_ = 0;
};

constexpr BankImage bank;

} // namespace

vanta::Bytes factoryBank() {
    return bank.bytes();
}

} // namespace quorel
