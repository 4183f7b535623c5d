/*
 * Limits the sign-in check to once a day by keeping the last day in the key-value store as year,
 * month and day.
 */
#include "Hall/lobby/SignInDay.h"

#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* LAST_CHECK_KEY = "key_sign";
constexpr const char* SEPARATOR = "_";

// The whole text must be the number: for 7, both "7" and "07" match, but "7x" and an empty text do
// not.
bool readsAs(const std::string& text, int number)
{
    const char* end = text.data() + text.size();
    int read = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    return error == std::errc{} && stop == end && read == number;
}

} // namespace

bool claimTodaysSignInCheck()
{
    const auto today = getLocationYMD();
    // All three parts must match in order; a stored value that cannot be read counts as another
    // day.
    if (std::ranges::equal(split(engine::store().getString(LAST_CHECK_KEY), SEPARATOR), today, readsAs))
        return false;

    const auto [year, month, day] = today;
    engine::store().setString(LAST_CHECK_KEY, std::to_string(year) + SEPARATOR + std::to_string(month) +
                                                  SEPARATOR + std::to_string(day));
    return true;
}
