#pragma once

#include "core/Engine.h"

class NetSprite;

/// One player's place on a match scene. It reads "Matching.." until somebody is found for it.
class MatchPlayer : public Node {
public:
    /// An empty `url` leaves the avatar as it is. A long name is shortened.
    void setPlayInfo(const std::string& name, const std::string& url, int idx);
    /// 0 while the place is empty.
    int getId() const { return playerId_; }

protected:
    explicit MatchPlayer(float nameFontSize);

private:
    int playerId_ = 0;
    NetSprite* headSprite_ = nullptr;
    Label* nickLabel_ = nullptr;
};
