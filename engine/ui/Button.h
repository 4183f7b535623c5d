#pragma once

#include "scene/TextBlock.h"
#include "ui/Widget.h"

namespace engine {

/// A picture, a title or both, to tap. Lacking a picture for the state, it darkens while pressed
/// and turns grey while disabled. It is as large as its picture, or else its title, unless sized.
class Button : public Widget {
public:
    Button();
    explicit Button(const std::string& normal, const std::string& pressed = {},
                    const std::string& disabled = {});

    /// An empty path stands for no picture. False if the normal one is missing.
    bool setPictures(const std::string& normal, const std::string& pressed = {},
                     const std::string& disabled = {});
    Button& setDisabledPicture(const std::string& path);
    /// Stretches all three pictures as nine-slices.
    Button& setSlice(Insets slice);
    /// The picture for its present state.
    const Picture& picture() const;

    /// While pressed, it and its children are drawn a little larger. Its scale is left alone.
    Button& withPressZoom(bool zooms = true);

    /// The title is centred, and shrinks to fit a button that is too narrow for it.
    const std::string& title() const { return title_.text(); }
    Button& setTitle(std::string title);
    const TextStyle& titleStyle() const { return title_.style(); }
    Button& setTitleStyle(TextStyle style);
    Button& setTitleFontName(std::string name);
    Button& setTitleFontSize(float size);

    Size size() const override;

protected:
    void onExit() override;
    void onSizeChanged() override { setTitleStyle(titleStyle()); }
    void onPressChanged() override;
    void draw(DrawList& list, const DrawState& state) override;
    void drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren) override;

private:
    void advanceZoom(float seconds);

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    TextBlock title_;

    bool zoomsOnPress_ = false;
    /// From 0 at rest to 1 when fully grown.
    float zoomProgress_ = 0;
    Routine zooming_;
};

} // namespace engine
