/*
 * Takes the player from matching to a running Domino table through two server replies. The login
 * reply makes the own record and starts the player list afresh with it; the quick-start reply then
 * adds the other listed players with their seats and starts the game. That order matters, since a
 * quick-start reply is dropped while there is no own record. The finished list goes to
 * DMPlayerManager and to the game scene.
 */
#include "Games/Domino/scenes/DMMatchScene.h"

#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/scenes/DMMatchPlayer.h"
#include "Games/Domino/table/DMTableLayout.h"
#include "Games/Domino/utils/DMConversions.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Domino/utils/DMWSController.h"
#include "Hall/utils/HallWSController.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/ParseMessage.h"

namespace proto = ClientDomino;

DMMatchScene* DMMatchScene::createWithInfo(int bet, DMGAME_NUM num, DMGAME_MODEL model, int /*flag*/)
{
    return build<DMMatchScene>(&DMMatchScene::initWithInfo, bet, num, model);
}

bool DMMatchScene::initWithInfo(int bet, DMGAME_NUM num, DMGAME_MODEL model)
{
    num_ = num;
    model_ = model;
    initScreen(bet, static_cast<int>(num), logoFor(num));
    return true;
}

std::string DMMatchScene::logoFor(DMGAME_NUM num)
{
    return "Games/Domino/game/logo_domino_" + std::to_string(static_cast<int>(num)) + "ren.png";
}

// With FOUR, turns the room's list so that the own player gets seat 0 and the others follow in
// list order. The remainder is taken twice because C++ lets it be negative: with four seats, place
// 1 seen from place 2 gives -1, then 3. A number that is neither TWO nor FOUR gives the own seat.
int DMMatchScene::changeSide(int i, int myIndex, int num)
{
    switch (DMGAME_NUM{num}) {
    case DMGAME_NUM::TWO:
        return i == myIndex ? DM_OWN_SEAT : DM_TOP_SEAT;
    case DMGAME_NUM::FOUR:
        return ((i - myIndex) % DM_SEAT_COUNT + DM_SEAT_COUNT) % DM_SEAT_COUNT;
    }
    return DM_OWN_SEAT;
}

MatchPlayer* DMMatchScene::createSlot() const
{
    return DMMatchPlayer::create();
}

void DMMatchScene::requestMatch() const
{
    HallWSController::getInstance()->matchPlayer(bet(), num_, model_, 0, DOMINO_GAME_ID, 0, 1);
}

WSController& DMMatchScene::gameConnection() const
{
    return *DMWSController::getInstance();
}

void DMMatchScene::logIn(const Ticket& ticket) const
{
    DMWSController::getInstance()->ticketLogin(ticket.address, ticket.idx, ticket.token, ticket.roomId);
}

Scene* DMMatchScene::createGameScene()
{
    DMPlayerManager::getInstance()->setPlayerInfoVec(playerInfoVec_);
    return DMGameSceneOnLine::createWithModelAndNum(bet(), model_, num_, playerInfoVec_);
}

void DMMatchScene::onRecvGameMsg(int cmd, const char* data, int len)
{
    switch (cmd) {
    case proto::PLAYER_LOGIN:
        return onLoginResponse(data, len);
    case proto::QUICK_START:
        return onQuickStartResponse(data, len);
    }
}

void DMMatchScene::onLoginResponse(const char* data, int len)
{
    const auto answer = parseMessage<proto::LoginResponse>(data, len);
    if (!answer || answer->result() != proto::SUCCESS)
        return;
    const proto::PlayerInfo& account = answer->palyerinfo();
    myPlayerInfo_ = std::make_shared<DMPlayerInfo>(domino::toMyInfo(account),
                                                   domino::toPlayerInfo(account.playershowinfo()));
    // Assigned rather than appended, so a second login reply leaves no earlier record behind.
    playerInfoVec_ = {myPlayerInfo_};
}

void DMMatchScene::onQuickStartResponse(const char* data, int len)
{
    const auto room = parseMessage<proto::QuickEnterRoomResponse>(data, len);
    if (!room || room->result() != proto::SUCCESS || !myPlayerInfo_)
        return;
    PlayerLoginInfo::getInstance()->setRoomId(room->roomid());

    const auto& listed = room->player().player();
    // Matches by the id from the login reply, not by place in the list.
    const auto isOwn = [ownId = myPlayerInfo_->getId()](const proto::PlayerShowInfo& entry) {
        return entry.fplayerinfo().idx() == ownId;
    };
    const auto own = std::find_if(listed.begin(), listed.end(), isOwn);
    const int myIndex = own == listed.end() ? 0 : static_cast<int>(own - listed.begin());
    for (int i = 0; i < listed.size(); ++i) {
        // The own entry is passed over because the login's record already heads the list.
        if (isOwn(listed[i]))
            continue;
        playerInfoVec_.push_back(std::make_shared<DMPlayerInfo>(domino::toPlayerInfo(listed[i])));
        playerInfoVec_.back()->setSitNum(changeSide(i, myIndex, static_cast<int>(num_)));
    }
    startGame();
}
