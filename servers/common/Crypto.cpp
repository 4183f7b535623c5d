/*
 * Wraps OpenSSL for signatures, random secrets and stored passwords. Random values and digests
 * leave as text, mostly through hex(), and failures of the hashing and random calls become
 * exceptions in check(), so no caller goes on with an unfilled buffer. A stored password carries
 * its own salt, which matchesPassword() reads back to repeat the hash.
 */
#include "common/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>

namespace standin {

namespace {

constexpr std::string_view LOWER_HEX = "0123456789abcdef";
constexpr std::string_view UPPER_HEX = "0123456789ABCDEF";
constexpr int PASSWORD_ROUNDS = 20'000;
constexpr char SALT_END = ':';

std::string hex(std::span<const unsigned char> bytes, std::string_view digits = LOWER_HEX)
{
    // Each byte gives two digits, the high half first, so 47 becomes "2f".
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

void check(int result)
{
    // These OpenSSL calls return 1 on success; failure may be 0 or negative, so a test for zero
    // would not do.
    if (result != 1)
        throw std::runtime_error("OpenSSL cannot hash or draw random numbers");
}

std::string md5(std::string_view text, std::string_view digits)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
    check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return hex(digest, digits);
}

template <class Plain>
Plain unguessable()
{
    // The bytes are written straight over the object, so Plain must be a type for which any bytes
    // are a valid value.
    Plain value;
    check(RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value));
    return value;
}

std::string saltedHash(std::string_view password, std::string_view salt)
{
    std::array<unsigned char, 32> hash;
    // The salt goes in as its hexadecimal text, not as the bytes it spells. Changing that, or the
    // rounds, would make every stored password fail to match.
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()),
                            static_cast<int>(salt.size()), PASSWORD_ROUNDS, EVP_sha256(), hash.size(),
                            hash.data()));
    return std::string(salt) + SALT_END + hex(hash);
}

} // namespace

std::string hallSignature(int playerId, const std::string& token, const std::string& time,
                          const std::string& salt)
{
    return md5(std::to_string(playerId) + '|' + token + '|' + time + '|' + salt, LOWER_HEX);
}

std::string apiSignature(const std::string& token, const std::string& time, const std::string& salt)
{
    return md5(token + '|' + time + '|' + salt, UPPER_HEX);
}

std::string newToken()
{
    return hex(unguessable<std::array<unsigned char, 16>>());
}

std::string newSmsCode()
{
    // The remainder is 0 to 899999, so the code runs from 100000 to 999999 and never needs leading
    // zeros.
    return std::to_string(100'000 + unguessable<std::uint64_t>() % 900'000);
}

bool isSameSecret(std::string_view a, std::string_view b)
{
    // The sizes must agree first, since CRYPTO_memcmp reads the same length from both. Only the
    // length can show in the time taken.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string protectPassword(std::string_view password)
{
    // A token serves as the salt: being hexadecimal, it cannot contain the ':' that ends it.
    return saltedHash(password, newToken());
}

bool matchesPassword(std::string_view password, std::string_view stored)
{
    // Hashes the offered password with the stored salt and compares the whole text. If nothing is
    // stored, the result is still a ':' and a hash, so no password matches an empty entry.
    return isSameSecret(saltedHash(password, stored.substr(0, stored.find(SALT_END))), stored);
}

} // namespace standin
