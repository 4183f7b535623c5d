#pragma once

union SDL_Event;

namespace platform {

class Window;

/// Passes a mouse or keyboard event of `window` to the stage. The left button is the finger.
void feedInput(const SDL_Event& event, const Window& window);

} // namespace platform
