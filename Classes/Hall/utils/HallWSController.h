#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "base/Service.h"
#include "core/net/WSController.h"

/// The one connection to the hall server, open from the login through the hall and the games.
/// No sender waits: an answer reaches whichever receiver is installed when it comes.
class HallWSController : public WSController {
public:
    static constexpr int PORT = 9003;

    static HallWSController* getInstance() { return engine::lazyService(m_instance); }

    /// Connects anew, and sends the signed login when the socket opens.
    void login(int idx, const std::string& token);
    void sendHeart();

    void updateUserInfo(const std::string& nickName, int countryId, const std::string& faceUrl);
    void requestGoodsList();

    void getFriendList();
    void addFriend(int toIdx);
    void agreeAddFriend();
    void rejectFriend();

    /// Asks for a Ludo match at the stake `gamePay`; a `group` other than 0 plays with props.
    void matchPlayer(int gamePay, LDGAME_NUM playerNum, LDGAME_MODEL model, int group, int gameId,
                     int isPrivate);
    /// Asks for a Domino match. The two unnamed arguments are not read.
    void matchPlayer(int gamePay, DMGAME_NUM playerNum, DMGAME_MODEL model, int, int gameId, int isPrivate,
                     int);

private:
    static inline HallWSController* m_instance = nullptr;
};
