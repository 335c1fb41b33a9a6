/*
 * Decodes a picture row by row on request. Construction reads as far as the frame header, and the
 * first row reads the first scan header and chooses between two paths. A sequential picture whose
 * first scan names every component is decoded one MCU row at a time; otherwise every scan is
 * gathered into coefficients for the whole picture first. Both paths then dequantise, transform
 * and convert one MCU row at a time, reusing the same sample buffers.
 */
#include "tintra/codecs/jpeg_entropy.h"

namespace tintra {
namespace {

using namespace jpeg;

// Rounds up for a value of 0 or more and a positive divisor: 17 over 16 gives 2.
constexpr int ceilDivide(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

/// One component on its way from coefficients to samples.
struct Plane {
    /// Of the whole picture, or of just one MCU row when a single scan carries everything.
    Block<Coefficients> blocks;
    std::size_t blocksPerRow = 0;
    std::size_t numBlockRows = 0;
    /// As it stood at the component's first scan: a file may redefine the table for a later component.
    std::optional<QuantTable> quantTable;

    Block<std::uint8_t> samples; ///< Of one MCU row.
    std::size_t magnification = 1;

    // The remainder lets callers count block rows from the top of the picture even when just one
    // MCU row is stored. With 2 stored rows, block row 7 lands in row 1; with the whole picture
    // stored it changes nothing.
    Coefficients& blockAt(int x, int y) const {
        return blocks[std::size_t(y) % numBlockRows * blocksPerRow + std::size_t(x)];
    }
    // Counts whole blocks, so it may exceed the width of the picture.
    std::size_t stride() const { return blocksPerRow * 8 * magnification; }

    void transformBlockRow(int blockRow, std::size_t placeInMCU) {
        const auto transform = magnification == 1 ? inverseDCT : inverseDCTDoubled;
        for (std::size_t x = 0; x < blocksPerRow; ++x) {
            Coefficients block = blockAt(int(x), blockRow);
            // A component that no scan has named has no table. Its blocks are still all zero and
            // come out as 128 throughout.
            for (std::size_t i = 0; quantTable && i < block.size(); ++i)
                block[i] = std::int16_t(block[i] * (*quantTable)[i]);
            // Each block covers 8 sample rows, or 16 when doubled. Doubled planes have one block
            // row per MCU, so their `placeInMCU` is 0.
            transform(block, &samples[8 * (placeInMCU * stride() + x * magnification)], stride());
        }
    }
};

/// Makes a row of red, green, blue and 255 from the rows of three components. `chromaShift` is 1 where a
/// sample of the second and third serves two pixels of the row.
using RowConversion = void (*)(const std::array<const std::uint8_t*, 3>& rows, std::size_t width,
                               int chromaShift, std::uint8_t* out);

void convertYCbCr(const std::array<const std::uint8_t*, 3>& rows, std::size_t width, int chromaShift,
                  std::uint8_t* out) {
    // The weights below are scaled by 65536, and this is half of that, for rounding. A red
    // difference of 10 gives 918810, and with the half added and the shift by 16 it becomes 14.
    constexpr int half = 1 << 15;
    for (std::size_t x = 0; x < width; ++x) {
        const int cb = rows[1][x >> chromaShift] - 128;
        const int cr = rows[2][x >> chromaShift] - 128;
        for (const int difference : {91881 * cr, -46802 * cr - 22554 * cb, 116130 * cb})
            *out++ = std::uint8_t(std::clamp(rows[0][x] + ((difference + half) >> 16), 0, 255));
        *out++ = 255;
    }
}

/// For components that are red, green and blue as they stand.
void interleaveRGB(const std::array<const std::uint8_t*, 3>& rows, std::size_t width, int chromaShift,
                   std::uint8_t* out) {
    for (std::size_t x = 0; x < width; ++x) {
        *out++ = rows[0][x];
        *out++ = rows[1][x >> chromaShift];
        *out++ = rows[2][x >> chromaShift];
        *out++ = 255;
    }
}

} // namespace

class jpeg_decoder::State {
public:
    // A failure here is kept in the input's status, which the outer class checks straight after
    // construction.
    State(JpegReadCallback read, void* userData) : input_(read, userData) { segments_.readFrame(); }

