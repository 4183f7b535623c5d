#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HallGameWinRate {
    int gameId = 0;
    int winNum = 0;
    int totalNum = 0;

    bool operator==(const HallGameWinRate&) const = default;
};

/// The own profile, as the hall server last reported it.
struct HallPlayerInfo {
    /// Coins.
    std::int64_t money = 0;
    /// Diamonds.
    std::int64_t gold = 0;
    int vipexp = 0;
    int exp = 0;
    /// Whether the player has bought something before.
    bool isRecharged = false;
    int unreadFmsg = 0;
    int idx = 0;
    int faceId = 0;
    std::string nikeName;
    std::string faceUrl;
    /// -1 means none.
    int placeId = 0;
    int ftype = 0;
    int country = 0;
    int level = 0;
    int viplevel = 0;
    std::vector<HallGameWinRate> winRate;

    bool operator==(const HallPlayerInfo&) const = default;
};
