/*
 * Shows the board picture and keeps the pieces on it by id. The picture sits on a turntable node
 * of its own, so turning it leaves the piece layer upright. movePiece only sets a piece walking
 * and lifts it above the others; laying out the square it reaches is left to spread, which the
 * caller runs once the piece is still.
 */
#include "Games/Ludo/board/LDBoard.h"

#include "Games/Ludo/board/LDBoardGeometry.h"

namespace {

/// From the centre of the squares to the centre of their picture.
constexpr Vec2 PICTURE_OFFSET{0, -4};
constexpr float QUARTER_TURN = 90;
constexpr int SPREAD_WIDTH = 14;
// Above the resting pieces, whose highest level is 100 plus their place on the square.
constexpr int WALKING_Z = 200;

/// A resting piece's tag, and its lowest place in the drawing order.
int levelOf(LDBoard::Owner owner)
{
    constexpr int OWN_LEVEL = 100;
    return owner == LDBoard::Owner::Own ? OWN_LEVEL : 1;
}

/// Holds the pieces. Pictures of a kind among them draw as one wherever nothing between them overlaps,
/// so that the pieces and their halos do not take a batch each.
class PieceLayer : public Node {
protected:
    void drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren) override
    {
        list.pushRows();
        Node::drawWithChildren(list, state, forChildren);
        list.pop();
    }
};

} // namespace

LDBoard::LDBoard(int nearColour)
{
    // Colour 1 lies at the upper left of the unturned picture and needs -90 degrees to come to the
    // lower left. The turn is on the parent, so the picture's offset turns with it and the centre
    // of the squares stays the pivot.
    Node& turntable = add<Node>().setRotation(-QUARTER_TURN * static_cast<float>(ludo::wrapArea(nearColour)));
    turntable.add<Sprite>("Games/Ludo/game/checker_board.png")
        .setName("checker_board")
        .setPosition(PICTURE_OFFSET);
    pieceLayer_ = &add<PieceLayer>();
}

void LDBoard::addPieces(int seat, const std::vector<LD_CHESS_INFO>& pieces, Owner owner)
{
    for (const LD_CHESS_INFO& info : pieces) {
        LDChess* widget = LDChess::createWithInfo(seat, info);
        // emplace refuses an id that is already there, so the first piece with an id stays.
        if (!widget || !chessMap_.emplace(info.chessId, Piece{widget, owner}).second)
            continue;
        widget->setName("chess_" + std::to_string(info.chessId)).setTag(levelOf(owner));
        pieceLayer_->addChild(widget, levelOf(owner));
        // Yard pieces are not fanned out: resetChess leaves their position alone, so shifts would
        // add up.
        if (!widget->square().isYard())
            spread(widget->square(), info.chessId);
    }
}

void LDBoard::addMoveInfo(const LD_MOVE_DATA& option)
{
    if (const auto found = chessMap_.find(option.chessId);
        found != chessMap_.end() && found->second.owner != Owner::Remote)
        found->second.widget->addMoveInfo(option);
}

void LDBoard::setChessStatus(bool selectable)
{
    for (const auto& [id, piece] : chessMap_) {
        if (piece.owner != Owner::Remote)
            piece.widget->setChessStatus(selectable);
    }
}

void LDBoard::movePiece(int chessId, int area, int grid, int type, float time, int linkId)
{
    if (const auto found = chessMap_.find(chessId); found != chessMap_.end()) {
        found->second.widget->setZOrder(WALKING_Z);
        found->second.widget->chessMove(area, grid, type, time, linkId);
    }
}

void LDBoard::spread(LDSquare square, int newcomer)
{
    std::vector<Piece> sharing;
    std::optional<Piece> last;
    for (const auto& [id, piece] : chessMap_) {
        // A walking piece already reports its target as its square; counted here, it would be
        // snapped there in the middle of its walk.
        if (piece.widget->square() != square || piece.widget->isMoving())
            continue;
        // Own pieces gather at the back and others at the front, so own ones come further right.
        // The newcomer is held back to go last.
        if (id == newcomer)
            last = piece;
        else
            sharing.insert(piece.owner == Owner::Own ? sharing.end() : sharing.begin(), piece);
    }
    if (last)
        sharing.push_back(*last);
    showMultipleChess(sharing);
}

void LDBoard::showMultipleChess(const std::vector<Piece>& pieces)
{
    const int gaps = static_cast<int>(pieces.size()) - 1;
    for (int place = 0; const auto& [widget, owner] : pieces) {
        // The shifts run from -7 to 7: three pieces get -7, 0 and 7, and four get -7, -3, 2 and 7
        // by integer division. A lone piece stays in the middle, which also avoids dividing by
        // zero.
        const int shift = gaps > 0 ? SPREAD_WIDTH * place / gaps - SPREAD_WIDTH / 2 : 0;
        // The reset comes first, so that the shift counts from the middle of the square and not
        // from the last shift.
        widget->resetChess();
        widget->setX(widget->position().x + static_cast<float>(shift)).setZOrder(levelOf(owner) + place);
        ++place;
    }
}
