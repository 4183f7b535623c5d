/*
 * Turns the API's list of days into plain structs, then works out from the signed flags how each
 * card is to look.
 */
#include "Hall/events/SignInWeek.h"

#include <ranges>

namespace {

SIGNIN_TIMEINFO_MODELS readDay(const engine::Value& entry)
{
    SIGNIN_TIMEINFO_MODELS day{.signInType = entry["signInType"].asInt(),
                               .dayCount = entry["dayCount"].asInt(),
                               .dayTimeSpan = entry["dayTimeSpan"].asInt(),
                               .isSignIn = entry["isSignIn"].asBool()};
    for (const engine::Value& reward : entry["rewardModels"].asArray()) {
        day.rewardModels.push_back({.rewardType = reward["rewardType"].asInt(),
                                    .rewardMinCount = reward["rewardMinCount"].asInt(),
                                    .rewardMaxCount = reward["rewardMaxCount"].asInt()});
    }
    return day;
}

} // namespace

SignInWeek readSignInWeek(const engine::Value& days)
{
    SignInWeek week;
    // A longer list is cut at seven days, and a shorter one gives a shorter week.
    for (const engine::Value& entry : days.asArray() | std::views::take(SIGN_IN_DAY_COUNT))
        week.push_back(readDay(entry));
    return week;
}

// The result can be shorter than the week, so callers must go by its own length. With signing
// allowed, the flags signed, unsigned, unsigned, signed give Signed, Today, Later and nothing for
// the fourth day. Without it the second day is Later too.
std::vector<SignInLook> looksOf(const SignInWeek& week, bool canSignToday)
{
    std::vector<SignInLook> looks;
    auto day = week.begin();
    for (; day != week.end() && day->isSignIn; ++day)
        looks.push_back(SignInLook::Signed);
    for (const auto today = day; day != week.end() && !day->isSignIn; ++day)
        looks.push_back(day == today && canSignToday ? SignInLook::Today : SignInLook::Later);
    return looks;
}
