#include "scene/TextBlock.h"

#include "render/DrawList.h"

namespace engine {

void TextBlock::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

void TextBlock::setStyle(const TextStyle& style)
{
    if (style == style_)
        return;
    style_ = style;
    invalidate();
}

void TextBlock::invalidate()
{
    layout_.reset();
    raster_ = {};
    rasterScale_ = 0;
}

const TextLayout& TextBlock::layout() const
{
    if (!layout_)
        layout_.emplace(text_, style_);
    return *layout_;
}

void TextBlock::draw(DrawList& list, const Affine& toWorld, Color tint)
{
    if (text_.empty() || !list.isVisible(toWorld.bounds(Rect::of(size()))))
        return;
    if (rasterScale_ != list.pixelsPerPoint()) {
        rasterScale_ = list.pixelsPerPoint();
        raster_ = layout().rasterise(rasterScale_);
    }
    if (raster_.texture)
        list.addText(raster_.texture, toWorld, raster_.target, tint);
}

} // namespace engine
