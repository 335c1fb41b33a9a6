#include "tools/baker/designs.h"
#include "tools/baker/grain.h"
#include "tools/baker/house_style.h"

namespace baker {

/// In fractions of the picture. A flat surface mirrors the middle half of it, the header at y 0.3 and the
/// knobs at y 0.635; a surface that tilts up mirrors what lies higher.
Sheet skybox() {
    Sheet sheet({1066, 600}, {0, 0}, {1, 1});
    const Shape all = sheet.whole();
    sheet.paint(all, {40, 44, 42});
    // The ceiling, and a softbox that lays a broad sheen on the header.
    sheet.paint(all, {226, 228, 220}, [](Spot s) { return 0.62f * smoothstep(0.64f, 0.25f, s.p.y); });
    sheet.paint(all, {255, 255, 244},
                [](Spot s) { return bell(s.p.x - 0.45f, 0.12f) * bell(s.p.y - 0.22f, 0.2f); });
    // A row of windows, which ripple along the bar and its tabs.
    sheet.paint(all, {240, 242, 236}, [](Spot s) {
        const float pane =
            0.5f + 0.5f * std::cos((s.p.x - 0.5f + 0.35f * (s.p.y - 0.56f)) / 0.131f * 360 * degree);
        return (0.2f + 0.36f * pane) * bell(s.p.y - 0.555f, 0.045f);
    });
    // A strip light, which the conical cap of a knob spreads into two rays.
    sheet.paint(all, {255, 255, 248}, [](Spot s) { return bell(s.p.y - 0.635f, 0.036f); });
    // Light thrown back by the desk.
    sheet.paint(all, {150, 130, 120}, [](Spot s) { return 0.6f * smoothstep(0.8f, 1, s.p.y); });
    return sheet;
}

Sheet vignette() {
    Sheet sheet({1860, 1200}, {0, 0}, editorSize);
    sheet.paint(sheet.whole(), {}, [](Spot s) {
        const Point fromMiddle{2 * s.p.x / editorSize.x - 1, 2 * s.p.y / editorSize.y - 1};
        // The grain frays the rings that 8 bits would draw on the menu's plain ground.
        return 0.12f * smoothstep(0.8f, 1.6f, length(fromMiddle) + 0.06f * beadBlasted(s.p * 0.5f));
    });
    return sheet;
}

} // namespace baker
