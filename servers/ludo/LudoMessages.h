#pragma once

#include "Games/Ludo/rules/LDPosition.h"
#include "table/TableMessages.h"

/// The Ludo server's messages, made from the rules' records.
namespace standin {

table::GamePlayerStatusResponse statusMessage(int playerId, table::PlayerTurnStatus status);
table::GameOperateResponse operateMessage(int playerId, table::GameOperate operate);
table::GameChessCanMoveListResponse moveListMessage(const std::vector<LD_MOVE_DATA>& moves);
table::ChessMoveResponse moveMessage(int chessId, LDSquare to, double seconds);
table::GridEventResponse captureMessage(int playerId, int chessId, LDSquare square);

/// Fills one player's entry in the colour draw.
void describeColour(table::PlayerColorSelect& entry, int playerId, const LD_LOCAL_PLAYER_INFO& player);

} // namespace standin
