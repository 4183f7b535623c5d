/*
 * Turns SDL mouse and keyboard events into touches, wheel turns, typed text and key presses on the
 * stage. Pointer positions pass through toWorld first, so the stage receives world coordinates.
 * Text reaches the stage's keyboard in two ways, from SDL's text input and from a paste, while
 * editing keys are looked up in a table by their key code.
 */
#include "Input.h"

#include "Window.h"
#include "scene/Screen.h"
#include "scene/Stage.h"

#include <SDL.h>

using namespace engine;

namespace platform {
namespace {

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

Vec2 toWorld(const Window& window, int x, int y)
{
    // Mouse events come in window units but the screen expects frame pixels. With a frame 1600
    // wide in a window of 800 the density is 2, so x = 100 becomes 200. The ratio of the widths
    // serves both axes.
    const float density = screen().frameSize().width / static_cast<float>(window.size().width);
    return screen().toWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

bool isPaste(const SDL_Keysym& key)
{
    // The key's place counts too, since an Arabic layout has no "v".
    const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void pressKey(const SDL_Keysym& pressed)
{
    if (isPaste(pressed)) {
        // SDL allocates this text, so the pointer hands it back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text)
            stage().keyboard().typeText(text.get());
    }
    for (const auto& [code, key] : editingKeys) {
        if (code == pressed.sym)
            stage().keyboard().pressKey(key);
    }
}

} // namespace

void feedInput(const SDL_Event& event, const Window& window)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage().touchBegan(toWorld(window, event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // A motion event carries a mask of the held buttons, not a single button; motion without
        // the left one is no drag and is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK)
            stage().touchMoved(toWorld(window, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage().touchEnded(toWorld(window, event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        stage().turnWheel(toWorld(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT:
        stage().keyboard().typeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        pressKey(event.key.keysym);
        break;
    default:
        break;
    }
}

} // namespace platform
