#pragma once

#include "vanta/core/memory.h"
#include "vanta/core/pinned.h"
#include "vanta/gui/compositor.h"
#include "vanta/gui/lighting/tile.h"

namespace vanta {

class MultipassCompositor;

/// What a pass reads and writes. Nobody writes to the maps while they are lit.
struct CompositorPassBuffers {
    ImageRef<RGBA> outputBuf;
    const Mipmap<RGBA>& diffuseMap;
    const Mipmap<RGBA>& materialMap;
    const Mipmap<L16>& depthMap;
    Tile& tile; ///< The worker's own, loaded with the area to light.
};

/// One step of the lighting. Several workers render with it at once; its settings change only between frames.
class CompositorPass : Pinned {
public:
    explicit CompositorPass(const MultipassCompositor& compositor);
    virtual ~CompositorPass() = default;

    virtual const char* name() const = 0;
    virtual void resizeBuffers(int /*width*/, int /*height*/, int /*areaMaxWidth*/, int /*areaMaxHeight*/) {}
    /// `threadIndex` is below `threadCount`, and picks the pass's own scratch memory.
    virtual void render(int threadIndex, const CompositorPassBuffers& buffers) = 0;

    const int threadCount;
    bool enabled = true;
};

/// Runs a list of passes over each area, one area to a worker, so that its data stays in that core's cache.
class MultipassCompositor : public ICompositor {
public:
    explicit MultipassCompositor(const CompositorCreationContext& context);

    /// Appends a pass, which is constructed from this compositor. To be called before `resizeBuffers`.
    template <class Pass>
    Pass& addPass() {
        Owned<Pass> owned = mallocNew<Pass>(*this);
        Pass& pass = *owned;
        passes_.pushBack(std::move(owned));
        return pass;
    }
    std::span<const Owned<CompositorPass>> passes() const { return passes_.span(); }
    ThreadPool& threadPool() const { return threadPool_; }

    void resizeBuffers(int width, int height, int areaMaxWidth, int areaMaxHeight) override;
    void compositeTile(ImageRef<RGBA> target, std::span<const box2i> areas, const Mipmap<RGBA>& diffuseMap,
                       const Mipmap<RGBA>& materialMap, const Mipmap<L16>& depthMap,
                       IProfiler* profiler) override;

private:
    ThreadPool& threadPool_;
    Vec<Owned<CompositorPass>> passes_;
    Vec<Tile> tiles_; ///< One for each worker.
};

} // namespace vanta
