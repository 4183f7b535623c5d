#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "core/Engine.h"

class LDGameLayerLocal;

/// An offline game. It starts the game when it is shown, and passes the game's messages to its table.
class LDGameSceneLocal : public Scene {
public:
    /// The change from the hall to this scene, and back.
    static Transition flip() { return Transition::flipHorizontally(0.4F); }

    /// A new game for players that `LDLocalGameController::getPlayerInfos` has completed.
    static LDGameSceneLocal* createWithPlayerInfosAndModel(const LDLocalPlayers& players, LDGAME_MODEL model);
    /// The saved game `key`. Null if play cannot have led to it.
    static LDGameSceneLocal* createLocal(const std::string& key, LDGAME_MODEL model, int currId, bool isThrow,
                                         const LDLocalPlayers& players);

protected:
    void onEnter() override;

private:
    bool init(const std::string& key, LDGAME_MODEL model, int currId, bool isThrow,
              const LDLocalPlayers& players);

    void onRecvMsg(const Value& message);
    void onPlayerStatusResponse(const Value& message);
    void onOperateResponse(const Value& message);
    void onChessCanMoveListResponse(const Value& message);
    void onChessMoveResponse(const Value& message);
    void onGridEventResponse(const Value& message);
    void onGameResultResponse();

    LDGameLayerLocal* layer_ = nullptr;
    std::string recordKey_;
    int currId_ = 0;
    bool isThrow_ = true;
    LDGAME_MODEL model_ = LDGAME_MODEL::CLASSIC;
};
