/*
 * Judges Ludo positions for the server, to choose a move for the current player and to rank the
 * players. Both rest on `progressOf`, which turns a square into the distance a piece of a given
 * colour has come. The position passed in is left as it is; a move is tried out on the positions
 * that the rules return.
 */
#include "ludo/LudoBot.h"

#include "Games/Ludo/rules/LDTurn.h"

#include <algorithm>
#include <tuple>

namespace standin {

namespace {

constexpr int RING_SQUARES = LDSquare::AREAS * LDSquare::RING_GRIDS;

/// How far a piece of `colour` has come; 0 in the yard.
int progressOf(int colour, LDSquare square)
{
    if (square.isYard())
        return 0;
    // Here a lower grid number counts as further on.
    if (square.isHome())
        return RING_SQUARES - square.grid;
    // Negative for squares that lie before the colour's start, hence the added RING_SQUARES. The
    // start square gives 1, and the square just before it gives -1 here and so RING_SQUARES, the
    // end of the lap.
    const int fromStart = (square.area - colour) * LDSquare::RING_GRIDS + square.grid - LDSquare::START_GRID;
    return 1 + (fromStart + RING_SQUARES) % RING_SQUARES;
}

bool captures(const LDPosition& position, const LD_MOVE_DATA& move)
{
    // Plays the move to the end of its walk. If the rules then name a yard as the next
    // destination, a piece is being sent back.
    const LDPosition after = ludo::endWalk(ludo::chooseMove(position, move).position).position;
    return after.destination.isYard();
}

} // namespace

LD_MOVE_DATA bestLudoMove(const LDPosition& position)
{
    const auto merit = [&](const LD_MOVE_DATA& move) {
        const LDSquare target{move.area, move.grid};
        const int progress = progressOf(position.current().sitNum, target);
        const bool leavesYard = progress == 1;
        // Compared from left to right, so a later entry matters only between equals: a capture at
        // progress 5 beats a plain move to progress 40.
        return std::tuple(captures(position, move), target.isGoal(), leavesYard,
                          target.isSafe() || target.isHome(), progress);
    };
    return std::ranges::max(ludo::legalMoves(position), {}, merit);
}

std::vector<int> ludoRanking(const LDPosition& position)
{
    std::vector<int> ranking;
    for (const auto& [idx, player] : position.players)
        ranking.push_back(idx);

    std::ranges::stable_sort(ranking, {}, [&](int idx) {
        const LD_LOCAL_PLAYER_INFO& player = position.players.at(idx);
        int progress = 0;
        for (const LD_CHESS_INFO& piece : player.chesses)
            progress += progressOf(player.sitNum, ludo::squareOf(piece));
        // False sorts before true, which puts those with a rank first. The others share LD_NO_RANK
        // and are compared by progress, negated so that 90 comes before 60.
        return std::tuple(player.rank == LD_NO_RANK, player.rank, -progress);
    });
    return ranking;
}

} // namespace standin
