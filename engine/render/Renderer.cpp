#include "render/Renderer.h"

#include "base/MainThread.h"
#include "render/FlushPolicy.h"
#include "render/FrameDamage.h"
#include "render/GlProgram.h"
#include "render/GlTextures.h"
#include "render/OffscreenFrame.h"
#include "render/PacedFlushes.h"
#include "render/ShaderWarmUp.h"
#include "render/Texture.h"
#include "render/WindowFrameProbe.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace engine {
namespace {

void describeVertices()
{
    const auto describe = [](GLuint attribute, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(GlProgram::positionAttribute, offsetof(DrawList::Vertex, position));
    describe(GlProgram::uvAttribute, offsetof(DrawList::Vertex, uv));
}

/// The ways of drawing that nearly every screen has: pictures, tinted ones and fills, greyed pictures, and
/// pictures and tinted ones inside a clip.
constexpr std::array commonFeatures{
    GlProgram::Features{.textured = true},
    GlProgram::Features{.textured = true, .tinted = true},
    GlProgram::Features{.tinted = true},
    GlProgram::Features{.textured = true, .greyed = true},
    GlProgram::Features{.textured = true, .masks = 1},
    GlProgram::Features{.textured = true, .tinted = true, .masks = 1},
};

constexpr int copyOutVertices = 6;

/// The kept frame's picture over the whole screen, with its first row at the bottom as GL has it.
std::array<DrawList::Vertex, copyOutVertices> copyOutQuad(Rect screen)
{
    const DrawList::Vertex bottomLeft{{screen.x, screen.y}, {0, 0}};
    const DrawList::Vertex bottomRight{{screen.right(), screen.y}, {1, 0}};
    const DrawList::Vertex topLeft{{screen.x, screen.top()}, {0, 1}};
    const DrawList::Vertex topRight{{screen.right(), screen.top()}, {1, 1}};
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

DamageRegion wholeFrame(const PixelMapping& mapping)
{
    DamageRegion whole;
    whole.add(mapping.frame());
    return whole;
}

} // namespace

struct Renderer::State {
    GlTextures textures;
    std::map<GlProgram::Features, GlProgram> programs;
    GLuint vertexBuffer = 0;
    int width = 0;
    int height = 0;
    OffscreenFrame kept;
    /// Until it is known, each frame is drawn whole in the window.
    std::optional<bool> windowKeepsFrame;
    /// Whether the window's buffer holds `drawn`, all of it drawn there.
    bool windowHoldsDrawn = false;
    /// The last frame drawn, into `kept` or the window.
    DrawList drawn;
    std::vector<PixelBox> batchBounds;
    std::vector<GlTextures::Wanted> halvingsWanted;
    long long pixelsRedrawn = 0;
    /// Whether what is drawn now goes into `kept` rather than the window.
    bool drawsIntoKept = false;
    /// Whether no frame has been drawn since the driver emptied its stores.
    bool isStill = true;
    ShaderWarmUp warmUps;
    WindowFrameProbe probe;
    PacedFlushes flushes;

    void upload(const DrawList& list);
    void uploadAhead();
    void makeHalvedCopies(const DrawList& list);
    void drawStraight(const DrawList& list, const PixelMapping& mapping);
    void redraw(const DrawList& list, const DamageRegion& damage, const PixelMapping& mapping);
    void copyOut(const DrawList& list);
    void drawBatch(const DrawList::Batch& batch, Rect screen);
    /// Sets up GL to draw the batch, and says whether its combination is met for the first time.
    bool bindBatch(const DrawList::Batch& batch, Rect screen);
    /// Readies software GL for the batches that prepare() kept, in the frame buffer that is bound.
    void warmUp(Rect screen);
    /// Sets the window's first pixel, at the bottom left. A clear cut down by a scissor would do, but
    /// software GL compiles a shader for that alone, 5 to 9 ms in the frame that does it, so the pixel is
    /// drawn as the frames draw, where it can be.
    void fillCorner(const WindowFrameProbe::Pixel& pixel);
    void bindMasks(const GlProgram& program, std::span<const DrawList::Mask> masks);
    GlProgram& programFor(GlProgram::Features features)
    {
        const auto [place, isNew] = programs.try_emplace(features, features);
        if (isNew)
            GlProgram::releaseCompiler();
        return place->second;
    }
};

void Renderer::State::upload(const DrawList& list)
{
    const std::span vertices(list.vertices());
    const std::array quad = copyOutQuad(list.screen());
    const auto listBytes = std::ssize(std::as_bytes(vertices));
    const auto quadBytes = std::ssize(std::as_bytes(std::span(quad)));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, listBytes + quadBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, listBytes, vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, listBytes, quadBytes, quad.data());
}

void Renderer::State::uploadAhead()
{
    // What a frame may spend on pictures that the next frames will need: about 2 ms of software GL.
    constexpr std::size_t uploadBudget = 384 * 1024;
    textures.sweep();
    textures.uploadAhead(uploadBudget);
}

void Renderer::State::makeHalvedCopies(const DrawList& list)
{
    for (const DrawList::Batch& batch : list.batches()) {
        if (const DrawList::Material& material = batch.material; material.texture && material.halvings > 0)
            halvingsWanted.push_back({material.texture.get(), material.halvings});
    }
    const bool hasDrawn =
        !halvingsWanted.empty() && textures.makeHalved(halvingsWanted, programFor({.textured = true}));
    halvingsWanted.clear();
    if (hasDrawn) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        describeVertices();
    }
}

