#pragma once

constexpr int DOMINO_GAME_ID = 10021;

/// The players of a match; each value is the count itself.
enum class DMGAME_NUM : int { TWO = 2, FOUR = 4 };

/// The two modes, "Drew Game" and "All Five".
enum class DMGAME_MODEL : int { DREW_GAME = 0, ALL_FIVE = 1 };
