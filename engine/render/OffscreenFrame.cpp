/*
 * Keeps one texture with a frame buffer around it, and offers it as the target of drawing. bind()
 * makes the pair on first use and again when the size changes. A new pair starts out stale,
 * because release() clears the mark that holds() reads. Once GL has refused a pair, bind() chooses
 * the window's buffer from then on.
 */
#include "render/OffscreenFrame.h"

#include <GLES2/gl2.h>

namespace engine {

OffscreenFrame::~OffscreenFrame()
{
    release();
}

bool OffscreenFrame::bind(int widthPx, int heightPx)
{
    if (!isUnavailable_ && (widthPx != width_ || heightPx != height_ || framebuffer_ == 0))
        make(widthPx, heightPx);
    glBindFramebuffer(GL_FRAMEBUFFER, isUnavailable_ ? 0 : framebuffer_);
    return !isUnavailable_;
}

void OffscreenFrame::bindPicture() const
{
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void OffscreenFrame::make(int widthPx, int heightPx)
{
    release();
    width_ = widthPx;
    height_ = heightPx;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Copied out pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, widthPx, heightPx, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // The refusal holds for every later size too, so bind() does not try again each frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        isUnavailable_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenFrame::release()
{
    if (framebuffer_ != 0)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0)
        glDeleteTextures(1, &texture_);
    // A zero name makes the next bind() build a new pair, and lets a second release() delete
    // nothing.
    framebuffer_ = texture_ = 0;
    isValid_ = false;
}

} // namespace engine
