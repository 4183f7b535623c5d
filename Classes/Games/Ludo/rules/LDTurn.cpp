/*
 * Runs the game as a state machine: throwDie, endRoll, chooseMove and endWalk each act only in
 * their own phase and return the next position with the events on the way. A roll leads to another
 * throw, a choice, a walk or the next player, and a walk ends in endWalk, which may start another.
 * The helpers edit the Step in place, and each chain of them ends by setting a phase.
 */
#include "Games/Ludo/rules/LDTurn.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr int SIXES_THAT_FORFEIT = 3;

void playerThrowStart(Step& step)
{
    step.position.phase = LDPhase::Throw;
    step.events.emplace_back(ThrowAsked{step.position.currId});
}

bool isOver(const LDPosition& position)
{
    return std::ssize(position.players) - finishedPlayers(position.players) <= 1;
}

void passTurn(Step& step)
{
    LDPosition& position = step.position;
    position.dice.clear();
    if (isOver(position)) {
        position.phase = LDPhase::Over;
        step.events.emplace_back(GameOver{});
        return;
    }
    // The modulo needs player keys that run from 0 without a gap. The loop ends because isOver has
    // just made sure that at least two players are unfinished. With four players, 3 is followed by
    // 0, or by 1 if 0 has finished.
    do {
        position.currId = (position.currId + 1) % static_cast<int>(position.players.size());
    } while (position.current().rank != LD_NO_RANK);
    playerThrowStart(step);
}

void sendPiece(Step& step, LD_CHESS_INFO& piece, LDSquare to)
{
    // The piece stands on its new square at once; the phase and the destination keep play waiting
    // until endWalk judges the landing.
    piece.chessArea = to.area;
    piece.gridPos = to.grid;
    step.position.phase = LDPhase::Walk;
    step.position.destination = to;
    step.events.emplace_back(PieceMoved{piece.chessId, to});
}

void makeMove(Step& step, const LD_MOVE_DATA& move)
{
    LDPosition& position = step.position;
    // Just one die of that value goes, so 6, 6, 4 becomes 6, 4. The move must come from legalMoves
    // for this position, because both searches have to succeed.
    position.dice.erase(std::ranges::find(position.dice, move.num));
    const auto piece = std::ranges::find(position.current().chesses, move.chessId, &LD_CHESS_INFO::chessId);
    sendPiece(step, *piece, {move.area, move.grid});
}

void chessSelectStart(Step& step, std::vector<LD_MOVE_DATA> moves)
{
    step.position.phase = LDPhase::Choice;
    step.events.emplace_back(ChoiceAsked{step.position.currId, std::move(moves)});
}

/// An only move is made without asking.
void checkMoveList(Step& step, std::vector<LD_MOVE_DATA> moves)
{
    if (moves.size() == 1)
        makeMove(step, moves.front());
    else
        chessSelectStart(step, std::move(moves));
}

/// Plays on with the dice that are left; if none of them can be used, the turn passes.
void checkChessCanMove(Step& step)
{
    if (std::vector<LD_MOVE_DATA> moves = legalMoves(step.position); moves.empty())
        passTurn(step);
    else
        checkMoveList(step, std::move(moves));
}

void judgeThrow(Step& step)
{
    // A last 6 earns another throw before any move, so dice add up: 6, 6, 4 are played together,
    // while 6, 6, 6 loses them all.
    const std::vector<int>& dice = step.position.dice;
    if (dice.empty() || dice.back() != SIX)
        checkChessCanMove(step);
    else if (std::search_n(dice.begin(), dice.end(), SIXES_THAT_FORFEIT, SIX) != dice.end())
        passTurn(step);
    else
        playerThrowStart(step);
}

void playerComplete(Step& step)
{
    LDPosition& position = step.position;
    LD_LOCAL_PLAYER_INFO& player = position.current();
    player.isSuccess = position.model != LDGAME_MODEL::QUICK;
    // The count is taken while this player still has no rank, so the first to finish gets 0. The
    // rank must be set before passTurn, which skips players by it.
    player.rank = finishedPlayers(position.players);
    step.events.emplace_back(PlayerFinished{position.currId, player.rank});
    passTurn(step);
}

/// A piece at the goal finishes its player's game, or else earns a throw.
void checkPlayerSuccess(Step& step)
{
    // Unused dice stay in the position, and the bonus throw joins them.
    if (hasReachedGoal(step.position.current(), step.position.model))
        playerComplete(step);
    else
        playerThrowStart(step);
}

/// The first opposing piece on the square at which the walk ended, unless that square is safe.
LD_CHESS_INFO* findVictim(LDPosition& position)
{
    if (position.destination.isSafe())
        return nullptr;
    for (auto& [idx, player] : position.players) {
        const auto piece = std::ranges::find(player.chesses, position.destination, squareOf);
        if (idx != position.currId && piece != player.chesses.end())
            return &*piece;
    }
    return nullptr;
}

} // namespace

Step start(LDPosition position, bool withThrow)
{
    Step step{std::move(position)};
    if (isOver(step.position) || step.position.current().rank != LD_NO_RANK)
        passTurn(step);
    else if (withThrow)
        playerThrowStart(step);
    else
        judgeThrow(step);
    return step;
}

Step throwDie(LDPosition position, int die)
{
    Step step{std::move(position)};
    if (step.position.phase == LDPhase::Throw) {
        step.position.dice.push_back(die);
        step.position.phase = LDPhase::Roll;
        step.events.emplace_back(DieThrown{step.position.currId, die});
    }
    return step;
}

Step endRoll(LDPosition position)
{
    Step step{std::move(position)};
    if (step.position.phase == LDPhase::Roll)
        judgeThrow(step);
    return step;
}

Step chooseMove(LDPosition position, const LD_MOVE_DATA& move)
{
    Step step{std::move(position)};
    // The moves are worked out anew and compared whole, so a choice that no longer fits changes
    // nothing.
    if (step.position.phase == LDPhase::Choice && std::ranges::count(legalMoves(step.position), move) > 0)
        makeMove(step, move);
    return step;
}

Step endWalk(LDPosition position)
{
    Step step{std::move(position)};
    if (step.position.phase != LDPhase::Walk)
        return step;

    // Only a captured piece walks to a yard, so that case completes the capture and grants the
    // bonus throw.
    if (step.position.destination.isGoal()) {
        checkPlayerSuccess(step);
    } else if (step.position.destination.isYard()) {
        step.events.emplace_back(CaptureDone{step.position.currId});
        playerThrowStart(step);
    } else if (LD_CHESS_INFO* victim = findVictim(step.position)) {
        step.position.current().isFighted = true;
        // The captured piece goes back by a walk of its own, to the grid that equals its id; the
        // next endWalk then takes the yard case.
        sendPiece(step, *victim, {victim->chessColor, victim->chessId});
    } else {
        checkChessCanMove(step);
    }
    return step;
}

LDPosition settle(LDPosition position)
{
    // The events on the way are dropped. The loop ends because each move uses up a die and a
    // captured piece's walk leads to a throw.
    position = endRoll(std::move(position)).position;
    while (position.phase == LDPhase::Walk)
        position = endWalk(std::move(position)).position;
    return position;
}

} // namespace ludo