void Renderer::State::drawStraight(const DrawList& list, const PixelMapping& mapping)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawsIntoKept = false;
    glViewport(0, 0, width, height);
    if (!list.coversScreen())
        glClear(GL_COLOR_BUFFER_BIT);
    FlushPolicy policy(list, mapping, flushes);
    policy.enter(mapping.frame());
    for (const DrawList::Batch& batch : list.batches()) {
        drawBatch(batch, list.screen());
        policy.handedOver(batch);
    }
    warmUp(list.screen());
    pixelsRedrawn = static_cast<long long>(width) * height;
}

void Renderer::State::redraw(const DrawList& list, const DamageRegion& damage, const PixelMapping& mapping)
{
    batchBounds.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        const auto bounds =
            mapping.boundsOf(std::span(list.vertices()).subspan(batch.firstVertex, batch.vertexCount));
        batchBounds.push_back(bounds.value_or(mapping.frame()));
    }

    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    FlushPolicy policy(list, mapping, flushes);
    for (const PixelBox& box : damage.boxes()) {
        glScissor(box.left, box.bottom, box.width(), box.height());
        if (!list.coversScreen())
            glClear(GL_COLOR_BUFFER_BIT);
        policy.enter(box);
        for (std::size_t index = 0; index < list.batches().size(); ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            if (!batchBounds[index].overlaps(box))
                continue;
            drawBatch(batch, list.screen());
            policy.handedOver(batch);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    warmUp(list.screen());
    pixelsRedrawn = damage.area();
}

void Renderer::State::copyOut(const DrawList& list)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    GlProgram& program = programFor({.textured = true});
    program.use();
    program.setScreen(list.screen());
    glActiveTexture(GL_TEXTURE0);
    kept.bindPicture();
    glDisable(GL_BLEND);
    // The quad lies after the list's vertices.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(list.vertices().size()), copyOutVertices);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::State::drawBatch(const DrawList::Batch& batch, Rect screen)
{
    warmUps.countDrawn(bindBatch(batch, screen));
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

bool Renderer::State::bindBatch(const DrawList::Batch& batch, Rect screen)
{
    const DrawList::Material& material = batch.material;
    const GlProgram::Features features{.textured = material.texture != nullptr,
                                       .tinted = material.color != colors::white,
                                       .greyed = material.greyed,
                                       .masks = std::min<int>(std::ssize(batch.masks), GlProgram::mostMasks)};
    const std::span masks = std::span(batch.masks).last(features.masks);
    GlProgram& program = programFor(features);
    program.use();
    program.setScreen(screen);
    if (features.tinted)
        program.setTint(material.color);
    if (features.masks > 0)
        bindMasks(program, masks);
    if (features.textured)
        textures.bind(material.texture, material.halvings, !material.isPixelExact);

    const bool blends = !material.isOpaque() || !batch.masks.empty();
    if (blends)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);

    return warmUps.meet(ShaderWarmUp::combinationOf(batch, features, blends, masks, drawsIntoKept));
}

void Renderer::State::fillCorner(const WindowFrameProbe::Pixel& pixel)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawsIntoKept = false;
    // A picture of the colour, of sides that are no power of two and drawn unblended, takes the combination
    // that the frames' opaque backgrounds have already had compiled, and writes the pixel as it is.
    constexpr int side = 3;
    Bitmap colour = Bitmap::blank(side, side);
    std::ranges::fill(colour.pixels, std::uint32_t{pixel[3]} << 24U | std::uint32_t{pixel[0]} << 16U |
                                         std::uint32_t{pixel[1]} << 8U | pixel[2]);
    const DrawList::Batch batch{
        .material = {.texture = std::make_shared<Texture>(std::move(colour)), .isPixelExact = true}};

    const Rect screen = drawn.screen();
    const Vec2 pixelSize{screen.width / static_cast<float>(width),
                         screen.height / static_cast<float>(height)};
    const DrawList::Vertex bottomLeft{{screen.x, screen.y}, {0, 0}};
    const DrawList::Vertex bottomRight{{screen.x + pixelSize.x, screen.y}, {1, 0}};
    const DrawList::Vertex topLeft{{screen.x, screen.y + pixelSize.y}, {0, 1}};
    const DrawList::Vertex topRight{{screen.x + pixelSize.x, screen.y + pixelSize.y}, {1, 1}};
    const std::array corner{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};

    glViewport(0, 0, width, height);
    bindBatch(batch, screen);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(GlProgram::positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                          &corner.front().position);
    glVertexAttribPointer(GlProgram::uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                          &corner.front().uv);
    glDrawArrays(GL_TRIANGLES, 0, corner.size());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeVertices();
}

