/*
 * Passes typed text and keys to the focused client, and drops them when there is none.
 */
#include "scene/Keyboard.h"

#include <utility>

namespace engine {

void Keyboard::focus(KeyboardClient* client)
{
    // Moves the focus first, so that onFocusLost() already sees the new client.
    KeyboardClient* previous = std::exchange(focused_, client);
    if (previous && previous != client)
        previous->onFocusLost();
}

void Keyboard::release(const KeyboardClient& client)
{
    if (focused_ == &client)
        focused_ = nullptr;
}

void Keyboard::typeText(std::string_view text)
{
    if (focused_)
        focused_->onTextInput(text);
}

void Keyboard::pressKey(Key key)
{
    if (focused_)
        focused_->onKey(key);
}

} // namespace engine
