#pragma once

#include "tintra/codecs/jpeg_headers.h"

namespace tintra::jpeg {

/// Reads the blocks of the current scan, still quantised. Corrupt data is recorded in the input.
class EntropyDecoder {
public:
    EntropyDecoder(Input& input, const Headers& headers) : input_(input), headers_(headers) {}

    void beginScan();
    /// Passes the restart marker when one is due. False once the input has failed.
    bool beginMCU();
    /// A sequential scan replaces the block; a progressive one adds to it.
    void decodeBlock(const ScanComponent& component, Coefficients& block);

private:
    void resetPredictions();
    int readSigned(int size);
    void decodeDC(const ScanComponent& component, Coefficients& block);
    void decodeAC(const HuffmanTable& table, Coefficients& block);
    void refineAC(const HuffmanTable& table, Coefficients& block);
    int refineUntilZero(Coefficients& block, int position, int zerosToPass);

    Input& input_;
    const Headers& headers_;
    std::array<std::int16_t, maxComponents> previousDC_{};
    int endOfBandRun_ = 0; ///< Blocks still to come that have no new coefficient.
    int mcusToRestart_ = 0;
    int nextRestart_ = 0;
};

} // namespace tintra::jpeg
