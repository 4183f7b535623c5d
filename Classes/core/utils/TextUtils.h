#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces between the one-character delimiters, empty ones included. An empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The number of Unicode characters in UTF-8 text.
int stringLength(std::string_view text);

/// The text before its first NUL, or all of it.
std::string_view upToFirstNul(std::string_view text);

/// "33.33%" for 1 win of 3 games, and "0.00%" for no games.
std::string winRateText(int wins, int games);

/// "7 of 20".
std::string winsText(int wins, int games);

/// A gain or a loss with its one sign: "+5", "-5", and "+0" for none.
std::string signedAmountText(int amount);
