#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace standin {

constexpr std::uint16_t API_PORT = 9443;
constexpr std::uint16_t WEB_PORT = 9080;
constexpr std::uint16_t HALL_PORT = 9003;
constexpr std::uint16_t LUDO_PORT = 9004;
constexpr std::uint16_t DOMINO_PORT = 9005;

/// What the servers share with the client's configuration.
struct Secrets {
    std::string wsSalt;
    std::string httpSalt;
    std::string bindSecret;
};

/// Reads the secrets from the client's property list. Throws when one is missing.
Secrets readSecrets(const std::filesystem::path& config);

struct Options {
    /// Holds the accounts, the certificate and its key; made if missing.
    std::filesystem::path dataFolder;
    Secrets secrets;
    /// Any address of 127.0.0.0/8.
    std::string address = "127.0.0.1";
    /// Decides nicknames, bots, seats, dice and deals; never a token or a code.
    std::uint32_t seed = 1;
    /// The calendar, for daily rewards and time stamps.
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    /// Where the servers say what they do and refuse; null for silence.
    std::ostream* terminal = nullptr;
};

} // namespace standin
