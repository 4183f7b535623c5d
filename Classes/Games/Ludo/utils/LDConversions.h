#pragma once

#include "Games/Ludo/rules/LDRecords.h"

namespace ChessGame {
class ChessData;
class PlayerShowInfo;
} // namespace ChessGame

/// What every player at the table sees of a player; the purse, colour and pieces stay empty.
LD_PLAYER_INFO toPlayerInfo(const ChessGame::PlayerShowInfo& message);

LD_CHESS_INFO toChessInfo(const ChessGame::ChessData& message);
