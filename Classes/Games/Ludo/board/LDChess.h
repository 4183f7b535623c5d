#pragma once

#include "Games/Ludo/rules/LDRecords.h"
#include "Games/Ludo/rules/LDSquare.h"
#include "core/Engine.h"

/// One piece on the board. It decides nothing: it keeps the moves that it is offered, walks where it
/// is told, and posts LD_CHOOSE_CHESS (itself), LD_USED_NUM (the die) and LD_CHESS_MOVE_END (with
/// the keys of LDMoveEndKeys.h).
class LDChess : public Button {
public:
    /// The owner sits at `viewerSeat` on the screen. Null for a colour or square that does not exist.
    static LDChess* createWithInfo(int viewerSeat, const LD_CHESS_INFO& info);
    static std::string pictureOf(int colour);

    int getChessId() const { return chessId_; }
    /// The square on which it stands, or for which it is heading.
    LDSquare square() const { return square_; }
    int getCurrArea() const { return square_.area; }
    int getCurrGrid() const { return square_.grid; }
    bool isMoving() const { return isMoving_; }

    /// Keeps the first option for each die value.
    void addMoveInfo(const LD_MOVE_DATA& option) { moveOptions_.emplace(option.num, option); }
    std::map<int, LD_MOVE_DATA> getCanMoveList() const { return moveOptions_; }
    /// With true, a piece that has options can be tapped and shows it; false drops the options.
    void setChessStatus(bool selectable);

    /// Walks to a square, or glides back to the yard. A square to which no walk leads is ignored.
    void chessMove(int area, int grid, int type, float time, int linkId);
    /// Back to its resting size and, outside the yard, to the middle of its square.
    void resetChess();

private:
    bool initWithInfo(int viewerSeat, const LD_CHESS_INFO& info);
    void onClickChess();
    void resetHalo();
    void setOutFor(LDSquare target);
    void walk(const std::vector<LDSquare>& steps, LDSquare target);
    void startMove();
    void backHome(LDSquare slot);
    void postMoveEnd() const;
    Vec2 pointOf(LDSquare square) const;
    float baseScale() const;

    int chessId_ = 0;
    Sprite* haloMark_ = nullptr;
    std::map<int, LD_MOVE_DATA> moveOptions_;
    LDSquare square_;
    LDSquare previous_;
    int areaOffset_ = 0;
    /// What is still to be walked after the steps that are running.
    std::vector<Vec2> movePath_;
    bool isMoving_ = false;
};
