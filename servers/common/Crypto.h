#pragma once

#include <string>
#include <string_view>

namespace standin {

/// The signature of a hall login, as the client must have made it.
std::string hallSignature(int playerId, const std::string& token, const std::string& time,
                          const std::string& salt);
/// The signature of an API call, as the client must have made it.
std::string apiSignature(const std::string& token, const std::string& time, const std::string& salt);

/// 32 hexadecimal digits that nobody can guess.
std::string newToken();
/// Six decimal digits that nobody can guess.
std::string newSmsCode();
/// Compares without telling, by the time it takes, where the two differ.
bool isSameSecret(std::string_view a, std::string_view b);

/// What is stored in place of a password: a fresh salt and a slow hash.
std::string protectPassword(std::string_view password);
bool matchesPassword(std::string_view password, std::string_view stored);

} // namespace standin
