#include "render/GlTextures.h"

#include "render/Canvas.h"
#include "render/GlProgram.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <cairo.h>

#include <array>

namespace engine {
namespace {

Bitmap halved(const Bitmap& bitmap, int times)
{
    const int width = std::max(1, bitmap.width >> times);
    const int height = std::max(1, bitmap.height >> times);
    Canvas canvas(width, height);
    cairo_scale(canvas.context(), static_cast<double>(width) / bitmap.width,
                static_cast<double>(height) / bitmap.height);
    canvas.setPicture(bitmap);
    cairo_paint(canvas.context());
    return canvas.finish();
}

/// A corner of the quad that a halved copy is drawn with: where it lies in the copy, and where in the source.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// As halved() makes it.
Size halvedSize(Size size, int times)
{
    const auto side = [times](float pixels) {
        return static_cast<float>(std::max(1, static_cast<int>(pixels) >> times));
    };
    return {side(size.width), side(size.height)};
}

bool hasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

void setFilter(GLint filter)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// Sets the parameters of the bound texture that every copy shares.
void prepareCopy()
{
    // Under the default filter a driver sets a third more aside, for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

GlTextures::GlTextures() : takesBgra_(hasExtension("GL_EXT_texture_format_BGRA8888"))
{
    Texture::setUploadBacklog(this, 0);
}

GlTextures::~GlTextures()
{
    Texture::endUploadBacklog(this);
    for (const auto& [texture, entry] : entries_)
        release(entry);
    if (partial_)
        glDeleteTextures(1, &partial_->name);
    if (framebuffer_ != 0)
        glDeleteFramebuffers(1, &framebuffer_);
}

void GlTextures::bind(const TextureRef& texture, int halvings, bool filtered)
{
    Copy& copy = bindCopy(texture, halvings);
    // Halved copies are made from the pixels, which the full-size one is the last to need.
    if (halvings == 0)
        texture->shedPixels();

    if (const int filter = filtered ? GL_LINEAR : GL_NEAREST; filter != copy.filter) {
        copy.filter = filter;
        setFilter(filter);
    }
}

GlTextures::Copy& GlTextures::bindCopy(const TextureRef& texture, int halvings)
{
    if (halvings == 0 && partial_ && partial_->texture.lock() == texture)
        sendRows(texture, static_cast<int>(texture->size().height));

    Entry& entry = entries_[texture.get()];
    Copy& copy = entry.byHalvings[halvings];
    const bool isNew = copy.name == 0;
    if (isNew)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        entry.owner = texture;
        if (halvings > 0)
            upload(halved(texture->bitmap(), halvings));
        else
            upload(texture->bitmap());
    }
    return copy;
}

void GlTextures::uploadAhead(std::size_t pixels)
{
    for (std::weak_ptr<const Texture>& texture : Texture::takeFresh())
        fresh_.push_back(std::move(texture));
    bool hasBound = false;
    for (std::size_t sent = 0; sent < pixels && (partial_ || startPartial());) {
        const TextureRef texture = partial_->texture.lock();
        if (!texture) {
            glDeleteTextures(1, &partial_->name);
            partial_.reset();
            continue;
        }
        const auto width = static_cast<std::size_t>(texture->size().width);
        // At least a row, so that every call gets on.
        const auto rows = std::max<std::size_t>(1, (pixels - sent) / width);
        sent += static_cast<std::size_t>(sendRows(texture, static_cast<int>(rows))) * width;
        hasBound = true;
    }
    if (hasBound)
        glBindTexture(GL_TEXTURE_2D, 0);
    Texture::setUploadBacklog(this, fresh_.size() + (partial_ ? 1 : 0));
}

bool GlTextures::startPartial()
{
    while (!fresh_.empty()) {
        const TextureRef texture = fresh_.front().lock();
        fresh_.pop_front();
        if (!texture || entries_.contains(texture.get()))
            continue;
        partial_ = Partial{texture, 0, 0};
        glGenTextures(1, &partial_->name);
        glBindTexture(GL_TEXTURE_2D, partial_->name);
        prepareCopy();
        const GLint format = takesBgra_ ? GL_BGRA_EXT : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, format, static_cast<GLsizei>(texture->size().width),
                     static_cast<GLsizei>(texture->size().height), 0, format, GL_UNSIGNED_BYTE, nullptr);
        return true;
    }
    return false;
}

int GlTextures::sendRows(const TextureRef& texture, int rows)
{
    const Bitmap& bitmap = texture->bitmap();
    rows = std::min(rows, bitmap.height - partial_->rowsSent);
    glBindTexture(GL_TEXTURE_2D, partial_->name);
    sendBand(bitmap, partial_->rowsSent, rows);
    partial_->rowsSent += rows;
    if (partial_->rowsSent < bitmap.height)
        return rows;
    Entry& entry = entries_[texture.get()];
    entry.owner = texture;
    entry.byHalvings[0] = {.name = partial_->name};
    partial_.reset();
    texture->shedPixels();
    return rows;
}

bool GlTextures::makeHalved(const TextureRef& texture, int halvings, GlProgram& program)
{
    const auto found = entries_.find(texture.get());
    if (found == entries_.end() || found->second.byHalvings.contains(halvings))
        return false;
    std::map<int, Copy>& copies = found->second.byHalvings;
    // From the smallest copy that is larger, the full-size one at the latest.
    const auto larger = copies.lower_bound(halvings);
    if (larger == copies.begin())
        return false;
    const int from = std::prev(larger)->first;
    Copy* source = &std::prev(larger)->second;
    if (framebuffer_ == 0)
        glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDisable(GL_BLEND);
    program.use();

    for (int times = from + 1; times <= halvings; ++times) {
        const Copy made = halve(*source, halvedSize(texture->size(), times), program);
        if (made.name == 0)
            break;
        source = &(copies[times] = made);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

GlTextures::Copy GlTextures::halve(Copy& source, Size size, GlProgram& program)
{
    Copy copy{.filter = GL_LINEAR};
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    prepareCopy();
    const auto width = static_cast<GLsizei>(size.width);
    const auto height = static_cast<GLsizei>(size.height);
    // In the uploads' format: software GL builds its shaders anew for each format that they sample.
    const GLint format = takesBgra_ ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteTextures(1, &copy.name);
        return {};
    }

    // Each pixel of the copy samples the corner where four of the source meet, which filtering averages.
    glBindTexture(GL_TEXTURE_2D, source.name);
    if (source.filter != GL_LINEAR) {
        source.filter = GL_LINEAR;
        setFilter(GL_LINEAR);
    }
    glViewport(0, 0, width, height);
    program.setScreen({0, 0, size.width, size.height});
    const Corner bottomLeft{{0, 0}, {0, 0}};
    const Corner bottomRight{{size.width, 0}, {1, 0}};
    const Corner topLeft{{0, size.height}, {0, 1}};
    const Corner topRight{{size.width, size.height}, {1, 1}};
    const std::array quad{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(GlProgram::positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          &quad[0].position);
    glVertexAttribPointer(GlProgram::uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &quad[0].uv);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    return copy;
}

void GlTextures::sweep()
{
    if (partial_ && partial_->texture.expired()) {
        glDeleteTextures(1, &partial_->name);
        partial_.reset();
    }
    std::erase_if(entries_, [](const auto& item) {
        const bool isGone = item.second.owner.expired();
        if (isGone)
            release(item.second);
        return isGone;
    });
}

void GlTextures::upload(const Bitmap& bitmap) const
{
    prepareCopy();
    const auto send = [](GLint format, const Bitmap& source) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
                     source.pixels.data());
    };
    if (takesBgra_)
        send(GL_BGRA_EXT, bitmap);
    else
        send(GL_RGBA, bitmap.withRedAndBlueSwapped());
}

void GlTextures::sendBand(const Bitmap& bitmap, int firstRow, int rows) const
{
    const std::size_t first = static_cast<std::size_t>(firstRow) * bitmap.width;
    const std::size_t count = static_cast<std::size_t>(rows) * bitmap.width;
    const auto send = [&](GLenum format, const std::uint32_t* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, bitmap.width, rows, format, GL_UNSIGNED_BYTE, pixels);
    };
    if (takesBgra_) {
        send(GL_BGRA_EXT, bitmap.pixels.data() + first);
        return;
    }
    const Bitmap band{
        bitmap.width, rows, {bitmap.pixels.begin() + first, bitmap.pixels.begin() + first + count}};
    send(GL_RGBA, band.withRedAndBlueSwapped().pixels.data());
}

void GlTextures::release(const Entry& entry)
{
    for (const auto& [halvings, copy] : entry.byHalvings)
        glDeleteTextures(1, &copy.name);
}

} // namespace engine