    JpegStatus status() const { return input_.status(); }
    const JpegInfo& info() const { return headers_.info; }

    /// Rows must be asked for in order. Nothing after a failure.
    Bytes row(int y) {
        if (y == 0 && !begin())
            return {};
        // Overwrites the samples of the previous MCU row, which is why rows cannot be revisited.
        if (y % mcuHeight() == 0)
            prepareMCURow(y / mcuHeight());
        // The trailer is read before the last row is handed out, so a failure in it withholds that
        // row. The other path has already read to the end in begin().
        if (isStreaming_ && y == info().height - 1)
            segments_.readTrailer();
        return input_.isOk() ? convertRow(std::size_t(y % mcuHeight())) : Bytes();
    }

private:
    // The first component sets the size of the MCU, because the layout check allows the others
    // just one block each.
    int mcuWidth() const { return 8 * headers_.components[0].blocksAcross; }
    int mcuHeight() const { return 8 * headers_.components[0].blocksDown; }
    int mcusAcross() const { return ceilDivide(info().width, mcuWidth()); }
    int mcusDown() const { return ceilDivide(info().height, mcuHeight()); }
    std::span<Plane> planes() { return {planes_.data(), std::size_t(info().numComponents)}; }

    bool hasSeenEveryComponent() {
        return std::ranges::all_of(planes(), [](const Plane& plane) { return plane.quantTable.has_value(); });
    }

    bool begin() {
        if (!beginScan())
            return input_.fail(JpegStatus::unexpectedMarker);
        // Needs beginScan() to have run, since a component counts as seen once its quantisation
        // table is recorded.
        isStreaming_ = !headers_.isProgressive && hasSeenEveryComponent();
        // Whatever the segments have said by the first scan.
        convert_ = headers_.hasRGBComponents() ? interleaveRGB : convertYCbCr;
        if (!allocate())
            return input_.fail(JpegStatus::outOfMemory);
        if (isStreaming_)
            return true;
        // beginScan() also returns false at the normal end of the image, so the status checked
        // below tells that from a failure.
        do
            decodeWholeScan();
        while (beginScan());
        // A progressive picture is whole at every stage; a sequential one that lacks a component is not.
        if (!headers_.isProgressive && !hasSeenEveryComponent())
            input_.fail(JpegStatus::unexpectedMarker);
        return input_.isOk();
    }

    bool beginScan() {
        if (!segments_.readScan())
            return false;
        // The reader has already checked that these tables exist. The copy protects a component
        // from a redefinition between scans.
        for (const ScanComponent& component : headers_.scan.components())
            if (auto& table = planes_[component.index].quantTable; !table)
                table = headers_.quantTables[headers_.components[component.index].quantTable];
        // Must follow the reading of the headers, because it takes up the restart interval then in
        // force.
        entropy_.beginScan();
        return true;
    }

    bool allocate() {
        // The worst layout is a first component one block wide and two high: 2 + 1 + 1 blocks for
        // every 8 pixels of width.
        static_assert(maxSide / 8 * 4 <= 8192, "no supported layout has too many blocks in an MCU row");
        for (std::size_t i = 0; i < planes().size(); ++i) {
            Plane& plane = planes_[i];
            const FrameComponent& component = headers_.components[i];
            plane.blocksPerRow = std::size_t(mcusAcross()) * std::size_t(component.blocksAcross);
            plane.numBlockRows =
                std::size_t(isStreaming_ ? 1 : mcusDown()) * std::size_t(component.blocksDown);
            // Only chroma halved in both directions is doubled. At a width of 100, luma then has
            // 14 blocks per row and chroma 7, and both strides are 112.
            plane.magnification = i > 0 && mcuWidth() == 16 && mcuHeight() == 16 ? 2 : 1;
            // Zeroed because progressive scans build on what the blocks already hold, and some
            // blocks may never be reached.
            plane.blocks = allocateZeroedBlock<Coefficients>(plane.blocksPerRow * plane.numBlockRows);
            plane.samples = allocateBlock(plane.stride() * std::size_t(mcuHeight()));
            if (!plane.blocks || !plane.samples)
                return false;
        }
        pixels_ = allocateBlock(4 * std::size_t(info().width));
        return pixels_ != nullptr;
    }

