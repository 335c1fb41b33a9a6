/*
 * Turns the blocks of a reading callback into single bytes, markers and a window of entropy-coded
 * bits, and matches Huffman codes against that window. The bit reader stops at the first marker it
 * meets and parks it in `pendingMarker_`, from where `nextMarker` or `passRestart` takes it before
 * searching further. A failure at any level goes through `fail`, which keeps the first one.
 */
#include "tintra/codecs/jpeg_input.h"

namespace tintra::jpeg {

bool Input::fail(JpegStatus status) {
    if (isOk())
        status_ = status;
    return false;
}

std::uint8_t Input::refill() {
    const int count = isAtEnd_ ? 0 : read_(buffer_.data(), int(buffer_.size()), isAtEnd_, userData_);
    if (count < 0)
        fail(JpegStatus::readFailed);
    // The end of the data and a failed read go on alike: each further refill hands out FF and EOI
    // again.
    if (count <= 0) {
        isAtEnd_ = true;
        buffer_[0] = 0xFF;
        buffer_[1] = EOI;
    }
    end_ = count > 0 ? std::size_t(count) : 2;
    next_ = 1;
    return buffer_[0];
}

int Input::codeAfterFF() {
    int code = byte();
    // After the first FF, FF D8 gives D8 and the stuffed 00 gives 0.
    while (code == 0xFF)
        code = byte();
    return code;
}

bool Input::findStartOfImage() {
    constexpr int searchLimit = 4096;
    int previous = byte();
    for (int position = 1; position < searchLimit; ++position) {
        const int current = byte();
        if (previous == 0xFF && current == SOI) {
            // Amid junk two bytes prove little: a marker must follow at once.
            if (position > 1 && byte() != 0xFF)
                break;
            pendingMarker_ = position > 1 ? codeAfterFF() : 0;
            return true;
        }
        previous = current;
    }
    return fail(JpegStatus::notJPEG);
}

int Input::nextMarker() {
    numBits_ = 0;
    int marker = std::exchange(pendingMarker_, 0);
    while (marker == 0)
        marker = byte() == 0xFF ? codeAfterFF() : 0;
    return marker;
}

bool Input::passRestart(int index) {
    constexpr int searchLimit = 1536;
    numBits_ = 0;
    int marker = std::exchange(pendingMarker_, 0);
    for (int i = 0; marker == 0 && i < searchLimit; ++i)
        if (byte() == 0xFF) {
            marker = codeAfterFF();
            break;
        }
    return expect(marker == RST0 + index, JpegStatus::badRestartMarker);
}

void Input::fillBits() {
    // A step starts with at most 48 bits in hand, so 56 is the most held. Once a marker is pending
    // no byte is consumed, and ones are shifted in.
    for (; numBits_ <= 48; numBits_ += 8) {
        const std::uint8_t data = pendingMarker_ == 0 ? byte() : 0xFF;
        if (data == 0xFF && pendingMarker_ == 0)
            pendingMarker_ = codeAfterFF();
        bits_ = bits_ << 8 | data;
    }
}

bool HuffmanTable::build(Bytes counts, Bytes symbols) {
    *this = {};
    std::ranges::copy(symbols, symbols_.begin());
    int code = 0;
    int numSymbols = 0;
    // With counts 0, 1, 5 the code 00 takes symbol 0. Length 3 then starts at code 2 with offset 1
    // - 2 = -1, so codes 2 to 6 find symbols 1 to 5; code 2 fills entries 64 to 95 of
    // `byFirstByte_`.
    for (std::size_t length = 1; length <= maxLength; ++length, code <<= 1) {
        symbolOffset_[length] = numSymbols - code;
        endCode_[length] = code + counts[length - 1];
        if (endCode_[length] > 1 << length)
            return false;
        for (; code < endCode_[length]; ++code, ++numSymbols)
            if (length <= 8)
                std::fill_n(&byFirstByte_[std::size_t(code) << (8 - length)], 1 << (8 - length),
                            ShortCode{std::uint8_t(length), symbols_[std::size_t(numSymbols)]});
    }
    isDefined_ = true;
    return true;
}

int HuffmanTable::decode(Input& input) const {
    const std::uint32_t bits = input.peek16();
    if (const ShortCode code = byFirstByte_[bits >> 8]; code.length != 0) {
        input.skipBits(code.length);
        return code.symbol;
    }
    // No shorter code matched, so a prefix below the end of this length cannot lie before its
    // first code.
    for (std::size_t length = 9; length <= maxLength; ++length)
        if (const auto code = int(bits >> (maxLength - length)); code < endCode_[length]) {
            input.skipBits(int(length));
            return symbols_[code + symbolOffset_[length]];
        }
    input.fail(JpegStatus::corruptData);
    return 0;
}

} // namespace tintra::jpeg
