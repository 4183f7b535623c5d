#pragma once

#include "base/Geometry.h"

#include <string_view>

namespace engine {

/// The keys that edit text without adding to it.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Something that can be typed into. It calls `Keyboard::release` before it leaves the stage.
class KeyboardClient {
public:
    virtual ~KeyboardClient() = default;

    /// Typed or pasted text, which need not be valid UTF-8.
    virtual void onTextInput(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;
    /// Whether a touch that begins at this world point leaves it the focus.
    virtual bool keepsFocusAt(Vec2 world) const = 0;
};

/// Sends what the user types to the one client that has the focus.
class Keyboard {
public:
    /// Moves the focus, or ends editing with null. The client that had it is told.
    void focus(KeyboardClient* client);
    /// Forgets `client` if it has the focus, without telling it.
    void release(const KeyboardClient& client);
    KeyboardClient* focused() const { return focused_; }

    void typeText(std::string_view text);
    void pressKey(Key key);

private:
    KeyboardClient* focused_ = nullptr;
};

} // namespace engine
