/*
 * Passes the calls of a game's owner on to the seats and the board, and answers notifications
 * about pieces and the rules. A subclass calls `initTable` first, since `addSeat` and
 * `initChesses` use the model and the board it sets. In a turn, `throwStart` marks the player,
 * `throwResult` shows the die, and the choice calls make the pieces selectable or not. `chessMove`
 * then sends a piece off, and the notification of its arrival leads to `onWalkEnded`.
 */
#include "Games/Ludo/board/LDTableLayer.h"

#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/board/LDMoveEndKeys.h"
#include "Games/Ludo/board/LDSelectNumAlert.h"
#include "Games/Ludo/board/LDTopView.h"
#include "core/NotificationNames.h"
#include "core/panels/GameRulePanel.h"
#include "core/widgets/BGRander.h"

void LDTableLayer::initTable(LDGAME_MODEL model, LDTopView* topView, int nearColour)
{
    model_ = model;
    setSize(visibleSize());
    addChild(BGRander::createWithFilename("Games/Ludo/game/bg.png"));
    topView_ = addChild(topView, TABLE_Z_TOP_BAR);
    boardNode_ = &add<LDBoard>(nearColour);
    boardNode_->setPosition(visibleCentre());
}

void LDTableLayer::addSeat(int idx, LDSeat* seat, bool hasCaptured)
{
    if (!addChild(seat, TABLE_Z_SEATS))
        return;
    seatMap_[idx] = seat;
    // The mark needs the seat's parent, so this comes after `addChild`. The classic model has no
    // such mark.
    if (model_ != LDGAME_MODEL::CLASSIC)
        seat->setCanEntry(hasCaptured);
}

void LDTableLayer::initChesses(int seat, const std::vector<LD_CHESS_INFO>& chesses, LDBoard::Owner owner)
{
    // One popup serves the whole table. It is made for the first group that is neither empty nor
    // remote, and later groups leave its colour and its target as they are. It stays null if there
    // is no such group.
    if (!selectNumAlert_ && !chesses.empty() && owner != LDBoard::Owner::Remote) {
        const int colour = ludo::wrapArea(chesses.front().chessColor);
        selectNumAlert_ = addChild(LDSelectNumAlert::createWithColor(colour, owner == LDBoard::Owner::Shared),
                                   TABLE_Z_POPUP);
    }
    boardNode_->addPieces(seat, chesses, owner);
}

LDSeat* LDTableLayer::seatOf(int idx) const
{
    const auto found = seatMap_.find(idx);
    return found == seatMap_.end() ? nullptr : found->second;
}

void LDTableLayer::onEnter()
{
    observe(notifications::LD_CHESS_MOVE_END, [this](Value& walk) { checkChessAreaGrid(walk); });
    observe(notifications::LD_CHOOSE_CHESS, [this](Value& piece) { onChooseChess(piece); });
    observe(notifications::GAME_RULE, [this](Value&) { onRecvRule(); });
}

void LDTableLayer::onRecvRule()
{
    addChild(GameRulePanel::createPanel(LUDO_GAME_ID, static_cast<int>(model_)), TABLE_Z_SHEETS);
}

void LDTableLayer::closeTopBarPopUps()
{
    if (topView_)
        topView_->closePopUps();
}

void LDTableLayer::setTurn(int idx)
{
    // False on the first call and when the same player throws again, so a row grows over several
    // throws. For the calls 0, 0, 1 only the third empties the rows.
    const bool hasPassed = throwingIdx_ && *throwingIdx_ != idx;
    throwingIdx_ = idx;
    for (const auto& [seatIdx, seat] : seatMap_) {
        if (hasPassed)
            seat->resetThrowNum();
        seat->showTurn(seatIdx == idx);
    }
}

void LDTableLayer::throwStart(int idx)
{
    setTurn(idx);
    if (LDSeat* seat = seatOf(idx))
        seat->playerThrowBegin();
}

void LDTableLayer::throwEnd(int idx)
{
    if (LDSeat* seat = seatOf(idx))
        seat->playerThrowEnd();
}

void LDTableLayer::throwResult(int idx, int num)
{
    if (LDSeat* seat = seatOf(idx))
        seat->playerThrowResult(num);
}

void LDTableLayer::chooseChessStart(int idx)
{
    if (LDSeat* seat = seatOf(idx)) {
        seat->playerSelectBegin();
        setChessStatus(true);
    }
}

void LDTableLayer::chooseChessEnd(int idx)
{
    if (LDSeat* seat = seatOf(idx)) {
        seat->playerSelectEnd();
        setChessStatus(false);
    }
}

void LDTableLayer::onGridEventFight(int idx)
{
    if (LDSeat* seat = seatOf(idx))
        seat->setCanEntry(true);
}

void LDTableLayer::setChessStatus(bool selectable)
{
    boardNode_->setChessStatus(selectable);
    // The options on show belong to the choice that has just ended.
    if (!selectable && selectNumAlert_)
        selectNumAlert_->setVisible(false);
}

void LDTableLayer::chessMove(int chessId, int area, int grid, int type, float time, int linkId)
{
    // The choice is closed before the piece sets off, so the popup cannot offer a second move
    // meanwhile.
    setChessStatus(false);
    boardNode_->movePiece(chessId, area, grid, type, time, linkId);
}

void LDTableLayer::checkChessAreaGrid(const Value& walk)
{
    namespace key = ld_move_end;
    const int chessId = walk[key::CHESS_ID].asInt();
    const LDSquare reached{walk[key::AREA].asInt(), walk[key::GRID].asInt()};
    // Both squares are arranged anew, since the pieces left behind on the old one need it as much
    // as those on the new one. This comes before `onWalkEnded`, in which a subclass may let the
    // game go on.
    boardNode_->spread(reached, chessId);
    boardNode_->spread({walk[key::PRE_AREA].asInt(), walk[key::PRE_GRID].asInt()}, chessId);
    onWalkEnded(reached);
}

void LDTableLayer::onChooseChess(const Value& piece)
{
    const auto* chess = dynamic_cast<LDChess*>(piece.asNode());
    // The piece's position is in the board's coordinates, but the popup is a child of this layer,
    // hence the way through world coordinates.
    if (chess && selectNumAlert_)
        selectNumAlert_->setAlertPosAndData(chess->getCanMoveList(),
                                            toLocal(boardNode_->toWorld(chess->position())));
}
