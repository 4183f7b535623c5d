#pragma once

#include "Games/Ludo/rules/LDRecords.h"
#include "Games/common/OnlineGameScene.h"

class LDGameLayer;

namespace ChessGame {
class PlayerShowInfo;
}

/// A running online game. The server decides everything: the scene turns each of its messages into one
/// call on the table.
class LDGameSceneOnline : public OnlineGameScene {
public:
    /// `players` are by id, with their seats on the screen, colours and pieces. Null if a layout is faulty.
    static LDGameSceneOnline* createWithPlayerInfos(int bet, const std::map<int, LD_PLAYER_INFO>& players);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool initWithPlayerInfos(int bet, const std::map<int, LD_PLAYER_INFO>& players);

    WSController& gameConnection() const override;
    void onRecvMsg(int cmd, const char* data, int len) override;
    void onQuitRoomResponse(const char* data, int len);
    void onOperateResponse(const char* data, int len);
    void onGridEventResponse(const char* data, int len);
    void onChessCanMoveListResponse(const char* data, int len);
    void onChessMoveResponse(const char* data, int len);
    void onGameResultResponse(const char* data, int len);
    void onPlayerStatusResponse(const char* data, int len);
    /// A player's finish shows only in the moves and the result.
    void onPlayerCompleteResponse(const char* /*data*/, int /*len*/) {}
    void onGetChatResponse(const char* data, int len);
    void onGetAgoraTokenResponse(const char* data, int len);
    /// A row of the result: it has no colour and no pieces.
    static LD_PLAYER_INFO setPlayerInfo(const ChessGame::PlayerShowInfo& player);

    LDGameLayer* gameLayer_ = nullptr;
    int bet_ = 0;
};
