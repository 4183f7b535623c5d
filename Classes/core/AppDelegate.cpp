/*
 * Prepares the view, the frame rate, the design resolution and the shared theme, and only then
 * creates the login scene as the first one.
 */
#include "core/AppDelegate.h"

#include "Hall/login/LoginScene.h"
#include "core/Engine.h"
#include "core/ThemeFile.h"

namespace {

constexpr Size DESIGN_SIZE{750, 1334};
constexpr float FRAME_INTERVAL = 1 / 60.0F;

} // namespace

void AppDelegate::fitDesignToScreen()
{
    const Size frame = screen().frameSize();
    // A frame of 1080 by 2340 has the ratio 0.46 against the design's 0.56, so the width stays 750
    // and the height grows to 1625.
    const bool isWider = frame.width / frame.height > DESIGN_SIZE.width / DESIGN_SIZE.height;
    screen().setDesignResolution(DESIGN_SIZE,
                                 isWider ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
}

FrameBufferBits AppDelegate::frameBufferBits() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch(Host& host)
{
    if (!host.hasView())
        host.openView("Quontaplay", DESIGN_SIZE);
    host.setFrameInterval(FRAME_INTERVAL);
    fitDesignToScreen();
    setThemeFile(THEME_FILE);

    stage().replaceScene(LoginScene::create());
    return true;
}
