/*
 * Reads the command line, loads the secrets, builds the servers and drives them from one loop
 * until a signal sets a flag. Wrong usage travels as UsageError, and main turns it and other
 * exceptions into messages and exit codes. The signal handlers are set before the servers are
 * built, so a signal during start-up makes the loop end before its first round.
 */
#include "StandIn.h"
#include "common/Text.h"

#include <csignal>
#include <iostream>
#include <span>

namespace {

using namespace standin;

constexpr std::string_view USAGE = R"(Usage: quontaplay-servers --data FOLDER --config FILE [options]

Stands in for the game's servers, on this machine only.

  --data FOLDER   where the accounts and the certificate are kept
  --config FILE   the game's app.plist, for the salts of its signatures
  --address ADDR  the loopback address to listen on (default 127.0.0.1)
  --seed N        makes bots, dice and deals repeatable
  --pace N        how many times faster than life matches and games run (default 1)
)";

constexpr std::chrono::milliseconds TICK{10};
constexpr double FASTEST_PACE = 1000;
constexpr int EXIT_USAGE = 2;

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct CommandLine {
    // The seed is drawn for every CommandLine, and --seed overwrites it afterwards.
    Options options{.seed = std::random_device{}(), .terminal = &std::cout};
    std::filesystem::path config;
    double pace = 1;
};

// A signal handler may do very little, but it may write to this type. It only sets the flag, and
// the loop in serveUntilStopped does the rest.
volatile std::sig_atomic_t stopRequested = 0;

template <class Number>
Number numberFor(const std::string& option, std::string_view text)
{
    if (const auto number = toNumber<Number>(text))
        return *number;
    throw UsageError(option + " needs a number");
}

void applyOption(CommandLine& line, const std::string& option, std::string_view value)
{
    if (option == "--data")
        line.options.dataFolder = value;
    else if (option == "--config")
        line.config = value;
    else if (option == "--address")
        line.options.address = value;
    else if (option == "--seed")
        line.options.seed = numberFor<std::uint32_t>(option, value);
    else if (option == "--pace")
        line.pace = numberFor<double>(option, value);
    else
        throw UsageError("unknown option " + option);
}

// Takes the words two at a time, so the last value wins when an option is repeated, and a single
// word left at the end is an option without its value: `--data d --seed` applies the first pair
// and then throws over `--seed`.
CommandLine readCommandLine(std::span<char*> words)
{
    CommandLine line;
    for (; words.size() >= 2; words = words.subspan(2))
        applyOption(line, words[0], words[1]);

    if (!words.empty())
        throw UsageError(std::string(words[0]) + " has no value");
    if (line.options.dataFolder.empty() || line.config.empty())
        throw UsageError("--data and --config are required");
    const bool isPaceInRange = line.pace > 0 && line.pace <= FASTEST_PACE; // false for NaN too
    if (!isPaceInRange)
        throw UsageError("--pace must be above 0 and at most 1000");
    return line;
}

void serveUntilStopped(CommandLine line)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopRequested = 1; });
    // Whoever waited for "listening" may have stopped reading.
    std::signal(SIGPIPE, SIG_IGN);

    // Whatever is thrown here or while the servers are built reaches main before "listening" is
    // printed.
    line.options.secrets = readSecrets(line.config);
    StandIn servers(std::move(line.options));
    std::cout << "listening" << std::endl;

    // Each round advances by the time since the round before, so time spent working is counted
    // too: 10 ms at pace 5 become 0.05 seconds. The steady clock does not jump when the system's
    // time is set.
    for (auto last = std::chrono::steady_clock::now(); !stopRequested;) {
        servers.poll(TICK);
        const auto now = std::chrono::steady_clock::now();
        servers.advance(std::chrono::duration<double>(now - last).count() * line.pace);
        last = now;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == std::string_view("--help")) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    // UsageError is a std::exception as well, so its handler must come first, or wrong usage would
    // lose the usage text and its own exit code.
    try {
        serveUntilStopped(readCommandLine(words));
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "quontaplay-servers: " << error.what() << "\n\n" << USAGE;
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "quontaplay-servers: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
