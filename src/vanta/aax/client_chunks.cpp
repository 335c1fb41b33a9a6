// Saving and restoring. The chunk's data is the client's state chunk as it stands, written afresh each time.

#include "vanta/aax/client.h"

#include <algorithm>

namespace vanta::aax {
namespace {

/// Empty when the size is negative.
Bytes dataOf(const Chunk& chunk) {
    // A negative size cast straight to `std::size_t` would become an enormous span, so it is
    // raised to zero first.
    return {chunk.data(), std::size_t(std::max(chunk.size, 0))};
}

} // namespace

Vec<std::uint8_t> AAXClient::presentState() const {
    Vec<std::uint8_t> state;
    client_->presetBank().writeStateChunk(state);
    return state;
}

Result AAXClient::GetNumberOfChunks(std::int32_t* count) {
    *count = 1;
    return success;
}

Result AAXClient::GetChunkIDFromIndex(std::int32_t index, TypeID* chunkID) {
    if (index != 0)
        return zero(chunkID, invalidChunkIndex);
    *chunkID = stateChunkID;
    return success;
}

Result AAXClient::GetChunkSize(TypeID chunkID, std::uint32_t* size) {
    if (chunkID != stateChunkID)
        return zero(size, invalidChunkID);
    *size = std::uint32_t(presentState().size());
    announcedChunkSize_ = *size;
    return success;
}

Result AAXClient::GetChunk(TypeID chunkID, Chunk* chunk) {
    // Written out once, so the size checked is that of the bytes copied. If 100 bytes were
    // announced, a state of 120 is refused, while one of 90 is copied and reported as 90.
    const Vec<std::uint8_t> state = presentState();
    if (chunkID != stateChunkID || state.size() > announcedChunkSize_)
        return invalidChunkID;
    chunk->size = std::int32_t(state.size());
    std::ranges::copy(state, chunk->data());
    return success;
}

Result AAXClient::SetChunk(TypeID chunkID, const Chunk* chunk) {
    // The identifier is tested first, so a foreign chunk does not reach the client's state.
    const bool loaded = chunkID == stateChunkID && client_->presetBank().loadStateChunk(dataOf(*chunk));
    return loaded ? success : invalidChunkID;
}

Result AAXClient::CompareActiveChunk(const Chunk* chunk, Boolean* isEqual) {
    *isEqual = std::ranges::equal(presentState(), dataOf(*chunk));
    return success;
}

} // namespace vanta::aax
