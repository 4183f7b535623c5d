#include "Games/Ludo/utils/LDConversions.h"

#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"

LD_PLAYER_INFO toPlayerInfo(const ChessGame::PlayerShowInfo& message)
{
    const ChessGame::FPlayerShowInfo& profile = message.fplayerinfo();
    return {
        .idx = profile.idx(),
        .faceId = profile.faceid(),
        .nikeName = profile.nikename(),
        .faceUrl = profile.faceurl(),
        .placeId = profile.placeid(),
        .ftype = profile.ftype(),
        .country = profile.country(),
        .level = profile.level(),
        .viplevel = profile.viplevel(),
        .winCount = profile.wincount(),
        .totalCount = profile.totalcount(),
        .sitNum = message.sitnum(),
        .isSignUp = message.issignup() != 0,
        .winIndex = message.winindex(),
        .isLeft = message.isleft() != 0,
        .isFighted = message.isfighted() != 0,
        .diceNum = {message.dicenum().begin(), message.dicenum().end()},
        .buff = {message.buff().begin(), message.buff().end()},
        .isInSysTrust = message.isinsystrust() != 0,
        .reThrowNum = message.rethrownum(),
        .reThrowCost = message.rethrowcost(),
    };
}

LD_CHESS_INFO toChessInfo(const ChessGame::ChessData& message)
{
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
