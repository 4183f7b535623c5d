#pragma once

#include "scene/Node.h"
#include "ui/ScrollMotion.h"

namespace engine {

/// A window on a larger inner area, in which its children lie; anchored at its lower-left corner.
/// It starts at the area's top left, and scrolls by drag and by wheel. A drag that begins on a
/// child scrolls and is no tap.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Size size = {});

    void setDirection(Direction direction);
    /// On at first.
    void setBounces(bool bounces) { motion_.setBounces(bounces); }
    /// On at first. The bar shows only while the view moves.
    void setScrollBarEnabled(bool enabled) { hasScrollBar_ = enabled; }

    Size innerSize() const { return innerArea().size(); }
    /// Makes the inner area no smaller than the view is now.
    void setInnerSize(Size size);

    /// How far it is scrolled from the top, or from the left.
    float scrollOffset() const { return motion_.offset(); }
    /// These ease over `seconds`, or jump without.
    void scrollTo(float offset, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToBottom(float seconds = 0) { scrollTo(motion_.limit(), seconds); }

protected:
    bool isVertical() const { return direction_ == Direction::Vertical; }
    /// The extent of `size` in the direction of scrolling.
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    /// What can be scrolled over and what is in view, in the space of the children's positions.
    virtual Rect innerArea() const { return Rect::of(innerSize_.value_or(size())); }
    Rect areaInView() const;
    /// To be called when the inner area has changed.
    void refresh();

    /// The view's size or direction has changed.
    virtual void onReshaped() { refresh(); }
    /// The area in view may have changed.
    virtual void onScrolled() {}
    /// A touch has ended without scrolling.
    virtual void onTap(Vec2 /*world*/) {}

    void onEnter() override { keepMoving(); }
    void onExit() override { motion_.release(); }
    void onSizeChanged() override { onReshaped(); }
    void drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren) override;
    virtual void drawInnerArea(DrawList& list, const DrawState& state, const DrawState& forChildren);

private:
    void listen();
    void beginTouch();
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void takeOverTouch();
    void keepMoving();
    void advance(float seconds);
    void showOffset();
    Rect scrollBarRect() const;

    Direction direction_ = Direction::Vertical;
    std::optional<Size> innerSize_;
    ScrollMotion motion_;
    Routine moving_;
    bool isDragging_ = false;
    bool hasScrollBar_ = true;
    /// How much longer the bar shows.
    float scrollBarSeconds_ = 0;
};

} // namespace engine
