#pragma once

#include "vanta/graphics/mipmap.h"
#include "vanta/math/box.h"

#include <span>

namespace vanta {

class IProfiler;
class ThreadPool;

struct CompositorCreationContext {
    ThreadPool& threadPool; ///< Outlives the compositor.
};

/// Lights the three maps that PBR widgets paint:
///
/// - diffuse: the base colour, with the emissive amount as alpha; levels 1 and up are premultiplied by it;
/// - material: roughness in red, metalness in green, the specular amount in blue;
/// - depth: the height towards the viewer.
class ICompositor {
public:
    virtual ~ICompositor() = default;

    /// The UI's size and that of the largest area that `compositeTile` will be given. Sizes of 0 free the
    /// buffers.
    virtual void resizeBuffers(int width, int height, int areaMaxWidth, int areaMaxHeight) = 0;

    /// Writes the lit, opaque pixels of `areas`, which are disjoint and lie inside the maps, to the same
    /// places in `target`. A pixel does not depend on how the areas are cut. `profiler` may be null.
    virtual void compositeTile(ImageRef<RGBA> target, std::span<const box2i> areas,
                               const Mipmap<RGBA>& diffuseMap, const Mipmap<RGBA>& materialMap,
                               const Mipmap<L16>& depthMap, IProfiler* profiler) = 0;
};

} // namespace vanta
