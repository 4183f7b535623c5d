#include "View.h"

#include "scene/Stage.h"

#include <malloc.h>

namespace platform {

View::View(const WindowOptions& options) : window_(options)
{
    // Pictures come and go with each scene, and the allocator would keep their room. Smaller blocks
    // stay on the heap: the GL driver takes and frees those of 64 KB in every frame.
    constexpr int smallestPictureBytes = 80 * 1024;
    constexpr int spareHeapBytes = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, smallestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, spareHeapBytes);
}

void View::show()
{
    record();
    showRecorded();
}

void View::record()
{
    renderer_.prepare(engine::stage().takeComingBatches());
    engine::stage().record(next_);
}

void View::showRecorded()
{
    if (isLearning_) {
        renderer_.setWindowKeepsFrame(renderer_.findsMark());
        isLearning_ = false;
    }
    if (isValid_ && next_ == shown_) {
        // A still screen, as the hall is after a game, must not keep the pictures of what has left it, nor
        // hold back those of the scene that waits for them to enter.
        renderer_.keepUpWithoutDrawing();
        return;
    }

    const PixelSize size = window_.drawableSize();
    renderer_.draw(next_, size.width, size.height);
    // The first frame may be presented in a way of its own.
    constexpr int framesBeforeLearning = 1;
    if (framesDrawn_ == framesBeforeLearning) {
        renderer_.markWindow();
        isLearning_ = true;
    }
    window_.present();
    std::swap(shown_, next_);
    next_.reset(shown_.screen()); // lets go of the pictures that are no longer shown
    isValid_ = true;
    ++framesDrawn_;
}

} // namespace platform
