/*
 * Keeps the state of a dominoes game by its rules alone. A caller deals a set of tiles, then for
 * each turn draws, and plays one of the listed moves or passes. play() turns the tile to fit its
 * end, scores it, lays it, and then ends the turn or the round. endRound() sets roundWinner_,
 * which empties moves() until deal() makes that seat the next leader.
 */
#include "domino/DominoGame.h"

#include "Games/Domino/rules/DMTileSet.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace standin {
namespace {

constexpr int SCORING_MULTIPLE = 5;

int pipsOf(const DM_CARD_INFO& tile)
{
    return tile.headNum + tile.tailNum;
}

int pipsOf(const DominoGame::Tiles& hand)
{
    return std::accumulate(hand.begin(), hand.end(), 0,
                           [](int sum, const DM_CARD_INFO& tile) { return sum + pipsOf(tile); });
}

bool isInColumn(int deskSort)
{
    return deskSort == domino::TOP || deskSort == domino::BOTTOM;
}

/// A double at an end counts both its halves. An end of the column counts once a tile has joined it.
int sumOfEnds(const domino::Cross& cross)
{
    // The set is indexed by tile id less one, so this relies on ids that run from 1 in the set's
    // order.
    const DominoGame::Tiles tiles = domino::tileSet();
    int sum = 0;
    for (const domino::OpenEnd& end : cross.openEnds()) {
        if (isInColumn(end.deskSort) && end.tileId == cross.spinnerId())
            continue;
        // A spinner alone in the row is both of its ends, and counts once.
        const bool countsTwice =
            tiles.at(end.tileId - 1).isDouble() && (isInColumn(end.deskSort) || cross.row().size() > 1);
        // With 6-6 alone in the row, its two ends add 6 each, which makes 12. Once 6-4 lies beside
        // it, the double adds 12 and the other end 4, which makes 16.
        sum += countsTwice ? 2 * end.pip : end.pip;
    }
    return sum;
}

/// Every seat, in playing order from `first`.
std::vector<int> seatsFrom(int first, int count)
{
    std::vector<int> seats;
    seats.reserve(count);
    // From seat 2 of 4 this gives 2, 3, 0, 1.
    for (int step = 0; step < count; ++step)
        seats.push_back((first + step) % count);
    return seats;
}

} // namespace

void DominoGame::deal(Tiles tiles)
{
    for (Player& player : players_) {
        // The set must hold at least HAND_SIZE tiles for every seat, as nothing here checks its
        // length.
        player.hand.assign(tiles.begin(), tiles.begin() + HAND_SIZE);
        player.roundScore = 0;
        tiles.erase(tiles.begin(), tiles.begin() + HAND_SIZE);
    }
    boneyard_ = std::move(tiles);
    laid_.clear();
    // Emplacing gives an empty desk even when its kind stays the same as in the last round.
    if (mode_ == DMGAME_MODEL::ALL_FIVE)
        desk_.emplace<domino::Cross>();
    else
        desk_.emplace<domino::Line>();

    // The hands must be dealt by now, since firstLeader() compares them, and the last winner must
    // be read before it is reset.
    turn_ = roundWinner_ ? *roundWinner_ : firstLeader();
    roundWinner_.reset();
    ++round_;
}

/// Whoever holds the highest double, or failing any the heaviest tile.
int DominoGame::firstLeader() const
{
    // Tuples compare from the left, so any double beats any other tile: 1-1 ranks above 6-5 in
    // spite of 2 pips against 11.
    const auto rank = [](const DM_CARD_INFO& tile) {
        return std::tuple(tile.isDouble(), pipsOf(tile), tile.headNum);
    };
    return std::ranges::max(seatsFrom(0, seatCount()), {},
                            [&](int seat) { return rank(std::ranges::max(player(seat).hand, {}, rank)); });
}

std::vector<domino::OpenEnd> DominoGame::openEnds() const
{
    return std::visit([](const auto& desk) { return desk.openEnds(); }, desk_);
}

std::vector<DominoGame::Move> DominoGame::moves() const
{
    return roundWinner_ ? std::vector<Move>() : movesOf(turn_);
}

std::vector<DominoGame::Move> DominoGame::movesOf(int seat) const
{
    const Tiles& hand = player(seat).hand;
    // In the first round of this mode, a leader who holds a double has a single move, the highest
    // one. Without a double, any tile may lead.
    if (mode_ == DMGAME_MODEL::DREW_GAME && round_ == 1 && laid_.empty()) {
        if (const auto opening = domino::highestDouble(hand))
            return {{.tileId = opening->id}};
    }

    const std::vector<domino::OpenEnd> ends = openEnds();
    std::vector<Move> moves;
    for (const DM_CARD_INFO& tile : hand) {
        // A lead names no end, so it keeps the default endTileId and deskSort.
        if (ends.empty())
            moves.push_back({.tileId = tile.id});
        // A tile gives one move for each end it fits, so it can be listed more than once.
        for (const domino::OpenEnd& end : domino::fittingEnds(tile, ends))
            moves.push_back({tile.id, end.tileId, end.deskSort});
    }
    return moves;
}

