#pragma once

#include <array>
#include <cstdint>

constexpr int LUDO_GAME_ID = 10019;

/// The players of an online match; each value is the count itself.
enum class LDGAME_NUM : int { TWO = 2, FOUR = 4 };

/// The kind of game; each value equals the server's room type.
enum class LDGAME_MODEL : int { CLASSIC = 0, MASTER = 1, QUICK = 2 };

constexpr int LD_BET_LEVELS = 8;

/// The online stakes, by `LDGAME_MODEL` and stake level.
inline constexpr std::array<std::array<std::int32_t, LD_BET_LEVELS>, 3> LD_ROOM_BET_TABLE{{
    {500, 2000, 10000, 50000, 250000, 1000000, 5000000, 10000000},
    {5000, 10000, 20000, 50000, 250000, 1000000, 5000000, 10000000},
    {2500, 5000, 20000, 50000, 250000, 1000000, 5000000, 10000000},
}};
