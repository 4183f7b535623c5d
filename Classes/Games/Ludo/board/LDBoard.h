#pragma once

#include "Games/Ludo/board/LDChess.h"

/// The board and the pieces on it. Its origin is the board's centre.
class LDBoard : public Node {
public:
    /// Whose a piece is: anyone's at this device, the own player's, or a remote player's.
    enum class Owner { Shared, Own, Remote };

    /// The board is turned so that the yard of `nearColour` is at the lower left.
    explicit LDBoard(int nearColour);

    /// `seat` is where the owner sits on the screen. A faulty or repeated piece is left out.
    void addPieces(int seat, const std::vector<LD_CHESS_INFO>& pieces, Owner owner);

    // These two pass over remote players' pieces.
    void addMoveInfo(const LD_MOVE_DATA& option);
    void setChessStatus(bool selectable);

    /// An unknown piece is passed over.
    void movePiece(int chessId, int area, int grid, int type, float time, int linkId);
    /// Fans out the pieces that share a square; `newcomer`, if it is there, comes last.
    void spread(LDSquare square, int newcomer);

private:
    struct Piece {
        LDChess* widget;
        Owner owner;
    };

    static void showMultipleChess(const std::vector<Piece>& pieces);

    Node* pieceLayer_;
    std::map<int, Piece> chessMap_;
};
