/*
 * Decides which terms can be played and what each place earns, from the terms and fixed tables
 * alone.
 */
#include "table/MatchTerms.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"

#include <algorithm>

namespace standin {

namespace {

// The row is used as an index without a check, so the mode's range must be tested first, as the
// order of the && in areOnOffer does.
bool isStakeOf(LDGAME_MODEL row, int stake)
{
    return std::ranges::count(LD_ROOM_BET_TABLE[static_cast<int>(row)], stake) > 0;
}

} // namespace

bool areOnOffer(const MatchTerms& terms)
{
    if (terms.seats != 2 && terms.seats != 4)
        return false;

    if (terms.gameId == LUDO_GAME_ID) {
        const LDGAME_MODEL mode{terms.mode};
        return mode >= LDGAME_MODEL::CLASSIC && mode <= LDGAME_MODEL::QUICK && isStakeOf(mode, terms.stake);
    }
    // Both Domino modes are played for Classic Ludo's stakes.
    const DMGAME_MODEL mode{terms.mode};
    return terms.gameId == DOMINO_GAME_ID &&
           (mode == DMGAME_MODEL::DREW_GAME || mode == DMGAME_MODEL::ALL_FIVE) &&
           isStakeOf(LDGAME_MODEL::CLASSIC, terms.stake);
}

int prizeFor(const MatchTerms& terms, int place)
{
    // Worked out in 64 bits so that the products cannot overflow an int. In Ludo, four stakes of
    // 1000 leave 3800, which pays 2660 and 1140.
    const std::int64_t purse = std::int64_t{terms.stake} * terms.seats * (100 - ROYALTY_PERCENT) / 100;
    if (terms.gameId == LUDO_GAME_ID && terms.seats == 4 && place < std::ssize(LUDO_RANK_PERCENTS))
        return static_cast<int>(purse * LUDO_RANK_PERCENTS[place] / 100);
    return place == 0 ? static_cast<int>(purse) : 0;
}

} // namespace standin
