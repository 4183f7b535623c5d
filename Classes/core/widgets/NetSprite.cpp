/*
 * Shows a default texture first and replaces it when another one is there. `loadNetImg` takes a
 * built-in picture directly and fetches others over HTTP; both ways end in `onRecvLoadMsg`.
 * `latestLoad_` numbers the loads, so that a late answer cannot overwrite what was asked for after
 * it.
 */
#include "core/widgets/NetSprite.h"

#include "core/account/BuiltInAvatars.h"
#include "core/net/HttpController.h"

namespace {

constexpr float STENCIL_THRESHOLD = 0.5F;

} // namespace

NetSprite* NetSprite::create(const std::string& defaultPicture)
{
    return build<NetSprite>(&NetSprite::initWithDefault, defaultPicture);
}

NetSprite* NetSprite::createWithUrl(const std::string& defaultPicture, const std::string& url)
{
    return build<NetSprite>(&NetSprite::initWithUrl, defaultPicture, url);
}

NetSprite& NetSprite::addClipped(Node& holder, const std::string& stencil, const std::string& defaultPicture,
                                 const std::string& url)
{
    auto& clip = holder.add<ClippingNode>(stencil, STENCIL_THRESHOLD);
    auto& avatar = clip.add<NetSprite>();
    avatar.initWithUrl(defaultPicture, url);
    // Scaled once, by the default picture; the textures that follow keep that size.
    avatar.scaleToSize(clip.stencilSize());
    return avatar;
}

NetSprite& NetSprite::addAvatar(Node& holder, const std::string& url)
{
    return addClipped(holder, avatars::pictureOf(0), avatars::pictureOf(0), url);
}

NetSprite& NetSprite::addTableAvatar(Node& holder, const std::string& url)
{
    return addClipped(holder, TABLE_DISC, avatars::pictureOf(1), url);
}

bool NetSprite::initWithDefault(const std::string& defaultPicture)
{
    if (!setFile(defaultPicture))
        return false;
    // Kept so that `showDefault` can restore it without naming the file again.
    default_ = picture().texture;
    return true;
}

bool NetSprite::initWithUrl(const std::string& defaultPicture, const std::string& url)
{
    if (!initWithDefault(defaultPicture))
        return false;
    loadNetImg(url);
    return true;
}

void NetSprite::loadNetImg(const std::string& url)
{
    // Counted before the address is looked at, so that an empty or built-in one also outdates a
    // download under way.
    const unsigned load = ++latestLoad_;
    if (url.empty())
        return;
    if (const auto number = avatars::numberOf(url))
        return onRecvLoadMsg(Texture::load(avatars::pictureOf(*number)));

    // The callback holds its own number. If A is load 1 and B is load 2, an answer for A that
    // arrives after B was asked for compares 1 with 2 and is dropped.
    HttpController::httpRequest(url, HttpController::GET, {}, guarded([this, load](const std::string& bytes) {
                                    if (load == latestLoad_)
                                        loadDataCallback(bytes);
                                }));
}

void NetSprite::showDefault()
{
    ++latestLoad_;
    setTexture(default_);
}

void NetSprite::onRecvLoadMsg(TextureRef texture)
{
    // A null texture, from a failed load, leaves the present picture in place.
    if (texture)
        setTexture(std::move(texture));
}
