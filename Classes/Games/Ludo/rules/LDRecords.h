#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The link id of a piece that is linked to no other.
constexpr std::int32_t LD_NO_LINK = -1;
/// The rank of a player who has not finished.
constexpr std::int32_t LD_NO_RANK = -1;

/// One piece. LDSquare.h explains areas and grids.
struct LD_CHESS_INFO {
    std::int32_t chessId = 0;
    std::int32_t chessColor = 0;
    std::int32_t chessArea = 0;
    std::int32_t gridPos = 0;
    std::int32_t chessLinkId = LD_NO_LINK;
    bool isMaster = false;
    bool isWin = false;
    std::vector<std::int32_t> buff{};
    std::int32_t chessSkin = 0;

    bool operator==(const LD_CHESS_INFO&) const = default;
};

/// One player of an offline game.
struct LD_LOCAL_PLAYER_INFO {
    /// The place in the order of play, from 0.
    std::int32_t idx = 0;
    std::string nickname{};
    /// The colour and home area.
    std::int32_t sitNum = 0;
    bool isLeft = false;
    std::vector<LD_CHESS_INFO> chesses{};
    /// The dice thrown and not yet used; filled only in a saved game.
    std::vector<std::int32_t> dicNumVec{};
    /// Has captured a piece, which opens the home column in a Quick game.
    bool isFighted = false;
    /// Has brought all four pieces to the goal.
    bool isSuccess = false;
    /// The finishing place, from 0.
    std::int32_t rank = LD_NO_RANK;

    bool operator==(const LD_LOCAL_PLAYER_INFO&) const = default;
};

/// The players of an offline game, by `idx`.
using LDLocalPlayers = std::map<int, LD_LOCAL_PLAYER_INFO>;

/// One legal move: the piece, the square on which it ends and the die that it uses.
struct LD_MOVE_DATA {
    std::int32_t chessId = 0;
    std::int32_t chessLinkId = LD_NO_LINK;
    std::int32_t area = 0;
    std::int32_t grid = 0;
    std::int32_t num = 0;

    bool operator==(const LD_MOVE_DATA&) const = default;
};

/// One player of an online game.
struct LD_PLAYER_INFO {
    // Known only for the own player.
    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int32_t exp = 0;
    bool isRecharged = false;

    /// The player id.
    std::int32_t idx = 0;
    std::int32_t faceId = 0;
    std::string nikeName{};
    std::string faceUrl{};
    std::int32_t placeId = 0;
    std::int32_t ftype = 0;
    std::int32_t country = 0;
    std::int32_t level = 0;
    std::int32_t viplevel = 0;
    std::int32_t winCount = 0;
    std::int32_t totalCount = 0;
    /// The server's seat number, until the match scene replaces it with the seat on the screen.
    std::int32_t sitNum = 0;
    bool isSignUp = false;
    std::int32_t winIndex = 0;
    bool isLeft = false;
    bool isFighted = false;
    std::vector<std::int32_t> diceNum{};
    std::vector<std::int32_t> buff{};
    bool isInSysTrust = false;
    std::int32_t reThrowNum = 0;
    std::int32_t reThrowCost = 0;

    // Known once the colours have been assigned.
    std::int32_t color = 0;
    std::vector<LD_CHESS_INFO> chesses{};
};
