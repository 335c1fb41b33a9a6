/*
 * Supplies the Wren source of the "ui" module as one string. Its foreign members have no body
 * here; the VM binds them to C++ by class name and signature. UIElement wraps an Element, which
 * holds the widget, and passes calls on to it, while the shape and colour classes are plain script
 * values.
 */
#include "vanta/wren/wren_ui.h"

namespace vanta {

// The view is of a literal, so it stays valid for the whole run. WrenSupport::loadModule hands
// this out unless a watched file or an added source has the name "ui".
std::string_view uiModuleSource() {
    // A foreign name or parameter count changed here must change in the C++ tables too. An id that
    // is not found makes $id null, but UIElement.new still gives an object, whose calls do
    // nothing. Reading a colour property makes a new RGBA, so a changed channel reaches the widget
    // when the colour is assigned back. In scaleByFactor, spans 0..3 and 3..6 scaled by 1.2 become
    // 0..4 and 4..7: they still touch, with widths 4 and 3.
    return R"wren(// Sizes and positions are in pixels.
class UI {
  foreign static width
  foreign static height
  foreign static defaultWidth
  foreign static defaultHeight

  static root { UIElement.new("__ROOT__") }
  static getElementById(id) { $id }
}

// A reference to a widget. One whose id was not found does nothing and answers null.
foreign class Element {
  construct new(id) { findIdAndBecomeThat_(id) }

  foreign width
  foreign height

  position=(box) { setPosition_(box.origin.x, box.origin.y, box.size.width, box.size.height) }
  visibility=(isVisible) { setVisibility_(isVisible) }
  zOrder=(z) { setZOrder_(z) }

  foreign findIdAndBecomeThat_(id)
  foreign setPosition_(x, y, w, h)
  foreign setVisibility_(v)
  foreign setZOrder_(z)
  foreign setProp_(nclass, nth, x)
  foreign setPropRGBA_(nclass, nth, r, g, b, a)
  foreign getProp_(nclass, nth)
  foreign getPropRGBA_(nclass, nth, ch)
}

// The base of the generated widget classes. The operator $ fills in `_e`, which must stay the first field.
class UIElement {
  construct new(id) { _e = Element.new(id) }

  width { _e.width }
  height { _e.height }
  e { _e }

  position=(box) { _e.position = box }
  visibility=(isVisible) { _e.visibility = isVisible }
  zOrder=(z) { _e.zOrder = z }

  position(box) {
    _e.position = box
    return this
  }

  visibility(isVisible) {
    _e.visibility = isVisible
    return this
  }

  zOrder(z) {
    _e.zOrder = z
    return this
  }
}

class Point {
  construct new(x, y) {
    _x = x
    _y = y
  }

  x { _x }
  y { _y }
  x(value) { _x = value }
  y(value) { _y = value }
}

class Size {
  construct new(width, height) {
    _width = width
    _height = height
  }

  width { _width }
  height { _height }
  width(value) { _width = value }
  height(value) { _height = value }
}

class Rectangle {
  construct new(x, y, width, height) {
    _origin = Point.new(x, y)
    _size = Size.new(width, height)
  }

  construct new(origin, size) {
    _origin = origin
    _size = size
  }

  size { _size }
  origin { _origin }

  // The edges are rounded, not the size, so rectangles that touch still do at any scale.
  scaleByFactor(factor) {
    var left = (_origin.x * factor).round
    var top = (_origin.y * factor).round
    var right = ((_origin.x + _size.width) * factor).round
    var bottom = ((_origin.y + _size.height) * factor).round
    return Rectangle.new(left, top, right - left, bottom - top)
  }

  scale(factor) { scaleByFactor(factor) }
}

// The components may be any numbers; a widget clamps them to 0..255.
class RGBA {
  construct new(r, g, b, a) {
    _r = r
    _g = g
    _b = b
    _a = a
  }

  whiten(c) { RGBA.new(r + (255 - r) * c, g + (255 - g) * c, b + (255 - b) * c, a) }
  blacken(c) { RGBA.new(r * (1 - c), g * (1 - c), b * (1 - c), a) }
  withAlpha(alpha) { RGBA.new(r, g, b, alpha) }

  static grey(level) { grey(level, 255) }
  static grey(level, alpha) { RGBA.new(level, level, level, alpha) }

  r { _r }
  g { _g }
  b { _b }
  a { _a }
  r=(value) { _r = value }
  g=(value) { _g = value }
  b=(value) { _b = value }
  a=(value) { _a = value }
}
)wren";
}

} // namespace vanta
