#pragma once

#include "app/Application.h"

/// Starts the game. In the background only the frames stop: nothing is saved, closed or silenced.
class AppDelegate : public engine::Application {
public:
    /// Gives `screen()` the design resolution, such that all of the design area is visible.
    static void fitDesignToScreen();

    engine::FrameBufferBits frameBufferBits() const override;
    bool onLaunch(engine::Host& host) override;
    void onEnterBackground(engine::Host& host) override { host.stopFrames(); }
    void onEnterForeground(engine::Host& host) override { host.startFrames(); }
};
