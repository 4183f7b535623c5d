#pragma once

#include "domino/DominoGame.h"
#include "table/Room.h"

namespace ClientDomino {
class GameEventResponse;
enum GameEvent : int;
} // namespace ClientDomino

namespace standin {

/// A Domino table: it paces a `DominoGame`, tells the clients each step, and plays for bots and for
/// whoever lets the countdown run out. Drawing and passing need no request.
class DominoRoom final : public Room {
public:
    /// The countdown that the clients show.
    static constexpr double TURN_SECONDS = 8;

    explicit DominoRoom(const RoomSetup& setup);

    const DominoGame& game() const { return game_; }
    /// Whether the turn of `seat` has been announced, and its play is awaited.
    bool isWaitingFor(int seat) const { return isTurnOpen_ && game_.turn() == seat; }

private:
    void greet(int seat) override;
    void start() override;
    void onRequest(int seat, const Frame& frame) override;
    void onSeatLeft(int seat) override;

    /// Makes `step` the next one, in place of any that is waiting.
    void next(double seconds, void (DominoRoom::*step)());
    void deal();
    void beginTurn();
    void draw(const DominoGame::Tiles& tiles);
    void pass();
    void openTurn();
    void playBestMove() { play(game_.bestMove()); }
    void play(const DominoGame::Move& move);
    void endTurn(double pause);
    void endRound();
    void endGame();

    ClientDomino::GameEventResponse newEvent(ClientDomino::GameEvent kind) const;
    template <class Result>
    void describeResult(Result& result, int winner) const;

    DominoGame game_;
    TimerId nextStep_;
    bool isTurnOpen_ = false;
};

} // namespace standin
