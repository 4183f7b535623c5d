#include "render/GlTextures.h"

#include "render/Canvas.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <cairo.h>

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

bool hasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

} // namespace

GlTextures::GlTextures() : takesBgra_(hasExtension("GL_EXT_texture_format_BGRA8888")) {}

GlTextures::~GlTextures()
{
    for (const auto& [texture, entry] : entries_)
        release(entry);
}

void GlTextures::bind(const TextureRef& texture, int halvings, bool filtered)
{
    Copy& copy = bindCopy(texture, halvings);
    // Halved copies are made from the pixels, which the full-size one is the last to need.
    if (halvings == 0)
        texture->shedPixels();

    if (const int filter = filtered ? GL_LINEAR : GL_NEAREST; filter != copy.filter) {
        copy.filter = filter;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

GlTextures::Copy& GlTextures::bindCopy(const TextureRef& texture, int halvings)
{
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

void GlTextures::uploadAhead(std::chrono::microseconds budget)
{
    for (std::weak_ptr<const Texture>& texture : Texture::takeFresh())
        fresh_.push_back(std::move(texture));
    const auto start = std::chrono::steady_clock::now();
    bool hasBound = false;
    while (!fresh_.empty() && std::chrono::steady_clock::now() - start < budget) {
        const TextureRef texture = fresh_.front().lock();
        fresh_.pop_front();
        if (texture && !entries_.contains(texture.get())) {
            bindCopy(texture, 0);
            texture->shedPixels();
            hasBound = true;
        }
    }
    if (hasBound)
        glBindTexture(GL_TEXTURE_2D, 0);
}

void GlTextures::sweep()
{
    std::erase_if(entries_, [](const auto& item) {
        const bool isGone = item.second.owner.expired();
        if (isGone)
            release(item.second);
        return isGone;
    });
}

void GlTextures::upload(const Bitmap& bitmap) const
{
    // Under the default filter a driver sets a third more aside, for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto send = [](GLint format, const Bitmap& source) {
        glTexImage2D(GL_TEXTURE_2D, 0, format, source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
                     source.pixels.data());
    };
    if (takesBgra_)
        send(GL_BGRA_EXT, bitmap);
    else
        send(GL_RGBA, bitmap.withRedAndBlueSwapped());
}

void GlTextures::release(const Entry& entry)
{
    for (const auto& [halvings, copy] : entry.byHalvings)
        glDeleteTextures(1, &copy.name);
}

} // namespace engine
