#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/utils/DMPlayerInfo.h"
#include "Games/common/MatchScene.h"

/// The wait for a Domino game. It makes the players' records, and seats them, as the Domino server lists
/// them.
class DMMatchScene : public MatchScene {
public:
    /// `flag` is not read.
    static DMMatchScene* createWithInfo(int bet, DMGAME_NUM num, DMGAME_MODEL model, int flag);

    /// The picture that heads the way to a game of so many players.
    static std::string logoFor(DMGAME_NUM num);
    /// The seat of the player at place `i` of the room's list, in which the own player is at `myIndex`.
    static int changeSide(int i, int myIndex, int num);

private:
    bool initWithInfo(int bet, DMGAME_NUM num, DMGAME_MODEL model);

    MatchPlayer* createSlot() const override;
    void requestMatch() const override;
    WSController& gameConnection() const override;
    void logIn(const Ticket& ticket) const override;
    void onRecvGameMsg(int cmd, const char* data, int len) override;
    Scene* createGameScene() override;

    void onLoginResponse(const char* data, int len);
    void onQuickStartResponse(const char* data, int len);

    DMGAME_NUM num_ = DMGAME_NUM::TWO;
    DMGAME_MODEL model_ = DMGAME_MODEL::DREW_GAME;
    /// The own record comes first.
    DMPlayerList playerInfoVec_;
    /// Null until the login.
    std::shared_ptr<DMPlayerInfo> myPlayerInfo_;
};
