/*
 * Shows a parameter's value in a panel that fades in during an edit and out after it. The watch's
 * callback only sets `changedInEdit_`; onAnimate takes that flag, refreshes the text and moves
 * `visibility_` between 0 and 1. Drawing derives everything from `visibility_`: its first half
 * opens the recess, its second half grows the box.
 */
#include "vanta/pbrwidgets/param_hint.h"

#include "vanta/core/text.h"
#include "vanta/graphics/draw.h"
#include "vanta/pbrwidgets/painting.h"

namespace vanta {
namespace {

/// The size of the panel and its text as they start to grow.
constexpr float smallestScale = 0.8f;
// Half of the 256-character buffer, which leaves the rest for the space and the unit.
constexpr std::size_t valueCapacity = 128;

} // namespace

UIParamHint::UIParamHint(UIContext& context, Parameter& parameter, const Font& font)
    : UIBufferedElementPBR(context, UIElementFlags::drawsPBR | UIElementFlags::animated), font_(font),
      watch_(parameter, [this](ParameterEvent event) {
          if (event == ParameterEvent::changed && watch_.isEdited())
              changedInEdit_ = true;
      }) {}

// Value and unit are written one after the other into `textBuffer_`, as in "0.50 dB". The returned
// view points into that buffer, so the next call overwrites what it shows.
std::string_view UIParamHint::paramString() {
    const Parameter& parameter = watch_.parameter();
    const std::span<char> buffer = textBuffer_;
    const std::size_t valueLength = parameter.toDisplayN(buffer.first(valueCapacity)).size();
    buffer[valueLength] = ' ';
    copyText(buffer.subspan(valueLength + 1), parameter.label());
    // Built from a bare pointer, the view ends at the first zero character.
    return text_ = buffer.data();
}

void UIParamHint::onAnimate(double dt, double /*time*/) {
    // Reading and clearing in one step keeps a change that arrives just afterwards for the next
    // frame.
    const bool changed = changedInEdit_.exchange(false);
    if (changed)
        timeSinceChange_ = 0;
    // An edit that has changed nothing yet must not show the value of the one before.
    if (changed || watch_.isEdited())
        paramString();

    // The time starts at infinity, so the hint stays hidden until the first edit.
    const bool shown = timeSinceChange_ < holdTime || watch_.isEdited();
    const auto next = float(shown ? std::fmin(visibility_ + dt / fadeInTime, 1)
                                  : std::fmax(visibility_ - dt / fadeOutTime, 0));
    // At full visibility nothing fades, so a new value needs its own reason to redraw.
    if (changed || next != visibility_)
        setDirtyWhole();
    visibility_ = next;
    timeSinceChange_ += dt;
}

void UIParamHint::onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                    ImageRef<RGBA> materialMap, ImageRef<L8> diffuseOpacity,
                                    ImageRef<L8> depthOpacity, ImageRef<L8> materialOpacity) {
    // A visibility of 0.25 gives a half-open recess and no growth; 0.75 gives a fully open one and
    // a box grown by half, at scale 0.9.
    const float opened = std::min(2 * visibility_, 1.0f);
    if (opened == 0)
        return;
    const auto w = float(width());
    const auto h = float(height());
    const float recessTop = h - opened * h;
    aaFillRectFloat(materialMap, 0, 0, w, recessTop, upperMaterial, upperMaterialAlpha);
    depthMap.fill({0});
    aaFillRectFloat(diffuseMap, 0, recessTop, w, h, lowerDiffuse);
    drawBox(diffuseMap, depthMap, materialMap, recessTop);

    for (const ImageRef<L8> opacity : {diffuseOpacity, depthOpacity, materialOpacity})
        opacity.fill({blendWeight8(opened)});
}

void UIParamHint::drawBox(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                          float recessTop) const {
    const float grown = std::max(2 * visibility_ - 1, 0.0f);
    const float scale = std::lerp(smallestScale, 1.0f, grown);
    const vec2f size{float(width()), float(height())};
    const vec2f inset = size * ((1 - scale) / 2);
    // The box never starts above the recess, so while the recess opens it cuts off the box's upper
    // part.
    const box2i box{roundToPixel(inset.x), roundToPixel(std::max(inset.y, recessTop)),
                    roundToPixel(size.x - inset.x), roundToPixel(size.y - inset.y)};
    // Early in the fade the recess has not reached the box: at a height of 40 the box ends at row
    // 36, while a recess opened by 0.05 starts at row 38.
    if (box.empty())
        return;

    depthMap.cropped(box).fill(mixDepths(boxDepthHidden, boxDepthShown, grown));
    materialMap.cropped(box).fill(boxMaterial);
    // The bias rounds to the nearest value: halfway from 90 to 245 is 167.5, which becomes 168 and
    // not 167.
    diffuseMap.cropped(box).fill(mixColors(boxDiffuseHidden, boxDiffuseShown, grown, 0.5f));

    const float sizePx = textSize * scale;
    // The map is cropped, so positions count from the box's corner. Half the x-height below the
    // middle, the baseline centres the small letters.
    fillText(diffuseMap.cropped(box), font_, text_, sizePx, 0,
             mixColors(textColorHidden, textColorShown, grown), float(box.width()) / 2,
             (float(box.height()) + font_.xHeight(sizePx)) / 2, HorizontalAlignment::center,
             VerticalAlignment::baseline);
}

} // namespace vanta
