/*
 * Small, stateless helpers that cut, measure and format text.
 */
#include "core/utils/TextUtils.h"

#include "text/Utf8.h"

#include <iomanip>
#include <ranges>
#include <sstream>

std::vector<std::string> split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    // "a,,b" split at "," gives "a", "" and "b".
    for (const auto piece : std::views::split(text, delimiter))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

int stringLength(std::string_view text)
{
    return static_cast<int>(engine::utf8::length(text));
}

std::string_view upToFirstNul(std::string_view text)
{
    // Without a NUL, `find` returns `npos`, and `substr` then takes the whole text.
    return text.substr(0, text.find('\0'));
}

std::string winRateText(int wins, int games)
{
    // The 100.0 comes first so that the division is done in floating point; 1 / 3 in integers
    // would be 0.
    const double percent = games > 0 ? 100.0 * wins / games : 0;
    return (std::ostringstream() << std::fixed << std::setprecision(2) << percent << '%').str();
}

std::string winsText(int wins, int games)
{
    return std::to_string(wins) + " of " + std::to_string(games);
}

std::string signedAmountText(int amount)
{
    // `to_string` already writes the minus, so only zero and gains need a sign added.
    return amount < 0 ? std::to_string(amount) : "+" + std::to_string(amount);
}
