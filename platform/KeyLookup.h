#pragma once

struct SDL_Window;

namespace platform {

/// Has the X server's keys looked up as Latin-1 for `window`, which is what SDL expects of them. In a
/// UTF-8 locale Xlib gives UTF-8 instead, and SDL then converts that once more into a buffer with no
/// room for its terminator, at every release of a key that is not ASCII. Typed text is not affected:
/// the input method gives UTF-8 for any key. Nothing is done for other window systems.
void useLatin1KeyLookups(SDL_Window* window);

} // namespace platform
