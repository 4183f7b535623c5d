#include "Hall/utils/HallWSController.h"

#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/AppConfig.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/utils/Signatures.h"
#include "core/utils/TimeUtils.h"

namespace {

constexpr int VERSION_NUMBER = 1;

int ownId()
{
    return PlayerLoginInfo::getInstance()->getIdx();
}

template <class Request>
Request requestWithOwnId()
{
    Request request;
    request.set_idx(ownId());
    return request;
}

/// Both games number their modes as the hall does, from NORMAL up to their `lastType`.
MatchGameRequest matchRequest(int gameId, int gamePay, int playerNum, int isPrivate, int model,
                              GameType lastType)
{
    auto request = requestWithOwnId<MatchGameRequest>();
    request.set_gameid(gameId);
    request.set_gamepay(gamePay);
    request.set_playernum(playerNum);
    request.set_isprivate(isPrivate);
    if (model >= NORMAL && model <= lastType)
        request.set_gametype(static_cast<GameType>(model));
    request.set_iscanreplay(1);
    return request;
}

} // namespace

void HallWSController::login(int idx, const std::string& token)
{
    const PlayerLoginInfo& record = *PlayerLoginInfo::getInstance();
    LoginRequest request;
    request.set_idx(idx);
    request.set_token(token);
    request.set_time(getTime());
    request.set_sign(getWSSign(idx, token, request.time()));
    request.set_did(record.getDid());
    request.set_pid(record.getPid());
    request.set_version(APP_VERSION);
    request.set_versionnum(VERSION_NUMBER);
    connectAndSend("ws://" + AppConfig::getInstance()->hallHost + ':' + std::to_string(PORT), request);
}

void HallWSController::sendHeart()
{
    send(HeartRequestAndResponse());
}

void HallWSController::updateUserInfo(const std::string& nickName, int countryId, const std::string& faceUrl)
{
    PlayerInfoSetRequest request;
    request.set_nickname(nickName);
    request.set_countryid(countryId);
    request.set_faceurl(faceUrl);
    send(request);
}

void HallWSController::requestGoodsList()
{
    send(GoodsListRequest());
}

void HallWSController::getFriendList()
{
    send(FriendListRequest());
}

void HallWSController::addFriend(int toIdx)
{
    AddFriendMsgRequest request;
    request.set_fromidx(ownId());
    request.set_toidx(toIdx);
    send(request);
}

void HallWSController::agreeAddFriend()
{
    send(requestWithOwnId<AddFriendRequest>());
}

void HallWSController::rejectFriend()
{
    send(requestWithOwnId<RejectFriendRequest>());
}

void HallWSController::matchPlayer(int gamePay, LDGAME_NUM playerNum, LDGAME_MODEL model, int group,
                                   int gameId, int isPrivate)
{
    auto request =
        matchRequest(gameId, gamePay, static_cast<int>(playerNum), isPrivate, static_cast<int>(model), QUICK);
    request.set_gamegroup(group != 0 ? PROP_MODE : SPORTS_MODE);
    send(request);
}

void HallWSController::matchPlayer(int gamePay, DMGAME_NUM playerNum, DMGAME_MODEL model, int, int gameId,
                                   int isPrivate, int)
{
    send(matchRequest(gameId, gamePay, static_cast<int>(playerNum), isPrivate, static_cast<int>(model),
                      MASTER));
}
