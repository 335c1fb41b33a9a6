/*
 * Finds a file's size by seeking to its end, then reads it whole into one buffer.
 */
#include "vanta/core/file.h"

#include <cstdio>

namespace vanta {
namespace {

constexpr long largestFile = 1L << 30;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<Vec<std::uint8_t>> readFile(const char* path) {
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path, "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long end = std::ftell(file.get());
    // Without the seek back, fread would start at the end and read nothing.
    if (end < 0 || end > largestFile || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return std::nullopt;

    const auto size = std::size_t(end);
    // The extra byte is for the zero that follows the contents, even those of an empty file.
    Vec<std::uint8_t> bytes(size + 1);
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    bytes.popBack();
    return bytes;
}

} // namespace vanta
