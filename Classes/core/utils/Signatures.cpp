/*
 * Hashes fields joined by '|' with a salt at the end. The order of the fields and the bars are
 * part of the hash: id 7, token "a" and time "9" give "7|a|9|" and then the salt.
 */
#include "core/utils/Signatures.h"

#include "base/Md5.h"
#include "core/AppConfig.h"
#include "core/utils/TextUtils.h"

#include <algorithm>
#include <cctype>

void setMd5(const std::string& text, std::string* out, bool upper)
{
    *out = engine::md5Hex(upToFirstNul(text));
    // Changes only the letters a to f; decimal digits pass through `toupper` unaltered.
    if (upper)
        std::ranges::transform(*out, out->begin(), [](char digit) { return std::toupper(digit); });
}

std::string getWSSign(int id, const std::string& token, const std::string& time)
{
    std::string sign;
    setMd5(std::to_string(id) + '|' + token + '|' + time + '|' + AppConfig::getInstance()->wsSalt, &sign,
           false);
    return sign;
}

std::string getHttpSign(const std::string& token, const std::string& time)
{
    std::string sign;
    setMd5(token + '|' + time + '|' + AppConfig::getInstance()->httpSalt, &sign, true);
    return sign;
}
