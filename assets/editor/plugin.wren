// How the editor's widgets look, and where those go that stay put in every pan mode.
// The editor calls createUI once, and reflow after every change of size.

import "ui" for UI,Element,Point,Size,Rectangle,RGBA
import "widgets" for UIWindowResizer,UIImageSlider,UIImageKnob,UIImagePanel,UIModeMenu,UIModeDisplay,UIQuorelModeArrow,UICorvexConsoleHint,UIRawValueLabel,UIPowerToggle,UIDropdown,UIQuorelCross,UILevelMeter,UIQuorelPhaseDisplay

var Brown = RGBA.new(240, 104, 93, 255) // the header's colour
var Lime = RGBA.new(170, 196, 114, 255)
var White = RGBA.grey(255)
var Glass = RGBA.new(23, 38, 40, 255) // behind the meter and the phase display

class Plugin {
  static createUI() { setupEverything() }

  static reflow() {
    // The grip is as large at every scale.
    $"resizer".position = Rectangle.new(UI.width - 48, UI.height - 48, 48, 48)

    // The header.
    place("_consoleHint", 8, 8, 52, 52)
    place("logo", 223.672, 8.6873, 58.657, 51.4253)
    place("outputPhaseDisplay", 727.48, 8, 52, 52)
    place("outputMeter", 783.48, 8, 20, 52)
    place("powerToggle", 864, 16, 38.4, 36)
    place("cross", UI.defaultWidth - 60, 8, 52, 52)

    // The rail.
    place("modeUp", 11.6, 92, 84.8, 56)
    place("modeDisplay", 8.3733, 192, 93.3334, 240).visibility(true)
    place("modeDown", 11.6, 480, 84.8, 56)

    // The body.
    for (id in ["LLabel", "MLabel"]) place(id, 173.2, 280, 40, 32)
    for (id in ["RLabel", "SLabel"]) place(id, 806, 280, 40, 32)
    place("lawDropdown", 605.2, 448, 96, 144)

    setupEverything()
  }

  // The rectangle is in pixels of the default size.
  static place(id, x, y, width, height) {
    return $id.position(Rectangle.new(x, y, width, height).scaleByFactor(UI.width / UI.defaultWidth))
  }

  // Which widget gets which style. Each style returns its widget, so that exceptions can follow it.

  static setupEverything() {
    setupFrame()
    setupPanels()
    setupSliders()
    setupKnobs()
    setupLabels()
  }

  static setupFrame() {
    consoleHint($"_consoleHint")
    phaseDisplay($"outputPhaseDisplay")
    levelMeter($"outputMeter")
    powerToggle($"powerToggle")
    arrow($"modeUp")
    arrow($"modeDown")
    modeDisplay($"modeDisplay")
    modeMenu($"modeMenu")
    cross($"cross")
    dropdown($"lawDropdown")
    resizer($"resizer")
  }

  // The flips keep neighbours from showing the same grain.
  static setupPanels() {
    subslider($"subslider1")
    subslider($"subslider2").flipX(true)
    strips($"strips1")
    strips($"strips2")
    tab($"tabLeft")
    tab($"tabMiddle")
    tab($"tabRight").flipX(true)
    sublabel($"sublabel_1_3")
    sublabel($"sublabel_2_3").flipX(true)
    sublabel($"sublabel_3_3")
    sublabel($"sublabel_t1").flipY(true)
    sublabel($"sublabel_t2").flipX(true).flipY(true)
  }

  static setupSliders() {
    slider($"pan")
    slider($"panHaas")

    // The sliders that come in pairs are smaller, and a rotation's trail starts where its channel rests.
    slider($"panDualL").trailExtent(0.82)
    slider($"panDualR").trailExtent(0.82).flipX(true)
    slider($"panRotateL").trailExtent(0.82).trailBase(0.25)
    slider($"panRotateR").trailExtent(0.82).trailBase(0.75).flipX(true)
    slider($"panBass").trailExtent(0.82).flipX(true)
  }

