#pragma once

#include "ui/Widget.h"

namespace engine {

/// A box that a tap selects or clears. While selected, its mark is drawn over it.
class CheckBox : public Widget {
public:
    CheckBox() { setTouchEnabled(true); }
    explicit CheckBox(const std::string& box, const std::string& mark = {}) : CheckBox()
    {
        setPictures(box, mark);
    }

    /// An empty path stands for no picture.
    CheckBox& setPictures(const std::string& box, const std::string& mark = {});
    const Picture& picture() const { return box_; }

    bool isSelected() const { return isSelected_; }
    /// Does not call the change handler.
    CheckBox& setSelected(bool selected);
    /// Called when a tap has changed the state, before the tap handler.
    CheckBox& onChange(std::function<void(bool selected)> handler);

protected:
    void onTap(Vec2 world) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    Picture box_;
    Picture mark_;
    bool isSelected_ = false;
    std::function<void(bool)> onChange_;
};

} // namespace engine
