#pragma once

#include "core/Engine.h"

/// A player's avatar. It shows a default picture until the player's own is there, and keeps the
/// default's size whatever the size of that one.
class NetSprite : public Sprite {
public:
    /// Null if the default picture is missing.
    static NetSprite* create(const std::string& defaultPicture);
    static NetSprite* createWithUrl(const std::string& defaultPicture, const std::string& url);

    /// Adds an avatar at the origin of `holder`, cut to the shape of `stencil` and as large as it.
    static NetSprite& addClipped(Node& holder, const std::string& stencil, const std::string& defaultPicture,
                                 const std::string& url);
    /// The same, with the first built-in avatar as both shape and default.
    static NetSprite& addAvatar(Node& holder, const std::string& url);

    /// The disc that a player's avatar fills at a table and in a round's result; the turn timer runs
    /// round it.
    static constexpr const char* TABLE_DISC = "Games/Ludo/ui/player/bg_timer.png";
    /// Adds a player's avatar in that disc, with the second built-in avatar as default.
    static NetSprite& addTableAvatar(Node& holder, const std::string& url);

    /// A built-in avatar is shown at once, any other when it has been downloaded. A failure or an
    /// empty address leaves the picture as it is. Either way, an earlier load no longer counts.
    void loadNetImg(const std::string& url);
    /// Goes back to the default picture and forgets the load under way, as a reused row must.
    void showDefault();

private:
    bool initWithDefault(const std::string& defaultPicture);
    bool initWithUrl(const std::string& defaultPicture, const std::string& url);
    void loadDataCallback(const std::string& bytes) { onRecvLoadMsg(Texture::decode(bytes)); }
    void onRecvLoadMsg(TextureRef texture);

    TextureRef default_;
    unsigned latestLoad_ = 0;
};
