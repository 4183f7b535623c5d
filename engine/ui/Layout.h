#pragma once

#include "ui/Widget.h"

namespace engine {

/// A box that holds other nodes, such as a row of a list; anchored at its lower-left corner.
class Layout : public Widget {
public:
    explicit Layout(Size size = {}) { setSize(size).setAnchor({}); }

    /// Its background, which at first is transparent.
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(DrawList& list, const DrawState& state) override
    {
        list.addFill(state.toWorld, Rect::of(size()), fill_.faded(state.opacity));
    }

private:
    Color fill_ = colors::black.withAlpha(0);
};

} // namespace engine