  // A step is one notch of the wheel.
  static setupKnobs() {
    for (id in ["knobWidth", "knobITD", "bassITD", "knobSpectral", "knobLevel", "chorAmt",
                "knobMshiftWet", "knobMshiftHP", "knobHaasWet", "knobHaasHP"]) knob($id).steps(20)
    for (id in ["chorSpeed", "chorDepth", "eqQ"]) knob($id).steps(30)
    knob($"eqHz").steps(60)
    knob($"eqGain").steps(48).trailBaseAngle(0)
  }

  static setupLabels() {
    for (id in ["widthLabel", "ITDLabel", "lowITDLabel", "highITDLabel", "spectralLabel", "levelLabel",
                "wetLabel", "hpLabel", "chorSpeedLabel", "chorAmtLabel", "chorDepthLabel",
                "gainLabel", "frequencyLabel", "QLabel", "lawLabel"]) paramLabel($id)
    for (id in ["panLabel", "widenLabel", "delayLabel", "leftLabel", "rightLabel",
                "highPanLabel", "lowPanLabel"]) paramLabelAlt($id)
    for (id in ["LLabel", "RLabel", "MLabel", "SLabel"]) paramLabelAlt2($id)

    for (id in ["widthValue", "ITDValue", "bassITDValue", "spectralValue", "levelValue",
                "wetMShiftValue", "hpMShiftValue", "wetHaasValue", "hpHaasValue",
                "chorSpeedValue", "chorAmtValue", "chorDepthValue",
                "gainValue", "frequencyValue", "QValue"]) value($id)
    for (id in ["panValue", "lowPanValue", "delayHaasValue", "leftValue", "rightValue",
                "rotateLValue", "rotateRValue"]) valueAlt($id)
  }

  // The styles of the lit widgets. In a diffuse colour, alpha is the glow.

  static knob(widget) {
    var sweep = 2.1677 // radians either side of the top
    widget.knobRadius = 0.95
    widget.emissive = 0
    widget.emissiveHovered = 200
    widget.emissiveDragged = 255
    widget.numLEDs = 0
    widget.hasTrail = true
    widget.litTrailDiffuse = RGBA.new(233.7, 285, 193.8, 0)
    widget.unlitTrailDiffuse = RGBA.new(85, 100, 85, 0)
    widget.trailRadiusMin = 0.8
    widget.trailRadiusMax = 0.99
    widget.trailOffsetX = 0
    widget.trailOffsetY = -0.02
    widget.trailMinAngle = -sweep
    widget.trailBaseAngle = -sweep
    widget.trailMaxAngle = sweep
    widget.animationTimeConstant = 40
    widget.sensitivity = 0.3
    widget.oversampleTexture = 1.6
    return widget
  }

  static slider(widget) {
    widget.emissive = 0
    widget.emissiveHovered = 135
    widget.emissiveDragged = 60
    widget.trailEnabled = true
    widget.trailDiffuse = RGBA.new(85, 132, 104, 0)
    widget.trailMaterial = RGBA.new(74, 0, 0, 255)
    widget.trailDiffuseDrag = RGBA.new(232, 254, 193, 0)
    widget.trailMaterialDrag = RGBA.new(74, 100, 0, 255)
    widget.trailDepth = 1000
    widget.trailWidth = 0.25
    widget.trailBase = 0.5
    widget.trailExtent = 0.85
    widget.trailAlpha = 1
    widget.trailOffsetY = -0.0357143
    widget.capEnabled = true
    widget.capScaleX = 0.65
    widget.capScaleY = 1
    widget.steps = 16
    return solid(widget)
  }

  static solid(widget) { widget.drawsToDiffuse(true).drawsToDepth(true).drawsToMaterial(true) }
  static arrow(widget) { solid(widget).drawsToMaterial(false).emissiveHovered(200) }
  static subslider(widget) { solid(widget).emissive(0) }
  static sublabel(widget) { solid(widget) }
  static strips(widget) { widget.drawsToDepth(false).drawsToMaterial(false) }
  static tab(widget) { widget }