DominoGame::Move DominoGame::bestMove() const
{
    // Outside ALL_FIVE the points are 0 for every move, so the heaviest tile goes. If all three
    // values are equal, the earliest move in the list is taken.
    return std::ranges::max(moves(), {}, [this](const Move& move) {
        const DM_CARD_INFO tile = turnedFor(move);
        // A screen has more room for the column than for the row.
        return std::tuple(pointsFor(tile), pipsOf(tile), isInColumn(move.deskSort));
    });
}

DM_CARD_INFO DominoGame::turnedFor(const Move& move) const
{
    // The tile must be in the hand of the seat whose turn it is, because the result of the search
    // is dereferenced at once.
    const DM_CARD_INFO tile = *std::ranges::find(player(turn_).hand, move.tileId, &DM_CARD_INFO::id);
    const std::vector<domino::OpenEnd> ends = openEnds();
    const auto end = std::ranges::find(ends, move.deskSort, &domino::OpenEnd::deskSort);
    return end == ends.end() ? domino::asLead(tile) : domino::laidAgainst(tile, *end);
}

int DominoGame::pointsFor(const DM_CARD_INFO& turned) const
{
    if (mode_ != DMGAME_MODEL::ALL_FIVE)
        return 0;
    // The tile is laid on a copy, so that moves can be compared without changing the desk.
    auto after = std::get<domino::Cross>(desk_);
    after.lay(turned);
    const int sum = sumOfEnds(after);
    // Ends that add up to 15 score 15, and ends that add up to 14 score nothing.
    return sum % SCORING_MULTIPLE == 0 ? sum : 0;
}

DM_CARD_INFO DominoGame::play(const Move& move)
{
    const DM_CARD_INFO tile = turnedFor(move);
    // The points are worked out before the tile is laid, because pointsFor() lays it on its own
    // copy and would otherwise count it twice.
    score(turn_, pointsFor(tile));
    std::visit([&tile](auto& desk) { desk.lay(tile); }, desk_);
    laid_.push_back(tile);

    Tiles& hand = players_[turn_].hand;
    hand.erase(std::ranges::find(hand, tile.id, &DM_CARD_INFO::id));
    if (hand.empty())
        endRound(turn_);
    else
        endTurn();
    return tile;
}

DominoGame::Tiles DominoGame::draw()
{
    Tiles drawn;
    while (movesOf(turn_).empty() && !boneyard_.empty()) {
        drawn.push_back(boneyard_.front());
        players_[turn_].hand.push_back(boneyard_.front());
        boneyard_.erase(boneyard_.begin());
    }
    return drawn;
}

void DominoGame::pass()
{
    const std::vector<int> seats = seatsFrom(turn_, seatCount());
    // If no seat can move, the lightest hand wins. The seats start from the current turn and min
    // takes the first of equals, so with hands of 9, 4 and 4 pips and seat 0 to play, seat 1 wins.
    // The boneyard is not looked at, so draw() must have emptied it first.
    if (std::ranges::all_of(seats, [this](int seat) { return movesOf(seat).empty(); }))
        endRound(std::ranges::min(seats, {}, [this](int seat) { return pipsOf(player(seat).hand); }));
    else
        endTurn();
}

void DominoGame::score(int seat, int points)
{
    players_[seat].roundScore += points;
    players_[seat].total += points;
}

void DominoGame::endTurn()
{
    turn_ = (turn_ + 1) % seatCount();
}

void DominoGame::endRound(int winner)
{
    roundWinner_ = winner;
    for (int seat = 0; seat < seatCount(); ++seat) {
        // The winner gains the pips left in the other hands: 12 and 8 give 20. After a blocked
        // round its own remaining pips are not taken off.
        if (seat != winner)
            score(winner, pipsOf(player(seat).hand));
    }
}

bool DominoGame::isOver() const
{
    // The front of the ranking has the highest total and need not be the round's winner. Points
    // scored by plays can reach the goal in mid-round, but the game goes on until the round ends.
    return roundWinner_ && player(ranking().front()).total >= WINNING_SCORE;
}

std::vector<int> DominoGame::ranking() const
{
    std::vector<int> seats = seatsFrom(roundWinner_.value_or(0), seatCount());
    std::ranges::stable_sort(seats, std::greater{}, [this](int seat) { return player(seat).total; });
    return seats;
}

} // namespace standin
