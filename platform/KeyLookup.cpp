/*
 * Sets a flag on the X11 display connection behind an SDL window, if it has one.
 */
#include "KeyLookup.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#endif

namespace platform {

void useLatin1KeyLookups(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    // SDL reads the version before it fills in the rest.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11)
        XkbSetXlibControls(system.info.x11.display, XkbLC_ForceLatin1Lookup, XkbLC_ForceLatin1Lookup);
#else
    (void)window;
#endif
}

} // namespace platform
