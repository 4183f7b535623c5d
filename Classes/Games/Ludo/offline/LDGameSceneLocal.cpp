/*
 * Checks the players, builds the table, and turns the offline controller's messages into calls on
 * it. `init` only prepares; the game starts in `onEnter`, once the scene is shown. `onRecvMsg`
 * picks a handler by the message's command, and the handler reads its fields by key. Commands and
 * statuses without a case are passed over. Nothing is sent back from here: the players' choices
 * reach the controller through the table and its popup.
 */
#include "Games/Ludo/offline/LDGameSceneLocal.h"

#include "Games/Ludo/offline/LDGameLayerLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/offline/LDLocalMessageKeys.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "core/NotificationNames.h"

namespace key = ld_local_msg;

LDGameSceneLocal* LDGameSceneLocal::createWithPlayerInfosAndModel(const LDLocalPlayers& players,
                                                                  LDGAME_MODEL model)
{
    // A new game begins with player 0, who is to throw.
    return createLocal("", model, 0, true, players);
}

LDGameSceneLocal* LDGameSceneLocal::createLocal(const std::string& key, LDGAME_MODEL model, int currId,
                                                bool isThrow, const LDLocalPlayers& players)
{
    return build<LDGameSceneLocal>(&LDGameSceneLocal::init, key, model, currId, isThrow, players);
}

bool LDGameSceneLocal::init(const std::string& key, LDGAME_MODEL model, int currId, bool isThrow,
                            const LDLocalPlayers& players)
{
    // Tested before anything is changed, so a refused game leaves the controller's players as they
    // were.
    if (!ludo::isPlayable({.players = players, .model = model, .currId = currId}))
        return false;

    recordKey_ = key;
    model_ = model;
    currId_ = currId;
    isThrow_ = isThrow;
    LDLocalGameController::getInstance()->setPlayerInfos(players);
    layer_ = addChild(LDGameLayerLocal::createWithPlayerInfosAndModel(players, model));
    // Without a table the scene is not created, so `onEnter` and the handlers can use `layer_`
    // without a test.
    return layer_ != nullptr;
}

void LDGameSceneLocal::onEnter()
{
    // Listening comes first, because `startGame` may post messages before it returns, and those
    // would be lost.
    observe(notifications::LD_LOCAL_MSG, [this](Value& message) { onRecvMsg(message); });
    // Shows whose turn it is before the first message. If that message is a throw by the same
    // player, `throwStart` sees no change of turn and empties no row.
    layer_->setTurn(currId_);
    LDLocalGameController::getInstance()->startGame(recordKey_, currId_, model_, isThrow_);
}

void LDGameSceneLocal::onRecvMsg(const Value& message)
{
    switch (message[key::CMD].asInt()) {
    case ChessGame::GAMEPLAYERSTATUS:
        return onPlayerStatusResponse(message);
    case ChessGame::GAMEOPERATE:
        return onOperateResponse(message);
    case ChessGame::GAME_CHESS_CANMOVELIST:
        return onChessCanMoveListResponse(message);
    case ChessGame::GAME_MAP_CHESS_MOVE:
        return onChessMoveResponse(message);
    case ChessGame::GAME_MAP_GRID_EVENT:
        return onGridEventResponse(message);
    case ChessGame::GAMERESULT:
        return onGameResultResponse();
    default: // A player's finish shows only in the pieces.
        return;
    }
}

void LDGameSceneLocal::onPlayerStatusResponse(const Value& message)
{
    const int idx = message[key::IDX].asInt();
    // A throw's start also passes the turn, as `throwStart` calls `setTurn`. The other statuses
    // leave the turn where it is.
    switch (message[key::STATUS].asInt()) {
    case ChessGame::THROW_START:
        return layer_->throwStart(idx);
    case ChessGame::THROW_END:
        return layer_->throwEnd(idx);
    case ChessGame::CHOOSECHESS_START:
        return layer_->chooseChessStart(idx);
    case ChessGame::CHOOSECHESS_END:
        return layer_->chooseChessEnd(idx);
    default:
        return;
    }
}

void LDGameSceneLocal::onOperateResponse(const Value& message)
{
    // The number is read for a throw only; other operations show nothing here.
    if (message[key::OPERATE].asInt() == ChessGame::THROW)
        layer_->throwResult(message[key::IDX].asInt(), message[key::NUM].asInt());
}

void LDGameSceneLocal::onChessCanMoveListResponse(const Value& message)
{
    // The values are matched by position: piece, link, area, grid, die. All come from the message
    // but the link, which is known only when the move itself is reported. As they are plain
    // numbers, two in the wrong order would still compile.
    layer_->addChessMoveInfo({message[key::CHESS_ID].asInt(), LD_NO_LINK, message[key::AREA].asInt(),
                              message[key::GRID].asInt(), message[key::NUM].asInt()});
}

void LDGameSceneLocal::onChessMoveResponse(const Value& message)
{
    // Type and time are passed as 0, for they are not read from the message; the link is.
    layer_->chessMove(message[key::CHESS_ID].asInt(), message[key::AREA].asInt(), message[key::GRID].asInt(),
                      0, 0, message[key::LINK_ID].asInt());
}

void LDGameSceneLocal::onGridEventResponse(const Value& message)
{
    // A capture is the one event the table shows, by opening the capturing player's home column.
    // Where the pieces go is told by move messages.
    if (message[key::EVENT].asInt() == ChessGame::Fight)
        layer_->onGridEventFight(message[key::IDX].asInt());
}

void LDGameSceneLocal::onGameResultResponse()
{
    layer_->gameResult(0, 0, {});
}
