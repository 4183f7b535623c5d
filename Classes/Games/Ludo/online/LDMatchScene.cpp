/*
 * Collects the players of an online Ludo game and opens its scene once the colours are known. The
 * overrides give the base class the Ludo slots, requests and connection. The game server's
 * messages then fill players_ in three steps: the login adds the own record, the quick start adds
 * the others, and the colour draw adds colours and pieces, assigns the seats and starts the game.
 */
#include "Games/Ludo/online/LDMatchScene.h"

#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Games/Ludo/online/LDMatchPlayer.h"
#include "Games/Ludo/utils/LDConversions.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Hall/utils/HallWSController.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/ParseMessage.h"

namespace proto = ChessGame;

LDMatchScene* LDMatchScene::createWithInfo(int stake, LDGAME_NUM players, LDGAME_MODEL model, int /*flag*/)
{
    return build<LDMatchScene>(&LDMatchScene::initWithInfo, stake, players, model);
}

bool LDMatchScene::initWithInfo(int stake, LDGAME_NUM players, LDGAME_MODEL model)
{
    num_ = players;
    model_ = model;
    initScreen(stake, static_cast<int>(players), "Games/Ludo/match/logo_2ren.png");
    return true;
}

MatchPlayer* LDMatchScene::createSlot() const
{
    return LDMatchPlayer::create();
}

void LDMatchScene::requestMatch() const
{
    HallWSController::getInstance()->matchPlayer(bet(), num_, model_, 0, LUDO_GAME_ID, 0);
}

WSController& LDMatchScene::gameConnection() const
{
    return *LDWSController::getInstance();
}

void LDMatchScene::logIn(const Ticket& ticket) const
{
    LDWSController::getInstance()->login(ticket.address, ticket.idx, ticket.token, ticket.roomId);
}

Scene* LDMatchScene::createGameScene()
{
    return LDGameSceneOnline::createWithPlayerInfos(bet(), players_);
}

void LDMatchScene::onRecvGameMsg(int cmd, const char* data, int len)
{
    switch (cmd) {
    case proto::LOGIN:
        return onGameLoginResponse(data, len);
    case proto::QUICKSTART:
        return onGameQuickStartResponse(data, len);
    case proto::GAME_PLAYER_COLOR_SELECT:
        return onGameColorSelectResponse(data, len);
    }
}

void LDMatchScene::onGameLoginResponse(const char* data, int len)
{
    const auto answer = parseMessage<proto::LoginResponse>(data, len);
    if (!answer || answer->result() != proto::SUCCESS)
        return;
    const proto::PlayerInfo& account = answer->palyerinfo();
    LD_PLAYER_INFO own = toPlayerInfo(account.playershowinfo());
    own.money = account.money();
    own.gold = account.gold();
    own.exp = account.exp();
    own.isRecharged = account.isrecharged();
    // try_emplace keeps the first record stored for an id, so this one has to arrive before the
    // quick start's to keep money, gold and the other account values.
    players_.try_emplace(own.idx, own);
}

void LDMatchScene::onGameQuickStartResponse(const char* data, int len)
{
    const auto room = parseMessage<proto::QuickEnterRoomResponse>(data, len);
    if (!room || room->result() != proto::SUCCESS)
        return;
    PlayerLoginInfo& login = *PlayerLoginInfo::getInstance();
    // LDGameLayer reads this back as its LDGAME_MODEL, so the table follows the server's room type
    // and not model_.
    login.setRoomType(room->roomtype());
    if (!room->player().player().empty())
        login.setRoomId(room->roomid());
    // The own record from the login, which alone has the purse, is not replaced.
    for (const auto& player : room->player().player())
        players_.try_emplace(player.fplayerinfo().idx(), toPlayerInfo(player));
}

void LDMatchScene::onGameColorSelectResponse(const char* data, int len)
{
    const auto draw = parseMessage<proto::GamePlayerColorSelectResponse>(data, len);
    if (!draw)
        return;
    for (const auto& choice : draw->pcolor()) {
        const auto found = players_.find(choice.idx());
        // A colour for an id that neither earlier message brought is skipped, instead of creating
        // a player without a name.
        if (found == players_.end())
            continue;
        found->second.color = choice.color();
        for (const auto& piece : choice.chess())
            found->second.chesses.push_back(toChessInfo(piece));
    }
    // The seats need every colour, and the game scene is built from the seats, so this order must
    // stay.
    setPlayerSitNum();
    startGame();
}

void LDMatchScene::setPlayerSitNum()
{
    constexpr int SEATS = static_cast<int>(LDGAME_NUM::FOUR);
    const auto own = players_.find(PlayerLoginInfo::getInstance()->getIdx());
    const int ownColor = own == players_.end() ? 0 : own->second.color;
    // With own colour 2, the colours 2, 3, 0 and 1 get the seats 0, 1, 2 and 3: colour 0 gives (0
    // - 2 + 4) % 4 = 2. Without the added SEATS the remainder could be negative, which is no seat.
    // If the own player is missing, each seat equals the colour.
    for (auto& [idx, player] : players_)
        player.sitNum = (player.color - ownColor + SEATS) % SEATS;
}
