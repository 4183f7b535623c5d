#pragma once

#include <compare>

namespace standin {

/// What a player asks the hall for. Those who ask for the same are seated together.
struct MatchTerms {
    int gameId = 0;
    /// An `LDGAME_MODEL` or a `DMGAME_MODEL`, by the game.
    int mode = 0;
    /// 2 or 4.
    int seats = 0;
    /// The coins that each player puts in.
    int stake = 0;

    auto operator<=>(const MatchTerms&) const = default;
};

/// The house's share of the stakes.
constexpr int ROYALTY_PERCENT = 5;
/// How four-player Ludo shares the rest among its first places. Elsewhere the winner takes all.
constexpr int LUDO_RANK_PERCENTS[] = {70, 30};

/// Whether there are tables with these terms.
bool areOnOffer(const MatchTerms& terms);

/// The coins for finishing in `place`, counted from 0; nothing for a place that is not paid.
int prizeFor(const MatchTerms& terms, int place);

} // namespace standin
