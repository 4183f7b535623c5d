/*
 * Runs an online match by turning server messages into calls on the table layer. Bytes enter at
 * onRecvMsg, are parsed by command, and game events are split again by kind into turns, plays,
 * draws, deals and results. The scene itself keeps the players, the stock count and the flags that
 * mark the first turn, the end of a round and the end of the game. The table layer must exist
 * before a message is handled, since the handlers use it unchecked.
 */
#include "Games/Domino/scenes/DMGameSceneOnLine.h"

#include "Games/Domino/scenes/DMDrewFourRoundLayer.h"
#include "Games/Domino/scenes/DMDrewTwoRoundLayer.h"
#include "Games/Domino/table/DMGameLayer.h"
#include "Games/Domino/utils/DMConversions.h"
#include "Games/Domino/utils/DMWSController.h"
#include "Games/common/ChatMessage.h"
#include "core/ZOrder.h"
#include "core/net/ParseMessage.h"
#include "core/panels/GameResultPanel.h"

#include <utility>

namespace proto = ClientDomino;

DMGameSceneOnLine* DMGameSceneOnLine::createWithModelAndNum(int bet, DMGAME_MODEL model, DMGAME_NUM num,
                                                            DMPlayerList players)
{
    return build<DMGameSceneOnLine>(&DMGameSceneOnLine::initWithModelAndNum, bet, model, num,
                                    std::move(players));
}

bool DMGameSceneOnLine::initWithModelAndNum(int bet, DMGAME_MODEL model, DMGAME_NUM num, DMPlayerList players)
{
    bet_ = bet;
    model_ = model;
    num_ = num;
    playerInfoVec_ = std::move(players);
    // The table is built from the fields set above, so they must be filled first.
    if (!initGameUI())
        return false;
    // Asked for only once the table exists, because the answer goes straight to its initVoice.
    DMWSController::getInstance()->getAgoraToken();
    return true;
}

bool DMGameSceneOnLine::initGameUI()
{
    gameLayer_ = addChild(DMGameLayer::createWithModelAndNum(model_, num_));
    if (!gameLayer_)
        return false;
    // The table gets plain pointers, while `playerInfoVec_` goes on holding the players.
    for (const auto& player : playerInfoVec_)
        gameLayer_->addPlayer(player.get());
    return true;
}

void DMGameSceneOnLine::onExit()
{
    OnlineGameScene::onExit();
    // Emptied after the base class has run its exit, so the players are still listed during that.
    playerInfoVec_.clear();
}

WSController& DMGameSceneOnLine::gameConnection() const
{
    return *DMWSController::getInstance();
}

void DMGameSceneOnLine::onRecvMsg(int cmd, const char* data, int len)
{
    switch (cmd) {
    case proto::QUIT_ROOM:
        return onQuitRoomResponse(data, len);
    case proto::GAME_OPERATE: // The answer to a play reads as an event that means nothing.
    case proto::GAME_EVENT:
        return onGameEventResponse(data, len);
    case proto::PLAYER_CHAT_ALL:
        return onGetChatResponse(data, len);
    case proto::GET_AGORA_TOKEN:
        return onGetAgoraTokenResponse(data, len);
    }
}

void DMGameSceneOnLine::onGameEventResponse(const char* data, int len)
{
    // A message that cannot be parsed is dropped and changes nothing.
    const auto event = parseMessage<proto::GameEventResponse>(data, len);
    if (!event)
        return;
    // An empty list leaves the count alone, as a repeated field that was not sent looks the same
    // as an empty one. A stock that runs out reaches 0 through onDraw.
    if (event->remaindominoes_size() > 0)
        setStockNum(event->remaindominoes_size());

    switch (event->event()) {
    case proto::GAME_PLAYER_STATUS_CHANGE:
        return onPlayerStatus(*event);
    case proto::DOMINO_AUTO_PLAY:
        return onPlay(*event);
    case proto::DOMINO_AUTO_FILL:
        return onDraw(*event);
    case proto::DOMINO_INFO:
        return onDeal(*event);
    case proto::GAME_SHOW_RESULT:
        // One event kind carries both results, and the status tells which of the two to read.
        if (event->status() == proto::GAME_ROUNT_RESULT)
            showRoundResult(event->roundresut());
        else if (event->status() == proto::GAME_RESULT)
            showGameResult(event->gresut());
        return;
    default:
        return;
    }
}

void DMGameSceneOnLine::onQuitRoomResponse(const char* data, int len)
{
    const auto answer = parseMessage<proto::QuitRoomResponse>(data, len);
    if (answer && answer->result() == proto::SUCCESS)
        onPlayerQuit(answer->idx());
}

void DMGameSceneOnLine::onGetAgoraTokenResponse(const char* data, int len)
{
    if (const auto answer = parseMessage<proto::GetAgoraTokenResponse>(data, len))
        gameLayer_->initVoice(answer->token(), answer->cname());
}

