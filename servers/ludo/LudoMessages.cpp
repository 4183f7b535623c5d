/*
 * Turns the rules' records into the protobuf messages that Ludo clients read. The functions keep
 * no state and send nothing; the room broadcasts the results, and adds extra fields such as the
 * number thrown where it needs them.
 */
#include "ludo/LudoMessages.h"

namespace standin {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

// A template because the message types have these setters in common but no shared base that
// declares them.
template <class Message>
void place(Message& message, int chessId, LDSquare square)
{
    message.set_chessid(chessId);
    message.set_chesslinkid(LD_NO_LINK);
    // The rules' area number is cast as it stands, so the two numberings have to agree.
    message.set_area(static_cast<table::ChessMapArea>(square.area));
    message.set_gridposition(square.grid);
}

} // namespace

table::GamePlayerStatusResponse statusMessage(int playerId, table::PlayerTurnStatus status)
{
    table::GamePlayerStatusResponse message;
    message.set_idx(playerId);
    message.set_status(status);
    return message;
}

table::GameOperateResponse operateMessage(int playerId, table::GameOperate operate)
{
    table::GameOperateResponse message;
    message.set_idx(playerId);
    message.set_operate(operate);
    return message;
}

table::GameChessCanMoveListResponse moveListMessage(const std::vector<LD_MOVE_DATA>& moves)
{
    table::GameChessCanMoveListResponse message;
    for (const LD_MOVE_DATA& move : moves) {
        table::ChessMoveItem& item = *message.add_item();
        // The client sends these values back when it chooses, and `LudoRoom::serve` compares them
        // with the legal moves, so they must go out unchanged.
        place(item, move.chessId, {move.area, move.grid});
        item.set_num(move.num);
    }
    return message;
}

table::ChessMoveResponse moveMessage(int chessId, LDSquare to, double seconds)
{
    table::ChessMoveResponse message;
    place(message, chessId, to);
    // A piece goes to a yard only when it has been captured.
    message.set_type(to.isYard() ? table::MOVE_BE_HIT : table::MOVE_NORMAL);
    // Whole milliseconds: 1.4 s becomes 1400, and the cast drops any fraction.
    message.set_time(static_cast<int>(seconds * MILLISECONDS_PER_SECOND));
    return message;
}

// The player and the piece are those that made the capture; the square is where the victim stood.
table::GridEventResponse captureMessage(int playerId, int chessId, LDSquare square)
{
    table::GridEventResponse message;
    place(message, chessId, square);
    message.set_idx(playerId);
    message.set_event(table::Fight);
    return message;
}

void describeColour(table::PlayerColorSelect& entry, int playerId, const LD_LOCAL_PLAYER_INFO& player)
{
    entry.set_idx(playerId);
    entry.set_color(static_cast<table::ChessMapArea>(player.sitNum));
    for (const LD_CHESS_INFO& piece : player.chesses) {
        table::ChessData& data = *entry.add_chess();
        place(data, piece.chessId, ludo::squareOf(piece));
        // Read back from the entry, so the entry's colour must be set before this loop.
        data.set_color(entry.color());
    }
}

} // namespace standin
