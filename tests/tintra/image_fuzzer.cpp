#include "tintra/image.h"

#include <sanitizer/asan_interface.h>

using namespace tintra;

// A few bytes may announce gigabytes of pixels. The linker sends our allocations through here, where refusing
// the large ones keeps each run short and takes the decoders down their out-of-memory paths.
constexpr std::size_t largestBlock = 100'000;

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);

void* __wrap_malloc(std::size_t size) {
    return size > largestBlock ? nullptr : __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
    return count * size > largestBlock ? nullptr : __real_calloc(count, size);
}
void* __wrap_realloc(void* block, std::size_t size) {
    return size > largestBlock ? nullptr : __real_realloc(block, size);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr LoadFlags flagChoices[] = {0, loadAsRGBA8, loadAsL8,
                                         LOAD_TO_16BIT | LOAD_PREMULTIPLY | LAYOUT_FLIPPED | LAYOUT_BORDER};
    Image image;
    const bool isLoaded = image.loadFromMemory({data, size}, flagChoices[size % std::size(flagChoices)]);
    vanta::require(isLoaded == (image.errorMessage() == nullptr), "the result and the message disagree");
    for (int y = 0; isLoaded && y < image.height(); ++y)
        vanta::require(!__asan_region_is_poisoned(image.scanline(y),
                                                  std::size_t(image.width()) * pixelTypeSize(image.type())),
                       "a scanline lies outside its block");
    return 0;
}
