#pragma once

#include "FrameClock.h"
#include "HostOptions.h"
#include "View.h"
#include "app/Application.h"

struct SDL_WindowEvent;

namespace platform {

/// Runs an application in a desktop window. Minimising the window is going to the background.
class DesktopHost final : public engine::Host {
public:
    /// Launches the application. Throws std::runtime_error, with the reason, when that fails.
    DesktopHost(engine::Application& application, HostOptions options);
    /// Takes the scenes off the stage and ends the services before the window closes.
    ~DesktopHost() override;

    /// Waits until a frame is due and runs it. False once the window is closed or SIGTERM has come.
    bool runFrame();
    int framesDrawn() const { return view_->framesDrawn(); }
    std::size_t texturesHeld() const { return view_->texturesHeld(); }

    bool hasView() const override { return view_.has_value(); }
    void openView(const std::string& title, engine::Size shape) override;
    void setFrameInterval(float seconds) override { clock_.setInterval(seconds); }
    void stopFrames() override { framesRun_ = false; }
    void startFrames() override { framesRun_ = true; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void updateScreenFrame();

    engine::Application& application_;
    HostOptions options_;
    std::optional<View> view_;
    FrameClock clock_;
    bool framesRun_ = true;
};

} // namespace platform
