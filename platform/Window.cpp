/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both, along with one count on SDL's
 * video subsystem. The constructor starts video, requests the context's attributes, then makes the
 * window and the context. close() takes these down in reverse, and serves both the destructor and
 * a constructor that fails halfway.
 */
#include "Window.h"

#include "KeyLookup.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <climits>

namespace platform {
namespace {

void requestContext(const engine::FrameBufferBits& bits)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

} // namespace

Window::Window(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot reach a display: ") + SDL_GetError());

    requestContext(options.bits);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.width, options.size.height, flags);
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    // A null window leaves the context null too, so this one test catches both failures.
    if (!context_) {
        // Copied before close(), whose SDL calls may replace the error. The cleanup is done by
        // hand because a constructor that throws does not run the destructor.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot open a window with OpenGL ES 2: " + reason);
    }
    useLatin1KeyLookups(window_);
}

Window::~Window()
{
    close();
}

std::optional<PixelSize> Window::roomOnDisplay()
{
    // Video stays on for the window that follows: starting it twice would slow the launch.
    SDL_Rect room;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &room) != 0)
        return std::nullopt;
    return PixelSize{room.w, room.h};
}

void Window::setIcon(const engine::Bitmap& icon)
{
    constexpr int bytesPerPixel = sizeof(std::uint32_t);
    // The surface borrows the bitmap's pixels, hence the const_cast. A row of a 32-pixel icon
    // takes 32 * 4 = 128 bytes. SDL keeps its own copy of the icon, so the surface can go at once,
    // and freeing it leaves the bitmap's pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, bytesPerPixel * CHAR_BIT,
        icon.width * bytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::makeCurrent()
{
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::present()
{
    // A window's swap hands the frame to GL, but an offscreen one's does not, and software GL then keeps
    // every frame's work until something else flushes it: tens of megabytes in a second of frames.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

PixelSize Window::size() const
{
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Window::drawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::close()
{
    // The context goes before the window it draws to. Either may be null after a failed
    // construction.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    // Balances the constructor's SDL_InitSubSystem. SDL counts these calls, and video stops when
    // the count reaches zero.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace platform
