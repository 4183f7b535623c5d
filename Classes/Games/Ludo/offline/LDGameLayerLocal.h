#pragma once

#include "Games/Ludo/board/LDTableLayer.h"

/// The table of an offline game, with the die selector, the leave dialog and the result.
class LDGameLayerLocal : public LDTableLayer {
public:
    static LDGameLayerLocal* createWithPlayerInfosAndModel(const LDLocalPlayers& players, LDGAME_MODEL model);

    void gameResult(int first, int second, const std::vector<LD_PLAYER_INFO>& players);

protected:
    void onEnter() override;
    void onWalkEnded(LDSquare square) override;

private:
    bool initWithPlayerInfosAndModel(const LDLocalPlayers& players, LDGAME_MODEL model);
    void addDieSelector();
    void onClickExit();
    static void saveRecord(const std::string& title);
};
