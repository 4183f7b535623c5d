#include "Games/Ludo/rules/LDTurn.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr int SIXES_THAT_FORFEIT = 3;

void askThrow(Step& step)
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
    do {
        position.currId = (position.currId + 1) % static_cast<int>(position.players.size());
    } while (position.current().rank != LD_NO_RANK);
    askThrow(step);
}

void sendPiece(Step& step, LD_CHESS_INFO& piece, LDSquare to)
{
    piece.chessArea = to.area;
    piece.gridPos = to.grid;
    step.position.phase = LDPhase::Walk;
    step.position.destination = to;
    step.events.emplace_back(PieceMoved{piece.chessId, to});
}

void makeMove(Step& step, const LD_MOVE_DATA& move)
{
    LDPosition& position = step.position;
    position.dice.erase(std::ranges::find(position.dice, move.num));
    const auto piece = std::ranges::find(position.current().chesses, move.chessId, &LD_CHESS_INFO::chessId);
    sendPiece(step, *piece, {move.area, move.grid});
}

void offerMoves(Step& step)
{
    std::vector<LD_MOVE_DATA> moves = legalMoves(step.position);
    if (moves.empty()) {
        passTurn(step);
    } else if (moves.size() == 1) {
        makeMove(step, moves.front());
    } else {
        step.position.phase = LDPhase::Choice;
        step.events.emplace_back(ChoiceAsked{step.position.currId, std::move(moves)});
    }
}

void judgeThrow(Step& step)
{
    const std::vector<int>& dice = step.position.dice;
    if (dice.empty() || dice.back() != SIX)
        offerMoves(step);
    else if (std::search_n(dice.begin(), dice.end(), SIXES_THAT_FORFEIT, SIX) != dice.end())
        passTurn(step);
    else
        askThrow(step);
}

void arriveAtGoal(Step& step)
{
    LDPosition& position = step.position;
    LD_LOCAL_PLAYER_INFO& player = position.current();
    if (!hasReachedGoal(player, position.model)) {
        askThrow(step);
        return;
    }
    player.isSuccess = position.model != LDGAME_MODEL::QUICK;
    player.rank = finishedPlayers(position.players);
    step.events.emplace_back(PlayerFinished{position.currId, player.rank});
    passTurn(step);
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
        askThrow(step);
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
    if (step.position.phase == LDPhase::Choice && std::ranges::count(legalMoves(step.position), move) > 0)
        makeMove(step, move);
    return step;
}

Step endWalk(LDPosition position)
{
    Step step{std::move(position)};
    if (step.position.phase != LDPhase::Walk)
        return step;

    if (step.position.destination.isGoal()) {
        arriveAtGoal(step);
    } else if (step.position.destination.isYard()) {
        step.events.emplace_back(CaptureDone{step.position.currId});
        askThrow(step);
    } else if (LD_CHESS_INFO* victim = findVictim(step.position)) {
        step.position.current().isFighted = true;
        sendPiece(step, *victim, {victim->chessColor, victim->chessId});
    } else {
        offerMoves(step);
    }
    return step;
}

LDPosition settle(LDPosition position)
{
    position = endRoll(std::move(position)).position;
    while (position.phase == LDPhase::Walk)
        position = endWalk(std::move(position)).position;
    return position;
}

} // namespace ludo
