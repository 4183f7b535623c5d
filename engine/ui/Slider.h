#pragma once

#include "ui/LoadingBar.h"

namespace engine {

/// A track, a bar that fills it up to the percentage, and a thumb centred there.
class Slider : public LoadingBar {
public:
    Slider();

    /// An empty path stands for no picture.
    void setPictures(const std::string& track, const std::string& bar, const std::string& thumb);
    /// Makes the thumb follow the finger. Without a change handler a slider only takes taps, as a
    /// switch does, and so never shows a value that its owner has not set.
    void onChange(std::function<void(float percent)> handler) { onChange_ = std::move(handler); }

protected:
    void onFinger(Vec2 world) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    Picture bar_;
    Picture thumb_;
    std::function<void(float)> onChange_;
};

} // namespace engine
