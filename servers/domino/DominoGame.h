#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/rules/DMCross.h"
#include "Games/Domino/rules/DMLine.h"

#include <optional>
#include <variant>

namespace standin {

/// The state and the rules of one game of Domino, with no clock, chance or connection.
class DominoGame {
public:
    using Tiles = std::vector<DM_CARD_INFO>;

    static constexpr int HAND_SIZE = 7;
    static constexpr int WINNING_SCORE = 100;

    /// A play as a client asks for it; see `DM_CARD_INFO`.
    struct Move {
        int tileId = 0;
        int endTileId = 0;
        int deskSort = domino::FRONT;

        bool operator==(const Move&) const = default;
    };

    struct Player {
        Tiles hand;
        int roundScore = 0;
        /// The round's score included.
        int total = 0;
    };

    DominoGame(DMGAME_MODEL mode, int seats) : mode_(mode), players_(seats) {}

    /// Begins a round. Each seat in turn takes its hand from the front of `tiles`; the rest is the boneyard.
    void deal(Tiles tiles);
    /// What the seat whose turn it is may play; nothing once the round is over.
    std::vector<Move> moves() const;
    /// Of `moves`, which must not be empty, the one that scores most, and then sheds most pips.
    Move bestMove() const;
    /// Plays one of `moves`, and ends the turn or the round. Gives the tile as it lies.
    DM_CARD_INFO play(const Move& move);
    /// Draws until the seat whose turn it is can play or the boneyard is empty. Gives the tiles drawn.
    Tiles draw();
    /// Ends a turn in which there is nothing to play or draw, and the round if it is blocked.
    void pass();

    int round() const { return round_; }
    int turn() const { return turn_; }
    const Player& player(int seat) const { return players_.at(seat); }
    /// In the order of play.
    const Tiles& laid() const { return laid_; }
    const Tiles& boneyard() const { return boneyard_; }
    /// None while the round goes on.
    std::optional<int> roundWinner() const { return roundWinner_; }
    /// Whether a round has ended with someone at `WINNING_SCORE`.
    bool isOver() const;
    /// The seats by their totals. Among equals the round's winner comes first, and then playing order.
    std::vector<int> ranking() const;

private:
    int seatCount() const { return static_cast<int>(players_.size()); }
    std::vector<domino::OpenEnd> openEnds() const;
    std::vector<Move> movesOf(int seat) const;
    /// The tile of a move, turned as it would lie.
    DM_CARD_INFO turnedFor(const Move& move) const;
    /// What laying the tile would score at once.
    int pointsFor(const DM_CARD_INFO& turned) const;
    int firstLeader() const;
    void score(int seat, int points);
    void endTurn();
    void endRound(int winner);

    DMGAME_MODEL mode_;
    std::vector<Player> players_;
    std::variant<domino::Line, domino::Cross> desk_;
    Tiles laid_;
    Tiles boneyard_;
    int round_ = 0;
    int turn_ = 0;
    std::optional<int> roundWinner_;
};

} // namespace standin
