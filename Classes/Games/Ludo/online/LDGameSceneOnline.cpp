/*
 * Shows a running online game by decoding the server's messages and passing them to the table
 * layer. onRecvMsg picks a handler by command; the handler parses the bytes, drops what does not
 * parse and calls gameLayer_. The setup fails if that layer cannot be built, so the handlers use
 * it unchecked. While the scene is on the screen, a touch listener also tells the server that the
 * player is there.
 */
#include "Games/Ludo/online/LDGameSceneOnline.h"

#include "Games/Ludo/online/LDGameLayer.h"
#include "Games/Ludo/utils/LDConversions.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Games/common/ChatMessage.h"
#include "core/net/ParseMessage.h"

namespace proto = ChessGame;

LDGameSceneOnline* LDGameSceneOnline::createWithPlayerInfos(int bet,
                                                            const std::map<int, LD_PLAYER_INFO>& players)
{
    return build<LDGameSceneOnline>(&LDGameSceneOnline::initWithPlayerInfos, bet, players);
}

bool LDGameSceneOnline::initWithPlayerInfos(int bet, const std::map<int, LD_PLAYER_INFO>& players)
{
    // Kept for the end of the game, when onGameResultResponse passes it to the result panel.
    bet_ = bet;
    gameLayer_ = addChild(LDGameLayer::createWithPlayerInfos(players));
    if (!gameLayer_)
        return false;
    // Asked for only once the layer exists, because the answer ends in gameLayer_->initVoice.
    LDWSController::getInstance()->getAgoraToken();
    return true;
}

void LDGameSceneOnline::onEnter()
{
    OnlineGameScene::onEnter();

    // Any touch that no control takes shows that the player is back.
    TouchListener listener;
    // The touch is not used up here and can still reach other listeners.
    listener.swallows = false;
    listener.began = [](const Touch&) {
        // Sent without checking whether automatic play is on. The robot mark does not change here,
        // but when SYSTEM_TRUST_CANCEL arrives in onOperateResponse.
        LDWSController::getInstance()->cancelSystemTrust();
        return true;
    };
    setTouchListener(std::move(listener));
}

void LDGameSceneOnline::onExit()
{
    OnlineGameScene::onExit();
    // Pairs with setTouchListener in onEnter, so that touches send no cancel once the scene has
    // left the screen.
    removeTouchListener();
}

WSController& LDGameSceneOnline::gameConnection() const
{
    return *LDWSController::getInstance();
}

void LDGameSceneOnline::onRecvMsg(int cmd, const char* data, int len)
{
    // A command without a case here is ignored.
    switch (cmd) {
    case proto::QUIT_ROOM:
        return onQuitRoomResponse(data, len);
    case proto::GAMEOPERATE:
        return onOperateResponse(data, len);
    case proto::GAME_MAP_GRID_EVENT:
        return onGridEventResponse(data, len);
    case proto::GAME_CHESS_CANMOVELIST:
        return onChessCanMoveListResponse(data, len);
    case proto::GAME_MAP_CHESS_MOVE:
        return onChessMoveResponse(data, len);
    case proto::GAMERESULT:
        return onGameResultResponse(data, len);
    case proto::GAMEPLAYERSTATUS:
        return onPlayerStatusResponse(data, len);
    case proto::GAME_PLAYER_COMPLETE:
        return onPlayerCompleteResponse(data, len);
    case proto::PLAYER_CHAT_ALL:
        return onGetChatResponse(data, len);
    case proto::GET_AGORA_TOKEN:
        return onGetAgoraTokenResponse(data, len);
    }
}

void LDGameSceneOnline::onQuitRoomResponse(const char* data, int len)
{
    const auto answer = parseMessage<proto::QuitRoomResponse>(data, len);
    if (answer && answer->result() == proto::SUCCESS)
        onPlayerQuit(answer->idx());
}

void LDGameSceneOnline::onOperateResponse(const char* data, int len)
{
    const auto answer = parseMessage<proto::GameOperateResponse>(data, len);
    if (!answer || answer->result() != proto::SUCCESS)
        return;
    // One message type answers several requests, and `operate` tells which. A throw passes on its
    // number, a rethrow only the player; SYSTEM_TRUST and its cancel differ just in the flag.
    switch (answer->operate()) {
    case proto::THROW:
        return gameLayer_->throwResult(answer->idx(), answer->thrownum());
    case proto::RESET_THROW:
        return gameLayer_->rethrowResult(answer->idx());
    case proto::SYSTEM_TRUST:
        return gameLayer_->playerInSystemTrust(true, answer->idx());
    case proto::SYSTEM_TRUST_CANCEL:
        return gameLayer_->playerInSystemTrust(false, answer->idx());
    default:
        return;
    }
}

