#pragma once

#include "Hall/social/FriendInfo.h"
#include "core/Engine.h"

class NetSprite;

/// A friend's avatar, name and presence. The table reuses it for other friends.
class SocialFriendCell : public TableViewCell {
public:
    static SocialFriendCell* create();

    void updateCell(const FriendInfo& info);

private:
    bool init();
    static void setLanguage(Node& ground);

    NetSprite* avatar_ = nullptr;
    Text* name_ = nullptr;
    Button* status_ = nullptr;
};
