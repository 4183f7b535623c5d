/*
 * Scrolls its children by shifting them, with `ScrollMotion` working out the offset. Touches and
 * the wheel feed the motion; `showOffset` turns its offset into the shift and must follow each
 * change to it. A routine started by `keepMoving` advances the motion every frame and stops itself
 * once the motion rests and the scroll bar has faded.
 */
#include "ui/ScrollView.h"

#include "render/DrawList.h"
#include "scene/Stage.h"

namespace engine {
namespace {

/// How far a finger may wander and still tap.
constexpr float TAP_SLOP = 14;
constexpr float WHEEL_STEP = 110;
constexpr float WHEEL_SECONDS = 0.2F;

constexpr Color BAR_COLOR{128, 122, 150, 200};
constexpr float BAR_THICKNESS = 6;
constexpr float BAR_MARGIN = 4;
constexpr float BAR_LEAST_LENGTH = 48;
constexpr float BAR_LINGER_SECONDS = 0.7F;
constexpr float BAR_FADE_SECONDS = 0.3F;

} // namespace

ScrollView::ScrollView(Size size)
{
    setSize(size).setClipsChildren(true);
    listen();
}

void ScrollView::setDirection(Direction direction)
{
    direction_ = direction;
    onReshaped();
}

void ScrollView::setInnerSize(Size inner)
{
    // Never smaller than the view, so that an area with little in it just does not scroll.
    innerSize_ = {std::max(inner.width, size().width), std::max(inner.height, size().height)};
    refresh();
}

void ScrollView::scrollTo(float offset, float seconds)
{
    motion_.glideTo(offset, seconds);
    showOffset();
    keepMoving();
}

Rect ScrollView::areaInView() const
{
    const Rect inner = innerArea();
    const Vec2 scrolled = isVertical() ? Vec2{0, -scrollOffset()} : Vec2{scrollOffset(), 0};
    // The y axis points up, so offset 0 shows the top of the area and scrolling lowers the view.
    // In an area from 0 to 1000, a view 300 high at offset 200 starts at y = 500.
    return {inner.x + scrolled.x, inner.top() - size().height + scrolled.y, size().width, size().height};
}

void ScrollView::refresh()
{
    // The limit comes first, since lowering it can move the offset that is then shown.
    motion_.setLimit(lengthOf(innerSize()) - lengthOf(size()));
    showOffset();
}

void ScrollView::showOffset()
{
    setChildShift(-areaInView().origin());
    onScrolled();
}

// A wheel notch counts from the glide's destination, not from the present offset, so quick notches
// add up: three ask for 330 points in all. A cancelled touch releases the motion without a tap.
void ScrollView::listen()
{
    setTouchListener({
        .covers = [this](Vec2 world) { return coversWorldPoint(world); },
        .began =
            [this](const Touch&) {
                beginTouch();
                return true;
            },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended = [this](const Touch& touch) { endTouch(touch); },
        .cancelled = [this](const Touch&) { motion_.release(); },
        .wheel =
            [this](float notches) { scrollTo(motion_.destination() - notches * WHEEL_STEP, WHEEL_SECONDS); },
        .watchesChildren = true,
    });
}

void ScrollView::beginTouch()
{
    isDragging_ = false;
    // Asked before `hold`, which clears the velocity. A touch that stops a fast coast counts as a
    // drag from the start, so it does not end in a tap.
    if (motion_.isFlying())
        takeOverTouch();
    motion_.hold();
    keepMoving();
}

void ScrollView::moveTouch(const Touch& touch)
{
    Vec2 from = touch.previous;
    if (!isDragging_) {
        const Vec2 wandered = touch.position - touch.start;
        if (wandered.length() <= TAP_SLOP)
            return;
        takeOverTouch();
        // Starts from the edge of the slop, so that the content does not jump: after wandering 20
        // points, the first move scrolls by 6.
        from = touch.start + wandered * (TAP_SLOP / wandered.length());
    }
    // Converting both points makes the content keep up with the finger in a scaled view.
    const Vec2 moved = toLocal(touch.position) - toLocal(from);
    // The offset grows as the finger moves up, or to the left in a horizontal view.
    motion_.dragBy(isVertical() ? moved.y : -moved.x);
    showOffset();
}

void ScrollView::endTouch(const Touch& touch)
{
    motion_.release();
    if (!isDragging_)
        onTap(touch.position);
}

void ScrollView::takeOverTouch()
{
    isDragging_ = true;
    stage().touches().capture(*this);
}

void ScrollView::keepMoving()
{
    // A held motion is not at rest, so the routine also runs during a touch, when it measures the
    // finger's speed. The second test keeps a single routine going.
    if (!motion_.isAtRest() && !moving_.isRunning())
        moving_ = everyFrame([this](float seconds) { advance(seconds); });
}

void ScrollView::advance(float seconds)
{
    const Rect before = areaInView();
    motion_.advance(seconds);
    showOffset();
    // A drag held still keeps the bar showing. `isDragging_` remains set after the release, hence
    // the test for rest.
    const bool isScrolling = areaInView() != before || (isDragging_ && !motion_.isAtRest());
    scrollBarSeconds_ = isScrolling ? BAR_LINGER_SECONDS : std::max(0.0F, scrollBarSeconds_ - seconds);
    if (motion_.isAtRest() && scrollBarSeconds_ == 0)
        moving_.stop();
}

Rect ScrollView::scrollBarRect() const
{
    const float view = lengthOf(size());
    const float track = view - 2 * BAR_MARGIN;
    // With a view of 400 and an inner length of 1600, the track is 392 and the bar 98. Halfway, it
    // starts at 4 + 294 / 2 = 151.
    const float length = std::max(BAR_LEAST_LENGTH, track * view / lengthOf(innerSize()));
    const float start =
        BAR_MARGIN + (track - length) * std::clamp(scrollOffset() / motion_.limit(), 0.0F, 1.0F);
    if (isVertical())
        return {size().width - BAR_MARGIN - BAR_THICKNESS, view - start - length, BAR_THICKNESS, length};
    return {start, BAR_MARGIN, length, BAR_THICKNESS};
}

void ScrollView::drawInnerArea(DrawList& list, const DrawState& state, const DrawState& forChildren)
{
    Node::drawWithChildren(list, state, forChildren);
}

void ScrollView::drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren)
{
    list.pushRows();
    drawInnerArea(list, state, forChildren);
    list.pop();
    // A limit of 0 leaves nothing to scroll, and `scrollBarRect` divides by it. The bar is at full
    // strength until 0.3 s remain, then fades evenly.
    if (hasScrollBar_ && scrollBarSeconds_ > 0 && motion_.limit() > 0)
        list.addFill(state.toWorld, scrollBarRect(),
                     BAR_COLOR.faded(state.opacity * std::min(1.0F, scrollBarSeconds_ / BAR_FADE_SECONDS)));
}

} // namespace engine
