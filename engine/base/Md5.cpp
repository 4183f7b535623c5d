/*
 * Hashes the bytes in one OpenSSL call and writes each digest byte as two digits, high half first,
 * so 175 becomes "af".
 */
#include "base/Md5.h"

#include <openssl/evp.h>

#include <array>

namespace engine {

std::string md5Hex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);

    std::string hex;
    for (const unsigned char byte : digest)
        hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

} // namespace engine
