#pragma once

#include "ui/ImageView.h"

namespace engine {

/// A picture that fills from the left. A nine-slice grows with both its ends; any other is cut.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    float percent() const { return percent_; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, FULL) : 0; }

protected:
    static constexpr float FULL = 100;

    float filledWidth() const { return size().width * percent_ / FULL; }
    /// Draws as much of `bar` as is filled.
    void drawFilled(const Picture& bar, DrawList& list, const Affine& toWorld, Paint paint) const;
    void draw(DrawList& list, const DrawState& state) override;

private:
    float percent_ = FULL;
};

} // namespace engine
