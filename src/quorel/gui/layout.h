#pragma once

#include "quorel/model/pan_mode.h"
#include "vanta/core/vec.h"
#include "vanta/math/box.h"

#include <optional>

namespace quorel {

/// The editor's size at a scale of 1. Layouts are in these units.
inline constexpr vanta::vec2i designSize{930, 600};

/// A widget that depends on the pan mode, as one mode has it.
struct Placement {
    std::string_view id;
    std::optional<vanta::box2f> box; ///< None for a widget that the script places.
    bool shown = true;
};

/// Of the widgets that depend on the pan mode, those that `mode` shows, and the sliders that it hides, each
/// at its place in the modes that show it, so that every slider has a place in every mode.
vanta::Vec<Placement> layoutOf(PanMode mode);

/// Rounds each edge on its own, so that boxes which touch still do at any scale.
vanta::box2i toPixels(const vanta::box2f& box, float scale);

} // namespace quorel
