/*
 * Lets the servers' own bot choose the move and turns its choice into the name of a node to tap.
 */
#include "support/LudoPlayer.h"

#include "ludo/LudoBot.h"

std::string nextLudoTap(const standin::LudoRoom& room, int seat, bool isPopupShown)
{
    const LDPosition& position = room.position();
    if (position.currId != seat)
        return {};
    if (position.phase == LDPhase::Throw)
        return "seat_0/dice_bg";
    if (position.phase != LDPhase::Choice)
        return {};
    const LD_MOVE_DATA move = standin::bestLudoMove(position);
    // Moving piece 2 by 6 takes "chess_2", then "num_bar/num_6" if the popup appears.
    return isPopupShown ? "num_bar/num_" + std::to_string(move.num) : "chess_" + std::to_string(move.chessId);
}
