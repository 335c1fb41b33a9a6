#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace product {

/// What the editor told the host about a parameter.
struct Edit {
    enum class Kind { begin, set, end };

    Kind kind;
    int parameter;
    double value = 0; ///< Normalized; of a `set` only.
};

/// One stereo instance of a shipped module inside the test host of its format, as far as its sound goes.
/// Parameters go by the product's indices and by normalized values.
class SoundingProduct {
public:
    /// Destroys the instance and gives up its share of the module.
    virtual ~SoundingProduct() = default;

    /// Called once, before the first block.
    virtual void start(double sampleRate, int maxFrames) = 0;
    virtual void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) = 0;
    /// Before `start` or between blocks. In force at once, without a ramp.
    virtual void setParameter(int index, double value) = 0;
};

/// The whole instance. One thread may `process` while the main thread saves, loads and shows the editor.
class HostedProduct : public SoundingProduct {
public:
    using State = std::vector<std::uint8_t>;

    virtual double parameter(int index) = 0;
    virtual State saveState() = 0;
    virtual bool loadState(const State& state) = 0;

    /// `parent` is a native window.
    virtual bool openEditor(void* parent) = 0;
    virtual void closeEditor() = 0;
    /// Since the last call, in order.
    virtual std::vector<Edit> takeEdits() = 0;
    /// False for a format that only reports values.
    virtual bool hasGestures() const { return true; }
};

/// Loads the module and makes an instance. Each format's test program defines it.
std::unique_ptr<HostedProduct> hostProduct();

} // namespace product