void DMGameSceneOnLine::onGetChatResponse(const char* data, int len)
{
    const auto chat = parseMessage<proto::GameRoomPlayerChatToAllRequestAndResponse>(data, len);
    if (!chat)
        return;
    const ChatMessage message = readChatMessage(chat->msg());
    gameLayer_->onRecvChatMsg(chat->idx(), message.isEmoji, message.text);
}

void DMGameSceneOnLine::onPlayerStatus(const proto::GameEventResponse& event)
{
    if (event.ptstatus() == proto::DOMINO_PLAY_START)
        startTurn(event.idx());
    else if (event.ptstatus() == proto::DOMINO_PASS_SELF)
        gameLayer_->createPassNode(event.idx());
}

// Picks how the hand is shown when a turn starts. In "Drew Game" the first turn of the match takes
// setPlayerCardFirst, the first turn after a round result takes setPlayerCardNext, and other turns
// take showPlayerCardHight. The exchanges read and update the flags in one step, so a special case
// is used up by the turn that takes it.
void DMGameSceneOnLine::startTurn(int playerId)
{
    gameLayer_->playerStart(playerId);
    if (model_ == DMGAME_MODEL::ALL_FIVE)
        gameLayer_->showAllFivePlayerCardHight(playerId);
    else if (!std::exchange(firstPlayDone_, true))
        gameLayer_->setPlayerCardFirst(playerId);
    else if (std::exchange(roundEnded_, false))
        gameLayer_->setPlayerCardNext(playerId);
    else
        gameLayer_->showPlayerCardHight(playerId);
}

void DMGameSceneOnLine::onPlay(const proto::GameEventResponse& event)
{
    gameLayer_->playerEnd(event.idx());
    gameLayer_->showPlayerAllCardGray(event.idx());
    gameLayer_->autoDominoCard(event.idx(), domino::toTile(event.autoplaydomino()));
}

void DMGameSceneOnLine::onDraw(const proto::GameEventResponse& event)
{
    gameLayer_->insertPlayerAutoFillDomino(event.idx(), domino::toTiles(event.autofilldomino()));
    // A draw of 3 from 14 leaves 11; the lower bound keeps the count at 0 when more tiles are
    // drawn than it holds.
    setStockNum(std::max(0, stockNum_ - event.autofilldomino_size()));
}

void DMGameSceneOnLine::onDeal(const proto::GameEventResponse& event)
{
    // The reset empties the hands, so it must come before the new ones are read. It leaves
    // `roundEnded_` set, which startTurn still needs in "Drew Game" to know the first turn of the
    // new round.
    if (roundEnded_)
        resetGameData();
    for (const auto& hand : event.playdominoed())
        for (const auto& player : playerInfoVec_)
            if (player->getId() == static_cast<int>(hand.playerid()))
                player->setDmCardVec(domino::toTiles(hand.dominoes()));

    // With other statuses the hands are stored but not shown, and an open round result stays.
    if (event.status() != proto::GAME_START && event.status() != proto::GAME_ING)
        return;
    for (const auto& player : playerInfoVec_)
        gameLayer_->initDmCard(player.get());
    closeRoundResult();
}

void DMGameSceneOnLine::setStockNum(int count)
{
    stockNum_ = count;
    gameLayer_->refreshStockNum(count);
}

void DMGameSceneOnLine::resetGameData()
{
    for (const auto& player : playerInfoVec_)
        player->setDmCardVec({});
    if (model_ == DMGAME_MODEL::ALL_FIVE)
        gameLayer_->restAllFiveGameData();
    else
        gameLayer_->restDrewGameData();
}

void DMGameSceneOnLine::showRoundResult(const proto::DominoRoundInfo& result)
{
    // Closing the previous result first keeps at most one such layer in the scene.
    closeRoundResult();
    if (num_ == DMGAME_NUM::TWO)
        roundLayer_ = addChild(DMDrewTwoRoundLayer::createWithCsb());
    else
        roundLayer_ = addChild(DMDrewFourRoundLayer::createWithCsb());

    const std::vector<DM_ROUND_INFO> lines = domino::toRankedLines(result);
    // The scores are set and the round is marked as ended even when the result layer could not be
    // made.
    if (roundLayer_)
        roundLayer_->setRoundItem(lines, result.roundnum(), result.winnerroundintergral());
    gameLayer_->setPlayerScore(lines);
    roundEnded_ = true;
}

void DMGameSceneOnLine::closeRoundResult()
{
    if (roundLayer_)
        std::exchange(roundLayer_, nullptr)->removeFromParent();
}

void DMGameSceneOnLine::showGameResult(const proto::DominoGameResult& result)
{
    // Only the first game result is shown; the flag is set before the panel is made, so a repeated
    // message ends here.
    if (std::exchange(gameEnded_, true))
        return;
    GameResultPanel* panel = GameResultPanel::createWithResultInfo(
        DOMINO_GAME_ID, bet_, static_cast<int>(num_), static_cast<int>(model_));
    if (addChild(panel, TABLE_Z_RESULT))
        panel->setDominoItem(domino::toRankedLines(result), result.roundnum(), result.wingoldnum(),
                             result.winnerexp());
}