void Renderer::State::warmUp(Rect screen)
{
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    warmUps.warmUp([this, screen](const DrawList::Batch& batch) { return bindBatch(batch, screen); });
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
    expectMainThread("GL");
    glGenBuffers(1, &state_->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state_->vertexBuffer);
    describeVertices();

    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);

    // The shader compiler is set up once for these, and then let go; it would keep megabytes to the end. A
    // batch that needs another program has it built then, and pays for setting the compiler up again.
    for (const GlProgram::Features features : commonFeatures)
        state_->programs.try_emplace(features, features);
    GlProgram::releaseCompiler();
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &state_->vertexBuffer);
}

void Renderer::keepUpWithoutDrawing()
{
    expectMainThread("GL");
    State& state = *state_;
    // The last frame's program and vertices are still bound.
    if (!std::exchange(state.isStill, true))
        state.flushes.emptyStores();
    state.uploadAhead();
    // Into the buffer that the frames are drawn into, whose kind the shaders are compiled for.
    if (!state.warmUps.hasComing() || state.width == 0)
        return;
    state.drawsIntoKept = state.windowKeepsFrame == false && state.kept.holds(state.width, state.height) &&
                          state.kept.bind(state.width, state.height);
    if (!state.drawsIntoKept)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.warmUp(state.drawn.screen());
}

void Renderer::prepare(std::vector<DrawList::Batch> coming)
{
    state_->warmUps.prepare(std::move(coming));
}

int Renderer::newCombinationsInLastDraw() const
{
    return state_->warmUps.newInLastFrame();
}

std::size_t Renderer::texturesHeld() const
{
    return state_->textures.count();
}

void Renderer::draw(const DrawList& list, int widthPx, int heightPx)
{
    expectMainThread("GL");
    State& state = *state_;
    state.isStill = false;
    state.warmUps.startFrame();
    const bool isSameSize = widthPx == state.width && heightPx == state.height;
    state.width = widthPx;
    state.height = heightPx;
    state.uploadAhead();
    state.makeHalvedCopies(list);
    state.upload(list);

    const PixelMapping mapping(list.screen(), widthPx, heightPx);
    if (!state.windowKeepsFrame) {
        state.drawStraight(list, mapping);
    } else if (*state.windowKeepsFrame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        state.drawsIntoKept = false;
        const bool holdsLastFrame = state.windowHoldsDrawn && isSameSize;
        state.redraw(list, holdsLastFrame ? damageBetween(state.drawn, list, mapping) : wholeFrame(mapping),
                     mapping);
    } else {
        const bool holdsLastFrame = state.kept.holds(widthPx, heightPx);
        if (!state.kept.bind(widthPx, heightPx))
            return state.drawStraight(list, mapping);
        state.drawsIntoKept = true;
        state.redraw(list, holdsLastFrame ? damageBetween(state.drawn, list, mapping) : wholeFrame(mapping),
                     mapping);
        state.kept.setValid(true);
        state.copyOut(list);
    }
    state.flushes.flush(); // so that the frame's last part, too, waits behind no more than one
    // All but a frame that was copied out of the texture was drawn in the window.
    state.windowHoldsDrawn = state.windowKeepsFrame.value_or(true);
    // It holds the pictures on show, and keeps their memory from serving a new one of a different content.
    state.drawn = list;
}

void Renderer::setWindowKeepsFrame(bool keeps)
{
    if (keeps == state_->windowKeepsFrame)
        return;
    state_->windowKeepsFrame = keeps;
    // A frame kept in a texture rounds a little differently from one drawn in the window.
    if (!keeps)
        forgetFrame();
}

void Renderer::forgetFrame()
{
    state_->windowHoldsDrawn = false;
    state_->kept.setValid(false);
}

void Renderer::markWindow()
{
    expectMainThread("GL");
    state_->probe.mark([this](const WindowFrameProbe::Pixel& pixel) { state_->fillCorner(pixel); });
}

bool Renderer::findsMark()
{
    expectMainThread("GL");
    const bool finds =
        state_->probe.findsMark([this](const WindowFrameProbe::Pixel& pixel) { state_->fillCorner(pixel); });
    if (!finds)
        forgetFrame();
    return finds;
}

long long Renderer::pixelsRedrawn() const
{
    return state_->pixelsRedrawn;
}

Bitmap Renderer::readPixels() const
{
    Bitmap frame = Bitmap::blank(state_->width, state_->height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());

    // GL's first row is the bottom one.
    const auto row = [&](int y) { return frame.pixels.begin() + y * frame.width; };
    for (int y = 0; y < frame.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(frame.height - 1 - y));
    return frame.withRedAndBlueSwapped();
}

} // namespace engine
