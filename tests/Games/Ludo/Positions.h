/*
 * Builds Ludo positions for tests and looks up where a piece stands in one. Players are seated
 * first and their pieces moved afterwards, as the seated players hold the pieces to be moved.
 */
#pragma once

#include "Games/Ludo/rules/LDTurn.h"

#include <map>

/// A game about to start with player 0, with the given pieces (by id) out of their yards.
inline LDPosition positionOf(int players, const std::map<int, LDSquare>& pieces = {},
                             LDGAME_MODEL model = LDGAME_MODEL::CLASSIC)
{
    // Four names, so `players` must not exceed 4.
    const char* const names[] = {"Amira", "Ben", "Chloe", "Dawud"};
    LDPosition position{.model = model, .phase = LDPhase::Throw};
    for (int idx = 0; idx < players; ++idx)
        position.players[idx] = {.idx = idx, .nickname = names[idx], .sitNum = idx};
    position.players = ludo::seatPlayers(position.players);

    for (auto& [idx, player] : position.players) {
        for (LD_CHESS_INFO& piece : player.chesses) {
            // Pieces not listed stay where seating put them, and a listed id that no player has is
            // ignored.
            if (const auto placed = pieces.find(piece.chessId); placed != pieces.end()) {
                piece.chessArea = placed->second.area;
                piece.gridPos = placed->second.grid;
            }
        }
    }
    return position;
}

inline LDSquare squareOfPiece(const LDLocalPlayers& players, int chessId)
{
    for (const auto& [idx, player] : players) {
        for (const LD_CHESS_INFO& piece : player.chesses) {
            if (piece.chessId == chessId)
                return ludo::squareOf(piece);
        }
    }
    // No player has the piece.
    return {-1, -1};
}
