#pragma once

#include "ui/Widget.h"

namespace engine {

/// A picture or nine-slice that can take taps.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& path, Insets slice = {})
    {
        setSlice(slice);
        setFile(path);
    }

    /// The view follows the picture's size unless it has been given another. False, with nothing
    /// changed, if the file is missing.
    bool setFile(const std::string& path) { return loadMainPicture(picture_, path); }
    void setSlice(Insets slice) { picture_.slice = slice; }
    const Picture& picture() const { return picture_; }

protected:
    void draw(DrawList& list, const DrawState& state) override
    {
        picture_.draw(list, state.toWorld, Rect::of(size()), {tint(state)});
    }

private:
    Picture picture_;
};

} // namespace engine
