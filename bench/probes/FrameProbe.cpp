// Preloaded into a program, so that the very program that players run can be timed.

#include "FrameProbe.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

/// By library, because the JVM keeps the game's libraries out of the global scope.
template <class Function>
Function* original(const char* library, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(dlopen(library, RTLD_LAZY), name));
}

} // namespace

extern "C" void SDL_GL_SwapWindow(void* window)
{
    static const auto swapWindow = original<void(void*)>("libSDL2-2.0.so.0", "SDL_GL_SwapWindow");
    static const auto finish = original<void()>("libGLESv2.so.2", "glFinish");
    swapWindow(window);
    finish();
    if (write(FRAME_PROBE_DESCRIPTOR, "f", 1) != 1)
        std::_Exit(EXIT_FAILURE); // the benchmark has gone
}
