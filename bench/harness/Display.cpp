/*
 * Drives the game's view in separate steps, so that recording, submission and the wait for GL can
 * each be timed.
 */
#include "harness/Display.h"

#include "core/AppDelegate.h"
#include "support/StageTest.h"

#include <GLES2/gl2.h>

platform::WindowOptions Display::windowOptions()
{
    const engine::Size size = DESIGN_SCREEN.pixels;
    return {.size = {static_cast<int>(size.width), static_cast<int>(size.height)},
            .bits = AppDelegate().frameBufferBits()};
}

bool Display::show()
{
    record();
    const bool isDrawn = submit();
    finishPixels();
    return isDrawn;
}

bool Display::submit()
{
    // Whether anything was drawn shows only in the view's own count, which showRecorded() leaves
    // alone when nothing had changed.
    const int drawnBefore = view_.framesDrawn();
    view_.showRecorded();
    return view_.framesDrawn() > drawnBefore;
}

void Display::redrawWhole()
{
    view_.invalidate();
    view_.show();
    finishPixels();
}

void Display::finishPixels()
{
    glFinish();
}