  static value(widget) {
    var ink = RGBA.new(102, 39, 40, 0)
    widget.isPBR = true
    widget.labelBehaviour = false
    widget.showUnit = true
    widget.spaceSep = false
    widget.alignBaseline = true
    widget.color = ink
    widget.colorHovered = ink.withAlpha(80)
    widget.colorEdited = RGBA.new(244, 255, 249, 0)
    return widget
  }

  static valueAlt(widget) { value(widget) }

  // The styles of the widgets that are drawn over the lit picture.

  static caption(widget, color) { widget.colorLabel(color).alignBaseline(true) }
  static paramLabel(widget) { caption(widget, RGBA.new(49, 55, 48, 0)) }
  static paramLabelAlt(widget) { caption(widget, RGBA.new(135, 148, 120, 255)) }
  static paramLabelAlt2(widget) { caption(widget, RGBA.new(83, 90, 78, 255)) }

  static dropdown(widget) {
    var slate = RGBA.new(39, 48, 47, 255)
    widget.menuColor = slate
    widget.menuColorCurrent = slate
    widget.menuColorSelected = RGBA.new(187, 81, 70, 255)
    widget.textEnabled = true
    widget.textColor = RGBA.new(134, 147, 120, 255).whiten(0.5)
    return widget
  }

  static powerToggle(widget) {
    widget.colorOn = Brown.blacken(0.7)
    widget.colorOff = RGBA.new(205, 255, 255, 255)
    widget.colorOnHovered = White
    widget.colorOffHovered = RGBA.new(255, 255, 200, 255)
    return widget
  }

  static levelMeter(widget) {
    widget.maxdB = -6
    widget.mindB = -54
    widget.colorBackground = Glass
    widget.colorPeak = RGBA.new(160.667, 69.3333, 62, 180)
    widget.colorRMS = RGBA.new(241, 104, 93, 255)
    widget.marginHorz = 0.225
    widget.marginVert = 0.225
    widget.borderRadius = 0.225
    return widget
  }

  static phaseDisplay(widget) {
    widget.backgroundColor = Glass
    widget.borderRadius = 0.0865385
    widget.lineWidth = 0.04
    widget.lineColor = RGBA.new(215, 245, 176, 180)
    widget.extentAmount = 0.4
    widget.axisColor = RGBA.new(36, 58.8, 60, 200)
    widget.axisWidth = 0.028
    return widget
  }

  static consoleHint(widget) {
    widget.color = Brown.blacken(0.55)
    widget.colorBorder = Brown.blacken(0.55)
    widget.colorBackground = Brown.blacken(0.07)
    widget.colorHighlight = White
    widget.borderRadius = 6
    return widget
  }

  static cross(widget) { consoleHint(widget) }

  static resizer(widget) {
    widget.color = Brown
    widget.colorHovered = White
    widget.colorDragged = White
    widget.colorCannotResize = RGBA.new(32, 49, 104, 255)
    return widget
  }

  static modeDisplay(widget) {
    widget.premul = false
    widget.borderRadius = 0.3333
    widget.bgColor = Brown
    widget.bgColorOver = RGBA.new(251, 144, 121, 255)
    widget.bgColorDrag = Brown
    return widget
  }

  // The fractions are of the menu's height.
  static modeMenu(widget) {
    widget.bgColor = RGBA.new(18, 26, 19, 255)
    widget.tileHeight = 0.346667
    widget.margin = 0.00666668
    widget.tileBorderRadius = 0.0266667
    widget.tileBackground = RGBA.new(230, 153, 128.8, 255)
    widget.tileBackgroundOver = Lime
    widget.tileBackgroundCurrent = Brown
    widget.shadowColorOver = Lime.withAlpha(100)
    widget.shadowColorCurrent = Brown.withAlpha(100)
    widget.shadowLength = 64
    widget.dirtyLength = 112
    widget.textColorTitle = White
    widget.textXTitle = 0.215
    widget.textXBody = 0.46
    widget.textY = 0.0666667
    widget.textYBody2 = 0.0933333
    widget.textDirtyWidth = 1
    return widget
  }
}
