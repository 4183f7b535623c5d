#pragma once

#include <string>

/// One row of a friend list.
struct FriendInfo {
    int idx = 0;
    std::string faceUrl;
    std::string nickname;
    /// Whether the friend is anywhere in the game at present.
    bool placeId = false;
};
