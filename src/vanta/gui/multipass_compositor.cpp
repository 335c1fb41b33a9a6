/*
 * Lights areas in parallel by running an ordered list of passes over each. A worker copies the
 * area into its own tile, and every enabled pass then works on what the earlier ones left there.
 * Buffers must be resized for the largest area before compositing, since loading a tile needs that
 * room.
 */
#include "vanta/gui/multipass_compositor.h"

#include "vanta/core/profiler.h"
#include "vanta/core/thread_pool.h"

namespace vanta {

// The pool is already set when a derived class adds passes from its member initializers, as the
// base constructor has finished by then.
CompositorPass::CompositorPass(const MultipassCompositor& compositor)
    : threadCount(compositor.threadPool().numThreads()) {}

MultipassCompositor::MultipassCompositor(const CompositorCreationContext& context)
    : threadPool_(context.threadPool), tiles_(std::size_t(threadPool_.numThreads())) {}

void MultipassCompositor::resizeBuffers(int width, int height, int areaMaxWidth, int areaMaxHeight) {
    for (const auto& pass : passes_)
        pass->resizeBuffers(width, height, areaMaxWidth, areaMaxHeight);
    for (Tile& tile : tiles_)
        tile.reserve(areaMaxWidth, areaMaxHeight);
}

void MultipassCompositor::compositeTile(ImageRef<RGBA> target, std::span<const box2i> areas,
                                        const Mipmap<RGBA>& diffuseMap, const Mipmap<RGBA>& materialMap,
                                        const Mipmap<L16>& depthMap, IProfiler* profiler) {
    NullProfiler nobody;
    IProfiler& spans = profiler ? *profiler : nobody;
    threadPool_.parallelFor(int(areas.size()), [&](int index, int threadIndex) {
        const box2i& area = areas[std::size_t(index)];
        if (area.empty())
            return;
        // Areas that fall to the same worker reuse one tile in turn, so nothing in it outlasts its
        // area.
        Tile& tile = tiles_[std::size_t(threadIndex)];
        tile.load(area, diffuseMap.level(0), materialMap.level(0), depthMap.level(0));
        for (const auto& pass : passes_) {
            if (!pass->enabled)
                continue;
            spans.category("lighting").begin(pass->name());
            pass->render(threadIndex, {target, diffuseMap, materialMap, depthMap, tile});
            spans.end();
        }
    });
}

} // namespace vanta
