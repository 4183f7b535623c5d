/*
 * Works out the daily sign-in and the chest from a few times and counters kept in the account,
 * with no timer or stored calendar. The calls that pay out first test the account as it stands,
 * then edit it, adding the coins and changing the state that would allow a second payment. The
 * list of cards and the payment both use cardsSigned(), so the card shown as next is the one that
 * pays.
 */
#include "api/RewardApi.h"

#include "common/Refusal.h"

#include <ctime>

namespace standin {

namespace {

// Follows the length of the coin table, so a card added there lengthens the week everywhere.
constexpr int WEEK_DAYS = std::size(SIGN_IN_COINS);
constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;
constexpr int DAILY_SIGN_IN = 1;
constexpr int COIN_REWARD = 1;

std::int64_t localDay(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    // Adding the zone's offset before dividing makes days change at local midnight. At two hours
    // east, 23:00 UTC on day 0 is 82800 + 7200 = 90000 seconds, which is day 1.
    return (time + local.tm_gmtoff) / DAY_SECONDS;
}

bool hasSignedToday(const Account& account, std::int64_t now)
{
    return localDay(account.lastSignIn) == localDay(now);
}

/// The signed cards of the week that is shown today.
int cardsSigned(const Account& account, std::int64_t now)
{
    // The clamp keeps a stored count outside 0 to 7 from leading past the coin table.
    const int signedDays = std::clamp(account.daysSigned, 0, WEEK_DAYS);
    // After the seventh card the count is 7: for the rest of that day all seven show as signed,
    // and on the next day 7 % 7 = 0 opens a new week.
    return hasSignedToday(account, now) ? signedDays : signedDays % WEEK_DAYS;
}

Json cardOf(int day, bool isSigned, std::int64_t date)
{
    const int coins = SIGN_IN_COINS[day];
    const Json reward =
        Json::object({{"rewardType", COIN_REWARD}, {"rewardMinCount", coins}, {"rewardMaxCount", coins}});
    return Json::object({{"signInType", DAILY_SIGN_IN},
                         {"dayCount", day + 1},
                         {"dayTimeSpan", date},
                         {"isSignIn", isSigned},
                         {"rewardModels", Json::array({reward})}});
}

} // namespace

Answer maySignIn(Backend& backend, int playerId, const Form&)
{
    return {!hasSignedToday(backend.accounts.get(playerId), backend.now())};
}

Answer listSignInWeek(Backend& backend, int playerId, const Form&)
{
    const Account& account = backend.accounts.get(playerId);
    const std::int64_t now = backend.now();
    const int signedCards = cardsSigned(account, now);
    // The index of the card dated today. With three cards signed, it is 2 if the third was signed
    // today, and otherwise 3, the next one to sign. The other dates count from it in whole days,
    // whatever days were really missed.
    const int today = signedCards - hasSignedToday(account, now);

    std::vector<Json> cards;
    cards.reserve(WEEK_DAYS);
    for (int day = 0; day < WEEK_DAYS; ++day)
        cards.push_back(cardOf(day, day < signedCards, now + (day - today) * DAY_SECONDS));
    return {Json::array(cards)};
}

Answer signIn(Backend& backend, int playerId, const Form& form)
{
    const std::int64_t now = backend.now();
    // The client's clock may be off by up to a day; its time is only checked, and the server's own
    // is stored.
    form.number("signInTimeSpan", now - DAY_SECONDS, now + DAY_SECONDS);
    require(!hasSignedToday(backend.accounts.get(playerId), now), "Today is signed already");

    Account& account = backend.accounts.edit(playerId);
    // Today is known to be unsigned, so this is 0 to 6 and fits the table. It must be read before
    // daysSigned and lastSignIn change.
    const int day = cardsSigned(account, now);
    account.coins += SIGN_IN_COINS[day];
    account.daysSigned = day + 1;
    account.lastSignIn = now;
    return {};
}

Answer lastChestTime(Backend& backend, int playerId, const Form&)
{
    return {Json::object({{"lastReceivedTimeSpan", backend.accounts.get(playerId).lastChest}})};
}

Answer openChest(Backend& backend, int playerId, const Form&)
{
    // With the last opening at 1000, the chest opens again from 1480 on.
    require(backend.accounts.get(playerId).lastChest <= backend.now() - CHEST_SECONDS,
            "The chest is not ready yet");

    Account& account = backend.accounts.edit(playerId);
    account.coins += CHEST_COINS;
    account.lastChest = backend.now();
    // A flag and not a count: openings left unraised do not add up.
    account.mayRaiseChest = true;
    return {};
}

Answer raiseChest(Backend& backend, int playerId, const Form&)
{
    require(backend.accounts.get(playerId).mayRaiseChest, "There is no opening to raise");

    Account& account = backend.accounts.edit(playerId);
    account.coins += CHEST_COINS;
    account.mayRaiseChest = false;
    return {};
}

} // namespace standin
