/*
 * Decodes the Huffman-coded blocks of a scan into coefficients, for sequential and progressive
 * files. A scan starts with a reset; then each MCU is announced before its blocks are decoded, so
 * that restarts fall between MCUs. The scan header selects how a block is read. DC predictions and
 * the run of ended bands carry over from block to block until a restart or a new scan clears them.
 */
#include "tintra/codecs/jpeg_entropy.h"

namespace tintra::jpeg {
namespace {

/// An AC symbol: a run of zeros, and the number of bits of the coefficient after it.
struct RunAndSize {
    int run;
    int size;

    /// Without a size, the longest run stands for sixteen zeros, and all others end the band.
    bool endsBand() const { return size == 0 && run < 15; }
};

RunAndSize decodeRunAndSize(const HuffmanTable& table, Input& input) {
    // The run is in the high four bits: 0x23 is 2 zeros and then a coefficient of 3 bits.
    const int symbol = table.decode(input);
    return {symbol >> 4, symbol & 15};
}

} // namespace

void EntropyDecoder::beginScan() {
    nextRestart_ = 0;
    resetPredictions();
}

// Copies the restart interval, so it must run after any segment that changes it.
void EntropyDecoder::resetPredictions() {
    previousDC_ = {};
    endOfBandRun_ = 0;
    mcusToRestart_ = headers_.restartInterval;
}

bool EntropyDecoder::beginMCU() {
    // Tested before the MCU rather than after it, so no marker is expected behind the last one.
    // With an interval of 4, the first is passed before the fifth MCU.
    if (headers_.restartInterval != 0 && mcusToRestart_ == 0) {
        input_.passRestart(nextRestart_++ % 8);
        resetPredictions();
    }
    --mcusToRestart_;
    return input_.isOk();
}

void EntropyDecoder::decodeBlock(const ScanComponent& component, Coefficients& block) {
    const ScanHeader& scan = headers_.scan;
    if (!headers_.isProgressive) {
        // The storage may still hold a block of the previous MCU row, and decodeAC() writes only
        // non-zero coefficients.
        block = {};
        decodeDC(component, block);
        decodeAC(headers_.acTable(component), block);
    } else if (scan.first == 0 && scan.previousBit == 0) {
        decodeDC(component, block);
    } else if (scan.first == 0) {
        // A refinement of DC is one plain bit without a Huffman code. The value was shifted as a
        // whole, so setting the bit works for negative values too.
        block[0] = std::int16_t(block[0] | input_.readBits(1) << scan.lowBit);
    } else if (scan.previousBit == 0) {
        decodeAC(headers_.acTable(component), block);
    } else {
        refineAC(headers_.acTable(component), block);
    }
}

/// The lower half of the codes of each size stands for the negative values.
int EntropyDecoder::readSigned(int size) {
    const int bits = input_.readBits(size);
    // For size 3, the bits 4 to 7 stand for themselves and 0 to 3 become -7 to -4.
    return 2 * bits >= 1 << size ? bits : bits + 1 - (1 << size);
}

void EntropyDecoder::decodeDC(const ScanComponent& component, Coefficients& block) {
    const int size = headers_.dcTable(component).decode(input_);
    if (size > 15) {
        input_.fail(JpegStatus::corruptData);
        return;
    }
    // The prediction is kept without the shift: 50 and a difference of -5 store 45, while a low
    // bit of 1 puts 90 in the block.
    std::int16_t& dc = previousDC_[component.index];
    dc = std::int16_t(dc + readSigned(size));
    block[0] = std::int16_t(dc << headers_.scan.lowBit);
}

void EntropyDecoder::decodeAC(const HuffmanTable& table, Coefficients& block) {
    const ScanHeader& scan = headers_.scan;
    if (endOfBandRun_ > 0) {
        --endOfBandRun_;
        return;
    }
    for (int position = std::max(scan.first, 1); position <= scan.last; ++position) {
        const RunAndSize symbol = decodeRunAndSize(table, input_);
        if (symbol.endsBand()) {
            // The run includes this block, hence the -1: a run of 2 with extra bits 3 covers 7
            // blocks, this one and 6 more.
            endOfBandRun_ = headers_.isProgressive ? (1 << symbol.run) + input_.readBits(symbol.run) - 1 : 0;
            return;
        }
        position += symbol.run;
        // Must precede the write, since a run can lead past the table: from 50, a run of 15 gives
        // 65.
        if (position > 63) {
            input_.fail(JpegStatus::corruptData);
            return;
        }
        // A size of 0 here is the sixteen zeros: 15 were added above and the loop adds the last.
        if (symbol.size != 0)
            block[zigZag[std::size_t(position)]] = std::int16_t(readSigned(symbol.size) << scan.lowBit);
    }
}

/// Gives every non-zero coefficient on the way its next bit. Returns the position of the zero that follows
/// `zerosToPass` others, or the position after the band.
int EntropyDecoder::refineUntilZero(Coefficients& block, int position, int zerosToPass) {
    const int bit = 1 << headers_.scan.lowBit;
    for (; position <= headers_.scan.last; ++position) {
        std::int16_t& coefficient = block[zigZag[std::size_t(position)]];
        // Only zeros use up the count. With 2 to pass, it stops on the third zero.
        if (coefficient == 0 && zerosToPass-- == 0)
            break;
        // The correction bit is read even if the coefficient already has that bit; skipping it
        // would misalign the input. The step goes away from zero: with bit 2, 12 becomes 14 and -4
        // becomes -6.
        if (coefficient != 0 && input_.readBits(1) != 0 && (coefficient & bit) == 0)
            coefficient = std::int16_t(coefficient + (coefficient > 0 ? bit : -bit));
    }
    return position;
}

void EntropyDecoder::refineAC(const HuffmanTable& table, Coefficients& block) {
    const ScanHeader& scan = headers_.scan;
    int position = scan.first;
    for (; endOfBandRun_ == 0 && position <= scan.last; ++position) {
        const RunAndSize symbol = decodeRunAndSize(table, input_);
        if (symbol.endsBand()) {
            // No -1 here, unlike decodeAC(): the block at hand is counted off at the end, after
            // its remaining coefficients are refined.
            endOfBandRun_ = (1 << symbol.run) + input_.readBits(symbol.run);
            break;
        }
        // The sign of the new coefficient comes before the correction bits, so it must be read
        // before refineUntilZero().
        const int value = readSigned(symbol.size);
        position = refineUntilZero(block, position, symbol.run);
        // A new coefficient can only be 1 or -1 at this bit, and it needs a zero within the band
        // to go to.
        if (symbol.size > 1 || (value != 0 && position > scan.last)) {
            input_.fail(JpegStatus::corruptData);
            return;
        }
        if (value != 0)
            block[zigZag[std::size_t(position)]] = std::int16_t(value << scan.lowBit);
    }
    if (endOfBandRun_ > 0) {
        // The count of 64 exceeds the zeros in any band, so this refines everything up to its end.
        refineUntilZero(block, position, int(block.size()));
        --endOfBandRun_;
    }
}

} // namespace tintra::jpeg
