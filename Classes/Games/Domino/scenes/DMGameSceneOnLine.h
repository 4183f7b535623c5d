#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/utils/DMPlayerInfo.h"
#include "Games/Domino/utils/DMRoundInfo.h"
#include "Games/common/OnlineGameScene.h"

namespace ClientDomino {
class DominoGameResult;
class DominoRoundInfo;
class GameEventResponse;
} // namespace ClientDomino

class DMGameLayer;
class DMRoundLayer;

/// A running Domino game. The server decides everything; the scene receives its messages and shows them
/// on the table. It lets the players go when it leaves the stage.
class DMGameSceneOnLine : public OnlineGameScene {
public:
    /// The players have their seats already. Null if the table cannot be built.
    static DMGameSceneOnLine* createWithModelAndNum(int bet, DMGAME_MODEL model, DMGAME_NUM num,
                                                    DMPlayerList players);

    const DMGameLayer& table() const { return *gameLayer_; }

protected:
    void onExit() override;

private:
    bool initWithModelAndNum(int bet, DMGAME_MODEL model, DMGAME_NUM num, DMPlayerList players);
    bool initGameUI();

    WSController& gameConnection() const override;
    void onRecvMsg(int cmd, const char* data, int len) override;
    void onGameEventResponse(const char* data, int len);
    void onQuitRoomResponse(const char* data, int len);
    void onGetAgoraTokenResponse(const char* data, int len);
    void onGetChatResponse(const char* data, int len);

    void onPlayerStatus(const ClientDomino::GameEventResponse& event);
    void onPlay(const ClientDomino::GameEventResponse& event);
    void onDraw(const ClientDomino::GameEventResponse& event);
    void onDeal(const ClientDomino::GameEventResponse& event);
    void startTurn(int playerId);
    void setStockNum(int count);
    void resetGameData();

    void showRoundResult(const ClientDomino::DominoRoundInfo& result);
    void closeRoundResult();
    void showGameResult(const ClientDomino::DominoGameResult& result);

    int bet_ = 0;
    DMGAME_MODEL model_ = DMGAME_MODEL::DREW_GAME;
    DMGAME_NUM num_ = DMGAME_NUM::TWO;
    DMPlayerList playerInfoVec_;

    DMGameLayer* gameLayer_ = nullptr;
    DMRoundLayer* roundLayer_ = nullptr;
    int stockNum_ = 0;
    /// Whether the game's first turn has begun.
    bool firstPlayDone_ = false;
    /// Set by a round's result; in "Drew Game", until the next round's first turn.
    bool roundEnded_ = false;
    bool gameEnded_ = false;
};
