// Preloaded into a program, so that the very program that players run can be timed.

#include "FrameProbe.h"

#include <dlfcn.h>
#include <pthread.h>
#include <time.h> // NOLINT(modernize-deprecated-headers): nanosleep is POSIX, which <ctime> need not declare
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

/// By library, because the JVM keeps the game's libraries out of the global scope.
template <class Function>
Function* original(const char* library, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(dlopen(library, RTLD_LAZY), name));
}

using Clock = std::chrono::steady_clock;

/// The thread that shows the frames, once it has shown one.
std::atomic<pthread_t> framesThread{};
std::atomic<bool> hasShownAFrame = false;
Clock::time_point lastWaking;

bool isFramesThread()
{
    return hasShownAFrame && pthread_equal(framesThread, pthread_self());
}

void noteFrameWork()
{
    static std::FILE* const log = [] {
        const char* path = std::getenv(FRAME_WORK_VARIABLE);
        return path ? std::fopen(path, "w") : nullptr;
    }();
    if (!log || lastWaking == Clock::time_point())
        return;
    std::fprintf(log, "%.3f\n", std::chrono::duration<double, std::milli>(Clock::now() - lastWaking).count());
    std::fflush(log);
}

} // namespace

extern "C" int nanosleep(const timespec* duration, timespec* left)
{
    static const auto sleep = original<int(const timespec*, timespec*)>("libc.so.6", "nanosleep");
    const bool isFrames = isFramesThread();
    if (isFrames)
        noteFrameWork();
    const int result = sleep(duration, left);
    if (isFrames)
        lastWaking = Clock::now();
    return result;
}

extern "C" void SDL_GL_SwapWindow(void* window)
{
    static const auto swapWindow = original<void(void*)>("libSDL2-2.0.so.0", "SDL_GL_SwapWindow");
    static const auto finish = original<void()>("libGLESv2.so.2", "glFinish");
    swapWindow(window);
    finish();
    if (!hasShownAFrame) {
        framesThread = pthread_self();
        hasShownAFrame = true;
    }
    if (write(FRAME_PROBE_DESCRIPTOR, "f", 1) != 1)
        std::_Exit(EXIT_FAILURE); // the benchmark has gone
}
