#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "Games/common/MatchScene.h"

/// The wait for a Ludo game. It gathers the players from the Ludo server until the colours are drawn.
class LDMatchScene : public MatchScene {
public:
    /// `flag` is not read.
    static LDMatchScene* createWithInfo(int stake, LDGAME_NUM players, LDGAME_MODEL model, int flag);

    /// The players by id, as the table will get them.
    const std::map<int, LD_PLAYER_INFO>& players() const { return players_; }

private:
    bool initWithInfo(int stake, LDGAME_NUM players, LDGAME_MODEL model);

    MatchPlayer* createSlot() const override;
    void requestMatch() const override;
    WSController& gameConnection() const override;
    void logIn(const Ticket& ticket) const override;
    void onRecvGameMsg(int cmd, const char* data, int len) override;
    Scene* createGameScene() override;

    void onGameLoginResponse(const char* data, int len);
    void onGameQuickStartResponse(const char* data, int len);
    void onGameColorSelectResponse(const char* data, int len);
    /// Seats everyone by colour, counted on from the own player's.
    void setPlayerSitNum();

    LDGAME_NUM num_ = LDGAME_NUM::TWO;
    LDGAME_MODEL model_ = LDGAME_MODEL::CLASSIC;
    std::map<int, LD_PLAYER_INFO> players_;
};
