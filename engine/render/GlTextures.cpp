/*
 * Keeps the GL copies of textures, at full size and halved any number of times, and makes each one
 * when it is needed or shortly before. Fresh textures are sent a band of rows at a time through
 * uploadAhead(), with one upload under way at once in partial_; a full-size bind finishes that
 * upload on the spot. makeHalved() draws smaller copies from larger ones on the GPU, and whatever
 * it leaves out is made from the pixels at its first bind. Textures are held weakly, so sweep()
 * has to delete the copies of those that are gone.
 */
#include "render/GlTextures.h"

#include "base/MainThread.h"
#include "render/Canvas.h"
#include "render/FrameDamage.h"
#include "render/GlProgram.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <cairo.h>

#include <array>

namespace engine {
namespace {

// Sides round down but never below 1, so 5 by 3 halved twice is 1 by 1. The scale is taken from
// the rounded sides and not from the power of two, so the whole picture still fills the result.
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
    // Has to round as halved() does, since a copy under the same number of halvings may come from
    // either way: 100 by 3 halved twice is 25 by 1 in both.
    const auto side = [times](float pixels) {
        return static_cast<float>(std::max(1, static_cast<int>(pixels) >> times));
    };
    return {side(size.width), side(size.height)};
}

bool hasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // GL returns null when it cannot answer, as without a current context, and that counts as not
    // having the extension.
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
    // ES 2 by itself samples a texture whose sides are not powers of two only when it is clamped
    // and has no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

// Needs a current GL context, as it asks for the extensions at once.
GlTextures::GlTextures() : takesBgra_(hasExtension("GL_EXT_texture_format_BGRA8888"))
{
    Texture::setUploadBacklog(this, 0);
}

GlTextures::~GlTextures()
{
    Texture::endUploadBacklog(this);
    for (const auto& [texture, entry] : entries_)
        release(entry);
    // An unfinished upload is not in entries_ yet, so the loop above has not deleted it.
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

    // The filter belongs to the texture object and outlasts the binding, so it is remembered per
    // copy and set only when it changes.
    if (const int filter = filtered ? GL_LINEAR : GL_NEAREST; filter != copy.filter) {
        copy.filter = filter;
        setFilter(filter);
    }
}

GlTextures::Copy& GlTextures::bindCopy(const TextureRef& texture, int halvings)
{
    // Sends all the rows that are left, since sendRows() cuts the count to what remains. That
    // files the copy under 0 halvings, so the lookup below finds it and uploads nothing twice.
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

// The budget is in pixels and may be exceeded by less than one row. With 10000 pixels and a tall
// texture 300 wide, the first round sends 33 rows, or 9900 pixels, and the second a single row,
// which ends at 10200.
void GlTextures::uploadAhead(std::size_t pixels)
{
    expectMainThread("GL");
    for (std::weak_ptr<const Texture>& texture : Texture::takeFresh())
        fresh_.push_back(std::move(texture));
    bool hasBound = false;
    for (std::size_t sent = 0; sent < pixels && (partial_ || startPartial());) {
        const TextureRef texture = partial_->texture.lock();
        if (!texture) {
            // The texture died halfway through its upload. Dropping it uses none of the budget,
            // and the loop goes on to the next fresh one.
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

// Call only while partial_ is empty, as it is overwritten. Returns false once the queue has run
// out, having dropped the dead textures and those that already have an entry.
bool GlTextures::startPartial()
{
    while (!fresh_.empty()) {
        const TextureRef texture = fresh_.front().lock();
        fresh_.pop_front();
        if (!texture)
            continue;
        if (entries_.contains(texture.get())) {
            texture->leaveRoomAhead(); // drawn before its turn came
            continue;
        }
        partial_ = Partial{texture, 0, 0};
        glGenTextures(1, &partial_->name);
        glBindTexture(GL_TEXTURE_2D, partial_->name);
        prepareCopy();
        const GLint format = takesBgra_ ? GL_BGRA_EXT : GL_RGBA;
        // Null pixels reserve the storage without filling it. The contents are undefined until the
        // last row is sent, which is why the copy stays out of entries_ until then.
        glTexImage2D(GL_TEXTURE_2D, 0, format, static_cast<GLsizei>(texture->size().width),
                     static_cast<GLsizei>(texture->size().height), 0, format, GL_UNSIGNED_BYTE, nullptr);
        return true;
    }
    return false;
}

// Returns how many rows were really sent: with 990 of 1000 rows done, asking for 33 sends 10.
// Completing the texture resets partial_, so callers must not read it afterwards without checking.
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
    // Nothing is overwritten here: startPartial() passes over textures that have an entry, and
    // bindCopy() finishes a partial upload before it would make a full-size copy itself.
    entry.byHalvings[0] = {.name = partial_->name};
    partial_.reset();
    texture->shedPixels();
    return rows;
}

// Returns whether there was anything to make. If so, blending is left off, and the program,
// viewport, array buffer binding and attribute pointers have changed, so the caller must set them
// again before it draws.
bool GlTextures::makeHalved(std::span<const Wanted> wanted, GlProgram& program)
{
    // Where each wanted copy is made from: the smallest copy that is larger, the full-size one at the latest.
    struct Chain {
        std::map<int, Copy>* copies;
        const Wanted* wanted;
        int from;
    };
    std::vector<Chain> chains;
    for (const Wanted& each : wanted) {
        const auto found = entries_.find(each.texture);
        if (found == entries_.end() || found->second.byHalvings.contains(each.halvings))
            continue;
        std::map<int, Copy>* copies = &found->second.byHalvings;
        // The first copy halved at least as often as the wanted one; the one before it is the
        // smallest that is larger. With copies 0 and 2 and 4 wanted, that is 2, and steps 3 and 4
        // are made. When there is none before it, the copy is left to its first bind.
        const auto larger = copies->lower_bound(each.halvings);
        if (larger == copies->begin())
            continue;
        const bool isAsked = std::ranges::any_of(chains, [&](const Chain& chain) {
            return chain.copies == copies && chain.wanted->halvings == each.halvings;
        });
        if (!isAsked)
            chains.push_back({copies, &each, std::prev(larger)->first});
    }
    if (chains.empty())
        return false;

    if (framebuffer_ == 0)
        glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The copies must take the source's pixels as they are, alpha included, rather than mix with
    // what the scratch texture holds.
    glDisable(GL_BLEND);
    program.use();
    // A step at a time, each copy from the one a step larger, which the step before may have made.
    for (int times = 1; times <= std::ranges::max(wanted, {}, &Wanted::halvings).halvings; ++times) {
        std::vector<Halving> step;
        for (const auto& [copies, each, from] : chains) {
            // Missing when the step before was not drawn, because the copy was too large or the
            // frame buffer incomplete. The chain then ends: a side of 5000 gives 2500 at the first
            // step, over `widest`, so the second step has no source either.
            const auto source = copies->find(times - 1);
            if (times > from && times <= each->halvings && !copies->contains(times) &&
                source != copies->end())
                step.push_back({copies, &source->second, halvedSize(each->texture->size(), times), times});
        }
        // The step points at its sources inside the maps. Adding the new copies leaves those
        // pointers valid, since a std::map does not move its elements.
        halveTogether(step, program);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void GlTextures::halveTogether(std::span<Halving> step, GlProgram& program)
{
    // Software GL pays much for each frame buffer that it draws into, so the copies are drawn side by side
    // into one, row by row, and then copied out. One no larger than a side of `packed` each way, unless a
    // single copy is: the whole step at once took megabytes more for the moment of it.
    constexpr int widest = 2048;
    constexpr int packed = 1024;
    std::vector<PixelBox> places;
    int right = 0;
    int top = 0;
    int rowBottom = 0;
    std::size_t first = 0;
    // Runs one round past the end, which draws the copies still waiting in `places`.
    for (std::size_t index = 0; index <= step.size(); ++index) {
        const bool isLast = index == step.size();
        const Size size = isLast ? Size{} : step[index].size;
        const auto width = static_cast<int>(size.width);
        const auto height = static_cast<int>(size.height);
        int left = places.empty() ? 0 : places.back().right;
        int bottom = rowBottom;
        // Starts a new row on top of the highest copy so far. After 600 by 300, a copy of 500 by
        // 200 would reach 1100, so it goes to 0, 300; one of 400 by 100 then fits beside it at
        // 500, 300. The area is then 900 by 500.
        if (left > 0 && left + width > packed) {
            left = 0;
            bottom = rowBottom = top;
        }
        const bool isFull = !places.empty() && bottom + height > packed;
        if (isLast || isFull || width > widest || height > widest) {
            drawTogether(step.subspan(first, places.size()), places, {0, 0, right, top}, program);
            if (isLast)
                return;
            // Keeps `first` at the step entry that belongs to places[0], which the subspan above
            // relies on.
            first += places.size();
            places.clear();
            // Also moves the current copy to the origin, since it did not fit the last batch and
            // opens the next one.
            right = top = rowBottom = left = bottom = 0;
            if (width > widest || height > widest) {
                ++first; // left for the pixels, at its first bind
                continue;
            }
        }
        places.push_back({left, bottom, left + width, bottom + height});
        right = std::max(right, left + width);
        top = std::max(top, bottom + height);
    }
}

// places[i] is where step[i] is drawn within `area`. A frame buffer must be bound and `program` in
// use.
void GlTextures::drawTogether(std::span<Halving> step, std::span<const PixelBox> places, PixelBox area,
                              GlProgram& program)
{
    if (step.empty())
        return;
    const GLint format = takesBgra_ ? GL_BGRA_EXT : GL_RGBA;
    unsigned scratch = 0;
    glGenTextures(1, &scratch);
    glBindTexture(GL_TEXTURE_2D, scratch);
    // Is drawn into and copied from but never sampled, so it needs no prepareCopy(). The gaps
    // between places stay undefined and are not copied out.
    glTexImage2D(GL_TEXTURE_2D, 0, format, area.width(), area.height(), 0, format, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scratch, 0);
    // An incomplete frame buffer makes no copies, and they are then made from the pixels when
    // first bound.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, area.width(), area.height());
        // One unit is one pixel here, so places serve directly as vertex positions.
        program.setScreen({0, 0, static_cast<float>(area.width()), static_cast<float>(area.height())});
        // With a buffer bound, GL would take the pointers in drawHalving() for offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        for (std::size_t index = 0; index < step.size(); ++index)
            drawHalving(*step[index].source, places[index]);
        for (std::size_t index = 0; index < step.size(); ++index)
            (*step[index].copies)[step[index].times] = copyOut(places[index], format);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glDeleteTextures(1, &scratch);
}

void GlTextures::drawHalving(Copy& source, const PixelBox& place)
{
    // Each pixel of the copy samples the corner where four of the source meet, which filtering averages.
    glBindTexture(GL_TEXTURE_2D, source.name);
    // Recorded in the copy as well, so that the next bind() knows to set nearest filtering again
    // if it wants that.
    if (source.filter != GL_LINEAR) {
        source.filter = GL_LINEAR;
        setFilter(GL_LINEAR);
    }
    const auto left = static_cast<float>(place.left);
    const auto right = static_cast<float>(place.right);
    const auto bottom = static_cast<float>(place.bottom);
    const auto top = static_cast<float>(place.top);
    // Row 0 of the source is drawn to the lowest row of its place, so copies keep the row order of
    // the uploads.
    const Corner bottomLeft{{left, bottom}, {0, 0}};
    const Corner bottomRight{{right, bottom}, {1, 0}};
    const Corner topLeft{{left, top}, {0, 1}};
    const Corner topRight{{right, top}, {1, 1}};
    const std::array quad{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
    glVertexAttribPointer(GlProgram::positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          &quad[0].position);
    glVertexAttribPointer(GlProgram::uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &quad[0].uv);
    // The attribute arrays must already be enabled. GL reads the client memory during the call, so
    // a local quad lives long enough. Going from 8 pixels to 4, the first centre is at 0.125,
    // which is the border between source pixels 0 and 1.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
}

// Reads from the bound frame buffer, so it must run while the scratch texture is still attached.
GlTextures::Copy GlTextures::copyOut(const PixelBox& place, GLint format)
{
    // Matches what the new texture will have: prepareCopy() sets linear for shrinking, and GL
    // starts out with linear for enlarging.
    Copy copy{.filter = GL_LINEAR};
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    prepareCopy();
    // In the uploads' format: software GL builds its shaders anew for each format that they sample.
    glTexImage2D(GL_TEXTURE_2D, 0, format, place.width(), place.height(), 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, place.left, place.bottom, place.width(), place.height());
    return copy;
}

void GlTextures::sweep()
{
    expectMainThread("GL");
    if (partial_ && partial_->texture.expired()) {
        glDeleteTextures(1, &partial_->name);
        partial_.reset();
    }
    // A copy is only a GL name that nothing deletes by itself, so it has to be released before its
    // entry goes.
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
    // ES 2 has no BGRA format of its own, so without the extension red and blue change places in a
    // temporary, which GL has finished reading when the call returns.
    if (takesBgra_)
        send(GL_BGRA_EXT, bitmap);
    else
        send(GL_RGBA, bitmap.withRedAndBlueSwapped());
}

// Writes into the bound texture, whose storage must exist already. From row 100 of a bitmap 300
// wide, 33 rows are the 9900 pixels from index 30000 on.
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
    // Copies just the band, so that swapping costs no more than the rows being sent.
    const Bitmap band{
        bitmap.width, rows, {bitmap.pixels.begin() + first, bitmap.pixels.begin() + first + count}};
    send(GL_RGBA, band.withRedAndBlueSwapped().pixels.data());
}

// The entry still holds the deleted names afterwards, so the caller must drop it.
void GlTextures::release(const Entry& entry)
{
    for (const auto& [halvings, copy] : entry.byHalvings)
        glDeleteTextures(1, &copy.name);
}

} // namespace engine
