/*
 * Gathers the steps that format loaders share: reading a whole stream into one block, checking the
 * flags, and passing the result or a failure message to the image.
 */
#include "tintra/codecs/loader.h"

namespace tintra {

std::optional<EncodedFile> readWholeStream(Image& image, Stream stream) {
    const auto failure = [&image](const char* message) {
        image.fail(message);
        return std::nullopt;
    };
    // The size is where a seek to the end lands; -1 marks a seek that failed.
    const std::int64_t size = stream.seek(0, SeekOrigin::end) ? stream.tell() : -1;
    if (size < 0 || !stream.seek(0))
        return failure(messages::ioFailure);
    Block<std::uint8_t> block = allocateBlock(std::size_t(size));
    if (!block)
        return failure(messages::allocationFailure);
    const std::span bytes(block.get(), std::size_t(size));
    if (!stream.readAll(bytes))
        return failure(messages::ioFailure);
    return EncodedFile{std::move(block), bytes};
}

bool checkLoadFlags(Image& image, LoadFlags flags) {
    return validLoadFlags(flags) || image.fail(messages::invalidFlags);
}

int channelsRequiredBy(LoadFlags flags) {
    // RGB with added alpha gives 3 + 1 = 4, grey with dropped alpha 1; colour or alpha alone gives
    // 0.
    if (!(flags & (LOAD_TO_GREY | LOAD_TO_RGB)) || !(flags & (LOAD_ADD_ALPHA | LOAD_DROP_ALPHA)))
        return 0;
    return ((flags & LOAD_TO_RGB) ? 3 : 1) + ((flags & LOAD_ADD_ALPHA) ? 1 : 0);
}

void finishLoad(Image& image, std::optional<DecodedImage> decoded, LoadFlags flags) {
    if (decoded)
        image.adopt(std::move(*decoded), flags);
    else
        image.fail(messages::decodingFailed);
}

} // namespace tintra
