#pragma once

#include "tests/corvex/gui/stage.h"

#include <deque>

namespace testing_support {

/// The parameters of a `SpareEditor`, by index.
enum SpareParam {
    level,  ///< Float, 0 to 1, by default 0.5.
    pan,    ///< Float, -100 to 100 %, by default 0.
    voices, ///< Integer, 2 to 5, by default 3.
    power,  ///< Boolean, by default off.
    solo,   ///< Boolean, by default off.
    numSpareParams,
};

/// An open editor with the parameters above and no widgets yet.
struct SpareStage : WidgetStage {
    explicit SpareStage(vec2i size = {200, 200})
        : WidgetStage(size, mallocNew<LinearFloatParameter>(level, "Level", "", 0, 1, 0.5, 2),
                      mallocNew<LinearFloatParameter>(pan, "Pan", "%", -100, 100, 0, 0),
                      mallocNew<IntegerParameter>(voices, "Voices", "", 2, 5, 3),
                      mallocNew<BoolParameter>(power, "Power", false),
                      mallocNew<BoolParameter>(solo, "Solo", false)) {}

    /// Automation, to a plain value.
    void setFromHost(SpareParam index, double plain) {
        param(index).setFromHost(param(index).toNormalized(plain));
    }
};

/// A base of the editor, so that its pictures outlive its widgets.
struct SparePictures {
    Picture& keep(Picture picture) { return pictures.emplace_back(std::move(picture)); }

    std::deque<Picture> pictures;
};

/// One of each widget that the product's own editor does not use, in a captioned grid.
class SpareEditor : SparePictures, public SpareStage {
public:
    SpareEditor();

    template <class Widget = UIElement>
    Widget& widget(std::string_view id) {
        return dynamic_cast<Widget&>(*root.getElementById(id));
    }

private:
    /// Creates a widget in the middle of the next cell, which has room for 100 x 100 pixels.
    template <class Widget, class... Arguments>
    Widget& place(std::string_view id, vec2i size, Arguments&&... arguments) {
        Widget& placed = add<Widget>(nextCell(id, size), std::forward<Arguments>(arguments)...);
        placed.setId(id);
        return placed;
    }
    box2i nextCell(std::string_view caption, vec2i size);

    void addStockWidgets();
    void addMakersWidgets();

    int cellsUsed_ = 0;
};

} // namespace testing_support