void LDGameSceneOnline::onGridEventResponse(const char* data, int len)
{
    const auto event = parseMessage<proto::GridEventResponse>(data, len);
    if (!event)
        return;
    // Fight is passed on by player, the link events by piece. The latter end in empty functions of
    // LDGameLayer, so links change nothing on the table.
    switch (event->event()) {
    case proto::GetLink:
        return gameLayer_->onGridEventLink(event->chessid(), event->chesslinkid());
    case proto::Fight:
        return gameLayer_->onGridEventFight(event->idx());
    case proto::ReleaseLink:
        return gameLayer_->onGridEventReleaseLink(event->chessid(), event->chesslinkid());
    default:
        return;
    }
}

void LDGameSceneOnline::onChessCanMoveListResponse(const char* data, int len)
{
    const auto list = parseMessage<proto::GameChessCanMoveListResponse>(data, len);
    if (!list)
        return;
    // One call for each possible move; an empty list makes none. The braces fill the record by
    // position, so the order of these five values must match its members.
    for (const proto::ChessMoveItem& item : list->item())
        gameLayer_->addChessMoveInfo(
            {item.chessid(), item.chesslinkid(), item.area(), item.gridposition(), item.num()});
}

void LDGameSceneOnline::onChessMoveResponse(const char* data, int len)
{
    // The arguments are ordered differently from those of a move list: here the link id comes
    // last.
    if (const auto move = parseMessage<proto::ChessMoveResponse>(data, len))
        gameLayer_->chessMove(move->chessid(), move->area(), move->gridposition(), move->type(),
                              static_cast<float>(move->time()), move->chesslinkid());
}

void LDGameSceneOnline::onGameResultResponse(const char* data, int len)
{
    const auto result = parseMessage<proto::GameResultResponse>(data, len);
    if (!result)
        return;
    std::vector<LD_PLAYER_INFO> players;
    // Keeps the order of the message, which gameResult takes as the finishing order.
    std::ranges::transform(result->player(), std::back_inserter(players), setPlayerInfo);
    gameLayer_->gameResult(bet_, result->winmoney1(), result->winmoney2(), std::move(players));
}

// Fixes the parameter type, so that transform gets one definite function. The name toPlayerInfo
// alone would not do, as it also converts other kinds of message.
LD_PLAYER_INFO LDGameSceneOnline::setPlayerInfo(const proto::PlayerShowInfo& player)
{
    return toPlayerInfo(player);
}

void LDGameSceneOnline::onPlayerStatusResponse(const char* data, int len)
{
    const auto report = parseMessage<proto::GamePlayerStatusResponse>(data, len);
    if (!report)
        return;
    // Throw, rethrow and choice each have a start and an end, reported separately and by player.
    // Only the start of a rethrow brings a further value, the cost to show on the button.
    switch (report->status()) {
    case proto::THROW_START:
        return gameLayer_->throwStart(report->idx());
    case proto::THROW_END:
        return gameLayer_->throwEnd(report->idx());
    case proto::RETHROW_START:
        return gameLayer_->rethrowStart(report->idx(), report->costdiamond());
    case proto::RETHROW_END:
        return gameLayer_->rethrowEnd(report->idx());
    case proto::CHOOSECHESS_START:
        return gameLayer_->chooseChessStart(report->idx());
    case proto::CHOOSECHESS_END:
        return gameLayer_->chooseChessEnd(report->idx());
    default:
        return;
    }
}

void LDGameSceneOnline::onGetChatResponse(const char* data, int len)
{
    const auto chat = parseMessage<proto::GameRoomPlayerChatToAllRequestAndResponse>(data, len);
    if (!chat)
        return;
    // Words and emojis arrive in the same field; readChatMessage tells them apart.
    const ChatMessage message = readChatMessage(chat->msg());
    gameLayer_->onRecvChetMsg(chat->idx(), message.isEmoji, message.text);
}

void LDGameSceneOnline::onGetAgoraTokenResponse(const char* data, int len)
{
    // Without a readable answer the voice channel is not joined, and the game goes on.
    if (const auto answer = parseMessage<proto::GetAgoraTokenResponse>(data, len))
        gameLayer_->initVoice(answer->token(), answer->cname());
}
