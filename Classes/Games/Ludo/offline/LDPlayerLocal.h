#pragma once

#include "Games/Ludo/board/LDSeat.h"
#include "Games/Ludo/rules/LDRecords.h"

/// A seat of the offline game, turned to face the player at that side of the device.
class LDPlayerLocal : public LDSeat {
public:
    /// Null if the layout is faulty.
    static LDPlayerLocal* createWithInfo(const LD_LOCAL_PLAYER_INFO& info);

    void playerThrowBegin() override { offerDie(true); }
    void playerThrowEnd() override { offerDie(false); }
    void showTurn(bool isOwnTurn) override;

protected:
    void onDieLanded() override;

private:
    bool initWithInfo(const LD_LOCAL_PLAYER_INFO& info);
    void faceThePlayer();
    void offerDie(bool isOffered);
    void onClickDice();

    int idx_ = 0;
    Button* diceButton_ = nullptr;
    Node* diceNode_ = nullptr;
    Node* arrowMark_ = nullptr;
    Node* turnGlow_ = nullptr;
};
