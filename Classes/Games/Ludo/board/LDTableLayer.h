#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/board/LDBoard.h"
#include "Games/Ludo/board/LDSeat.h"
#include "core/ZOrder.h"

class LDSelectNumAlert;
class LDTopView;

/// A Ludo game on the screen, offline or online: backdrop, top bar, board, seats and the die-choice
/// popup. It keeps no rules. A call that names an unknown player or piece changes nothing.
class LDTableLayer : public Node {
public:
    /// When the thrower is a new one, every seat's row of dice is emptied first.
    void throwStart(int idx);
    void throwEnd(int idx);
    void throwResult(int idx, int num);
    void chooseChessStart(int idx);
    void chooseChessEnd(int idx);
    /// Player `idx` has captured, which opens that player's home column.
    void onGridEventFight(int idx);

    void addChessMoveInfo(const LD_MOVE_DATA& option) { boardNode_->addMoveInfo(option); }
    void setChessStatus(bool selectable);
    void chessMove(int chessId, int area, int grid, int type, float time, int linkId);

    /// Gives the turn to player `idx` without asking for a throw, as when a game is resumed.
    void setTurn(int idx);

protected:
    /// Builds the empty table, with the yard of `nearColour` at the lower left.
    void initTable(LDGAME_MODEL model, LDTopView* topView, int nearColour);
    /// Adds a seat under the player's id; null is passed over.
    void addSeat(int idx, LDSeat* seat, bool hasCaptured);
    /// The first pieces that can be played from this device give the popup its colour.
    void initChesses(int seat, const std::vector<LD_CHESS_INFO>& chesses, LDBoard::Owner owner);

    /// Null for an unknown player.
    LDSeat* seatOf(int idx) const;
    int seatCount() const { return static_cast<int>(seatMap_.size()); }
    LDGAME_MODEL model() const { return model_; }
    /// Closes what the top bar has open, since the result lies over it.
    void closeTopBarPopUps();

    /// A piece has arrived, and the pieces have been spread.
    virtual void onWalkEnded(LDSquare /*square*/) {}
    /// A subclass runs the base's step first.
    void onEnter() override;

private:
    void checkChessAreaGrid(const Value& walk);
    void onChooseChess(const Value& piece);
    void onRecvRule();

    LDGAME_MODEL model_ = LDGAME_MODEL::CLASSIC;
    LDTopView* topView_ = nullptr;
    LDBoard* boardNode_ = nullptr;
    std::map<int, LDSeat*> seatMap_;
    std::optional<int> throwingIdx_;
    LDSelectNumAlert* selectNumAlert_ = nullptr;
};
