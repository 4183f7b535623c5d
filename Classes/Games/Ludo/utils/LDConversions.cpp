/*
 * Copies server messages into the game's own records, field by field, turning number flags into
 * bools and repeated fields into vectors.
 */
#include "Games/Ludo/utils/LDConversions.h"

#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Games/common/PlayerProfile.h"

LD_PLAYER_INFO toPlayerInfo(const ChessGame::PlayerShowInfo& message)
{
    // The nested profile fills the record first, and the fields of this game are then set on top.
    auto info = recordWithProfile<LD_PLAYER_INFO>(message.fplayerinfo());
    info.sitNum = message.sitnum();
    info.isSignUp = message.issignup() != 0;
    info.winIndex = message.winindex();
    info.isLeft = message.isleft() != 0;
    info.isFighted = message.isfighted() != 0;
    info.diceNum = {message.dicenum().begin(), message.dicenum().end()};
    info.buff = {message.buff().begin(), message.buff().end()};
    info.isInSysTrust = message.isinsystrust() != 0;
    info.reThrowNum = message.rethrownum();
    info.reThrowCost = message.rethrowcost();
    return info;
}

LD_CHESS_INFO toChessInfo(const ChessGame::ChessData& message)
{
    // The initialisers must keep the order in which LD_CHESS_INFO declares its fields. Area and
    // grid are copied as received; LDSquare::exists tells whether they name a place on the board.
    return {
        .chessId = message.chessid(),
        .chessColor = message.color(),
        .chessArea = message.area(),
        .gridPos = message.gridposition(),
        .chessLinkId = message.chesslinkid(),
        .isMaster = message.ismaster() != 0,
        .isWin = message.iswin() != 0,
        .buff = {message.buff().begin(), message.buff().end()},
        .chessSkin = message.chessskin(),
    };
}
