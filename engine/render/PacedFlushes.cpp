#include "render/PacedFlushes.h"

#include "render/GlProgram.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <limits>
#include <utility>

namespace engine {
namespace {

bool hasFences()
{
    // "OpenGL ES N.M", and fences came with 3.0.
    int major = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

} // namespace

PacedFlushes::PacedFlushes() : canTell_(hasFences()) {}

PacedFlushes::~PacedFlushes()
{
    if (lastPart_)
        glDeleteSync(static_cast<GLsync>(lastPart_));
}

void PacedFlushes::flush()
{
    if (!canTell_) {
        glFlush();
        return;
    }
    // A fence is sure to be passed only once what comes before it is flushed.
    GLsync part = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (auto* before = static_cast<GLsync>(lastPart_)) {
        glClientWaitSync(before, 0, std::numeric_limits<GLuint64>::max());
        glDeleteSync(before);
    }
    lastPart_ = part;
}

void PacedFlushes::emptyStores()
{
    if (!canTell_)
        return;
    // With every part filled, the driver takes up the first store for the first part, and finds it busy
    // for the second.
    if (auto* before = static_cast<GLsync>(std::exchange(lastPart_, nullptr))) {
        glClientWaitSync(before, 0, std::numeric_limits<GLuint64>::max());
        glDeleteSync(before);
    }
    for (int store = 0; store < 2; ++store) {
        GlProgram::drawNoArea();
        glFlush();
    }
    lastPart_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

} // namespace engine
