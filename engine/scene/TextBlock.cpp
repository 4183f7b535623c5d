/*
 * Lays a text out when it is first measured and makes its raster when it is drawn in view, keeping
 * both until the words or the style change. Rasters are shared through a shelf that holds them
 * weakly, so a texture lives only while something other than the shelf holds it. rasteriseWithin()
 * sets an allowance that draw() spends from; neither it nor the shelf has a lock, so texts must be
 * drawn on one thread.
 */
#include "scene/TextBlock.h"

#include "render/DrawList.h"

#include <unordered_map>

namespace engine {
namespace {

/// A raster that some text block holds, for others that show the same words in the same style.
struct SharedRaster {
    TextStyle style;
    float scale = 0;
    std::weak_ptr<const Texture> texture;
    Rect target;
};

/// The rasters on show, by their words. The rows of a list show many alike, such as their buttons'
/// captions, and sharing their textures lets GL draw those together.
class RasterShelf {
public:
    TextLayout::Raster rasterOf(const TextBlock& block, float scale)
    {
        std::vector<SharedRaster>& alike = shelf_[block.text()];
        for (const SharedRaster& held : alike) {
            if (held.scale != scale || held.style != block.style())
                continue;
            // The texture may have gone with its last holder; then the entry is passed over, and
            // dropped below.
            if (TextureRef texture = held.texture.lock())
                return {std::move(texture), held.target};
        }
        TextLayout::Raster raster = block.layout().rasterise(scale);
        if (!raster.texture)
            return raster;
        std::erase_if(alike, isGone);
        alike.push_back({block.style(), scale, raster.texture, raster.target});
        // The sweep may erase the entries of other words, but this one stays, as `raster` still
        // holds its texture.
        if (++addedSinceSweep_ == wordsBetweenSweeps)
            sweep();
        return raster;
    }

private:
    static constexpr int wordsBetweenSweeps = 256;

    static bool isGone(const SharedRaster& held) { return held.texture.expired(); }

    void sweep()
    {
        addedSinceSweep_ = 0;
        for (auto entry = shelf_.begin(); entry != shelf_.end();) {
            std::erase_if(entry->second, isGone);
            entry = entry->second.empty() ? shelf_.erase(entry) : std::next(entry);
        }
    }

    std::unordered_map<std::string, std::vector<SharedRaster>> shelf_;
    int addedSinceSweep_ = 0;
};

RasterShelf& rasterShelf()
{
    static RasterShelf shelf;
    return shelf;
}

/// What rasteriseWithin() has still to spend, if it runs.
std::optional<long> rasterAllowance;
bool hasLeftTexts = false;

} // namespace

bool TextBlock::rasteriseWithin(long pixels, const std::function<void()>& drawing, bool* hasRasterised)
{
    rasterAllowance = pixels;
    hasLeftTexts = false;
    drawing();
    // Has to be read before the allowance is reset.
    if (hasRasterised)
        *hasRasterised = *rasterAllowance < pixels;
    rasterAllowance.reset();
    return !hasLeftTexts;
}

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
    // No longer matches the list's scale, so the next draw() in view fetches a new raster.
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
        // Tested before the work, so the text that overspends is still finished: with 100 allowed
        // and texts of 60 pixels, two are made (40, then -20 left) and the third waits. Its scale
        // stays unset, so a later draw() tries again.
        if (rasterAllowance && *rasterAllowance <= 0) {
            hasLeftTexts = true;
            return;
        }
        // Set even if no texture comes back, so that such a text is not tried again in each frame.
        rasterScale_ = list.pixelsPerPoint();
        raster_ = rasterShelf().rasterOf(*this, rasterScale_);
        if (rasterAllowance && raster_.texture)
            *rasterAllowance -=
                static_cast<long>(raster_.texture->size().width * raster_.texture->size().height);
    }
    if (raster_.texture)
        list.addText(raster_.texture, toWorld, raster_.target, tint);
}

} // namespace engine
