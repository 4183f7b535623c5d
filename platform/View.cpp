#include "View.h"

#include "scene/Stage.h"

namespace platform {

void View::show()
{
    engine::stage().record(next_);
    if (isValid_ && next_ == shown_)
        return;

    const PixelSize size = window_.drawableSize();
    renderer_.draw(next_, size.width, size.height);
    window_.present();
    std::swap(shown_, next_);
    next_.reset(shown_.screen()); // lets go of the pictures that are no longer shown
    isValid_ = true;
    ++framesDrawn_;
}

} // namespace platform
