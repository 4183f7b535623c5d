/*
 * Derives a player's level from experience and keeps the won and played counts of each game.
 */
#include "accounts/Account.h"

#include <algorithm>

namespace standin {

namespace {

// The ranges of the game's Config/level.txt.
constexpr int TOP_LEVEL = 100;

// The total experience at which a level ends, not the extra it takes: level 1 ends at 50 * 1 * 2 =
// 100 and level 2 at 50 * 2 * 3 = 300, so 250 means level 2.
constexpr int experienceToLeave(int level)
{
    return 50 * level * (level + 1);
}

} // namespace

int Account::level() const
{
    int level = 1;
    while (level < TOP_LEVEL && experience >= experienceToLeave(level))
        ++level;
    return level;
}

GameRecord Account::recordOf(int gameId) const
{
    const auto found = std::ranges::find(records, gameId, &GameRecord::gameId);
    return found != records.end() ? *found : GameRecord{gameId};
}

void Account::countGame(int gameId, bool isWon)
{
    auto record = std::ranges::find(records, gameId, &GameRecord::gameId);
    // insert() returns the new record's place, so the counting below works for a first game too.
    if (record == records.end())
        record = records.insert(record, {gameId});
    ++record->played;
    record->won += isWon;
}

} // namespace standin