    void decodeWholeScan() {
        if (headers_.scan.count > 1) {
            for (int y = 0; y < mcusDown(); ++y)
                decodeMCURow(y);
            return;
        }
        // A component on its own has no MCUs to fill: it has just the blocks that the picture touches.
        const ScanComponent& only = headers_.scan.list[0];
        const FrameComponent& component = headers_.components[only.index];
        // For a width of 100 with 16-pixel MCUs, a luma component two blocks across has 13 blocks
        // here, though its plane stores 14. Reading the fourteenth would take bits that belong to
        // the next row.
        const int across = ceilDivide(info().width * component.blocksAcross, mcuWidth());
        const int down = ceilDivide(info().height * component.blocksDown, mcuHeight());
        // Each block counts as an MCU of its own towards the restart interval.
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across && entropy_.beginMCU(); ++x)
                entropy_.decodeBlock(only, planes_[only.index].blockAt(x, y));
    }

    void decodeMCURow(int mcuY) {
        for (int mcuX = 0; mcuX < mcusAcross() && entropy_.beginMCU(); ++mcuX)
            for (const ScanComponent& component : headers_.scan.components()) {
                const int across = headers_.components[component.index].blocksAcross;
                const int down = headers_.components[component.index].blocksDown;
                // Blocks of a component come row by row within the MCU. With 2 across, block 3 is
                // the right one of the lower row.
                for (int i = 0; i < across * down; ++i)
                    entropy_.decodeBlock(component,
                                         planes_[component.index].blockAt(mcuX * across + i % across,
                                                                          mcuY * down + i / across));
            }
    }

    // When not streaming, the coefficients are already complete and only the transform remains.
    void prepareMCURow(int mcuY) {
        if (isStreaming_)
            decodeMCURow(mcuY);
        for (std::size_t i = 0; i < planes().size(); ++i) {
            const int down = headers_.components[i].blocksDown;
            for (int y = 0; y < down; ++y)
                planes_[i].transformBlockRow(mcuY * down + y, std::size_t(y));
        }
    }

    Bytes convertRow(std::size_t y) {
        const auto width = std::size_t(info().width);
        const auto samples = [this](std::size_t plane, std::size_t row) -> const std::uint8_t* {
            return &planes_[plane].samples[row * planes_[plane].stride()];
        };
        // A single component is returned as one byte per pixel, straight from the samples and
        // without conversion.
        if (info().numComponents == 1)
            return {samples(0, y), width};
        // Chroma halved both ways was enlarged with its transform; halved one way, its samples are repeated.
        const std::size_t chromaY = mcuHeight() > mcuWidth() ? y / 2 : y;
        // When chroma is halved across only, pixels 6 and 7 both take chroma sample 3.
        convert_({samples(0, y), samples(1, chromaY), samples(2, chromaY)}, width,
                 mcuWidth() > mcuHeight() ? 1 : 0, pixels_.get());
        return {pixels_.get(), 4 * width};
    }

    // The input and headers must be declared before the reader and decoder, which are constructed
    // with references to them.
    Input input_;
    Headers headers_;
    SegmentReader segments_{input_, headers_};
    EntropyDecoder entropy_{input_, headers_};
    std::array<Plane, 3> planes_;
    Block<std::uint8_t> pixels_;
    bool isStreaming_ = false;
    RowConversion convert_ = nullptr;
};

jpeg_decoder::jpeg_decoder(JpegReadCallback read, void* userData)
    : state_(vanta::mallocNew<State>(read, userData)) {
    update();
}

jpeg_decoder::~jpeg_decoder() = default;

// The row points into buffers of the state, so its bytes last only until the next call or the end
// of the decoder. After a failure the state is gone and every further call fails too.
jpeg_decoder::Result jpeg_decoder::decode(Bytes& row) {
    if (!state_)
        return Result::failed;
    if (nextRow_ == info_.height)
        return Result::done;
    row = state_->row(nextRow_++);
    return update() ? Result::row : Result::failed;
}

// Copies the information and status before releasing the state, so both outlive a failure. Running
// after each row also picks up a density that a later segment has changed.
bool jpeg_decoder::update() {
    info_ = state_->info();
    status_ = state_->status();
    if (status_ != JpegStatus::ok)
        state_.reset();
    return state_ != nullptr;
}

} // namespace tintra
