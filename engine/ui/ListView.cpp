#include "ui/ListView.h"

namespace engine {
namespace {

/// How far an item's shadow or badge may reach beyond its box.
constexpr float OVERHANG = 60;

} // namespace

void ListView::setGap(float gap)
{
    gap_ = gap;
    onReshaped();
}

void ListView::addItem(Node* item)
{
    if (!item)
        return;
    placeAtEnd(*item);
    addChild(item);
    refresh();
}

void ListView::removeItem(Node& item)
{
    item.removeFromParent();
    onReshaped();
}

// The area grows downwards from y = 0, so that a new item moves none of the others.
Rect ListView::innerArea() const
{
    const float length = std::max(filled_ - gap_, lengthOf(size()));
    return isVertical() ? Rect{0, -length, size().width, length} : Rect{0, 0, length, size().height};
}

void ListView::placeAtEnd(Node& item)
{
    const Rect box = item.bounds();
    const float length = lengthOf(box.size());
    const float middle = filled_ + length / 2;
    const Vec2 centre = isVertical() ? Vec2{size().width / 2, -middle} : Vec2{middle, size().height / 2};
    item.setPosition(item.position() + centre - box.centre());
    filled_ += length + gap_;
}

void ListView::onReshaped()
{
    filled_ = 0;
    for (const auto& item : items())
        placeAtEnd(*item);
    refresh();
}

void ListView::drawInnerArea(DrawList& list, const DrawState&, const DrawState& forChildren)
{
    const Rect view = areaInView();
    const Rect reach{view.x - OVERHANG, view.y - OVERHANG, view.width + 2 * OVERHANG,
                     view.height + 2 * OVERHANG};
    for (const auto& item : items()) {
        if (item->bounds().overlaps(reach))
            item->visit(list, forChildren);
    }
}

} // namespace engine
