#pragma once

#include "scene/Picture.h"
#include "ui/Tappable.h"

namespace engine {

/// A node that can take taps, anchored at its centre. A widget draws its own parts, so its
/// children are only those that were added to it.
class Widget : public Node, public Tappable {
public:
    Widget() : Tappable(static_cast<Node&>(*this)) { setAnchor({0.5F, 0.5F}); }

protected:
    void onExit() override { dropTouch(); }

    /// Loads the widget's main picture, whose size the widget follows unless it has been given
    /// another. False, with nothing changed, if the file is missing.
    bool loadMainPicture(Picture& picture, const std::string& path);
    /// The paint of a control's pictures: darker while pressed, and grey while disabled.
    Paint controlPaint(const DrawState& state) const;
};

} // namespace engine
