#include "Games/Ludo/offline/LDGameSceneLocal.h"

#include "Games/Ludo/offline/LDGameLayerLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "core/NotificationNames.h"

LDGameSceneLocal* LDGameSceneLocal::createWithPlayerInfosAndModel(const LDLocalPlayers& players,
                                                                  LDGAME_MODEL model)
{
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
    if (!ludo::isPlayable({.players = players, .model = model, .currId = currId}))
        return false;

    recordKey_ = key;
    model_ = model;
    currId_ = currId;
    isThrow_ = isThrow;
    LDLocalGameController::getInstance()->setPlayerInfos(players);
    layer_ = addChild(LDGameLayerLocal::createWithPlayerInfosAndModel(players, model));
    return layer_ != nullptr;
}

void LDGameSceneLocal::onEnter()
{
    observe(notifications::LD_LOCAL_MSG, [this](Value& message) { onRecvMsg(message); });
    layer_->setTurn(currId_);
    LDLocalGameController::getInstance()->startGame(recordKey_, currId_, model_, isThrow_);
}

void LDGameSceneLocal::onRecvMsg(const Value& message)
{
    switch (message["cmd"].asInt()) {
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
    const int idx = message["idx"].asInt();
    switch (message["status"].asInt()) {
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
    if (message["operate"].asInt() == ChessGame::THROW)
        layer_->throwResult(message["idx"].asInt(), message["num"].asInt());
}

void LDGameSceneLocal::onChessCanMoveListResponse(const Value& message)
{
    layer_->addChessMoveInfo({message["chessId"].asInt(), LD_NO_LINK, message["area"].asInt(),
                              message["grid"].asInt(), message["num"].asInt()});
}

void LDGameSceneLocal::onChessMoveResponse(const Value& message)
{
    layer_->chessMove(message["chessId"].asInt(), message["area"].asInt(), message["grid"].asInt(), 0, 0,
                      message["linkId"].asInt());
}

void LDGameSceneLocal::onGridEventResponse(const Value& message)
{
    if (message["event"].asInt() == ChessGame::Fight)
        layer_->onGridEventFight(message["idx"].asInt());
}

void LDGameSceneLocal::onGameResultResponse()
{
    layer_->gameResult(0, 0, {});
}
