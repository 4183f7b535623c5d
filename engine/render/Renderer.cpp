#include "render/Renderer.h"

#include "render/GlProgram.h"
#include "render/GlTextures.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

struct Renderer::State {
    GlTextures textures;
    std::map<GlProgram::Features, GlProgram> programs;
    GLuint vertexBuffer = 0;
    int width = 0;
    int height = 0;

    void drawBatch(const DrawList::Batch& batch, Rect screen);
    void bindMasks(const GlProgram& program, std::span<const DrawList::Mask> masks);
};

void Renderer::State::drawBatch(const DrawList::Batch& batch, Rect screen)
{
    const DrawList::Material& material = batch.material;
    const GlProgram::Features features{.textured = material.texture != nullptr,
                                       .tinted = material.color != colors::white,
                                       .greyed = material.greyed,
                                       .masks = std::min<int>(std::ssize(batch.masks), GlProgram::mostMasks)};
    GlProgram& program = programs.try_emplace(features, features).first->second;
    program.use();
    program.setScreen(screen);
    if (features.tinted)
        program.setTint(material.color);
    if (features.masks > 0)
        bindMasks(program, std::span(batch.masks).last(features.masks));
    if (features.textured)
        textures.bind(material.texture, material.halvings, !material.isPixelExact);

    if (material.isOpaque() && batch.masks.empty())
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

void Renderer::State::bindMasks(const GlProgram& program, std::span<const DrawList::Mask> masks)
{
    for (int index = 0; const DrawList::Mask& mask : masks) {
        glActiveTexture(GL_TEXTURE0 + GlProgram::firstMaskUnit + index);
        textures.bind(mask.texture, 0, true);
        program.setMask(index++, mask.worldToUv, mask.alphaThreshold);
    }
    glActiveTexture(GL_TEXTURE0);
}

Renderer::Renderer() : state_(std::make_unique<State>())
{
    glGenBuffers(1, &state_->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state_->vertexBuffer);
    const auto describe = [](GLuint attribute, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(GlProgram::positionAttribute, offsetof(DrawList::Vertex, position));
    describe(GlProgram::uvAttribute, offsetof(DrawList::Vertex, uv));

    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &state_->vertexBuffer);
}

void Renderer::draw(const DrawList& list, int widthPx, int heightPx)
{
    state_->width = widthPx;
    state_->height = heightPx;
    state_->textures.sweep();
    glViewport(0, 0, widthPx, heightPx);
    if (!list.coversScreen())
        glClear(GL_COLOR_BUFFER_BIT);

    const std::span vertices(list.vertices());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
    // Software GL fills pixels only once it is flushed. So it fills those of the first batches, the
    // large ones at the back, while the rest are still being handed over.
    constexpr int batchesInAFlush = 56;
    for (int handedOver = 0; const DrawList::Batch& batch : list.batches()) {
        state_->drawBatch(batch, list.screen());
        if (++handedOver % batchesInAFlush == 0)
            glFlush();
    }
}

Bitmap Renderer::readPixels() const
{
    Bitmap frame = Bitmap::blank(state_->width, state_->height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());

    // GL's first row is the bottom one.
    const auto row = [&](int y) { return frame.pixels.begin() + y * frame.width; };
    for (int y = 0; y < frame.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(frame.height - 1 - y));
    return frame.withRedAndBlueSwapped();
}

} // namespace engine
