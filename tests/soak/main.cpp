// The soaks are tests. Given a test runner's options, this program runs them briefly like any others;
// otherwise it cuts their full amounts into shares and runs each share in a process of its own.

#include "soak/Share.h"
#include "soak/tools/Screens.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <utility>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE =
    R"(Usage: quontaplay-soak [--seed N] [--percent N] [--jobs N] [--only SOAK [--share N]]
  --seed N      another run of luck
  --percent N   this much of each share's amount
  --jobs N      this many shares at once, by default one for each core that the process may use
  --only SOAK   Games, RandomUser, Frames, Answers, SavedGames or Writes
  --share N     that share alone, as a failure names it
A seed gives the same verdict however many shares run at once.
)";

/// A share that takes this long has hung.
constexpr unsigned HANG_SECONDS = 1200;

// One row of the table below: a test suite, and how much of it a full run does. Every entry needs
// at least one share, since the amount is divided by their number.
struct Soak {
    /// Its tests are those of the suite "<name>Soak".
    std::string name;
    // For all shares together. RandomUser's 100'000 in 8 shares makes 12'500 for each at 100
    // percent.
    long amount;
    int shares;
};

/// The longest shares come first. The games are in a row, and so are one share.
const std::vector<Soak> SOAKS{{"Games", 100, 1},      {"RandomUser", 100'000, 8}, {"Frames", 1'000'000, 8},
                              {"Answers", 50'000, 4}, {"SavedGames", 50'000, 4},  {"Writes", 1, 1}};

/// The cores that this process may use, which `taskset` limits.
int usableCores()
{
    cpu_set_t cores;
    // If the kernel does not tell, one job at a time is the fallback, so the default for --jobs is
    // never 0.
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

struct Options {
    int seed = 1;
    int percent = 100;
    int jobs = usableCores();
    std::string only;
    // Empty means all the shares of the chosen soaks.
    std::optional<int> share;
};

struct Job {
    // Points into SOAKS, which lives as long as the program, so a Job can be copied freely.
    const Soak* soak;
    int share;

    // Written so that it can follow "--only" on a command line, as in "Frames --share 3".
    std::string name() const { return soak->name + " --share " + std::to_string(share); }
};

// Words come in pairs of option and value; an odd number of them or an unknown option gives
// nullopt. "--jobs 0" falls through to the last branch and is refused too: with no place for a
// job, the runner would wait for a child before it had started one.
std::optional<Options> readOptions(const std::vector<std::string>& words)
{
    Options options;
    if (words.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const int number = std::atoi(words[i + 1].c_str());
        if (words[i] == "--seed")
            options.seed = number;
        else if (words[i] == "--percent")
            options.percent = number;
        else if (words[i] == "--jobs" && number > 0)
            options.jobs = number;
        else if (words[i] == "--only")
            options.only = words[i + 1];
        else if (words[i] == "--share")
            options.share = number;
        else
            return std::nullopt;
    }
    return options;
}

// Without --share, `value_or(share)` compares each share with itself, so all match. A name or
// share that does not exist leaves the list empty, which main() answers with the usage: Frames has
// shares 0 to 7, so "--only Frames --share 8" finds nothing.
std::vector<Job> jobsFor(const Options& options)
{
    std::vector<Job> jobs;
    for (const Soak& soak : SOAKS) {
        for (int share = 0; share < soak.shares; ++share) {
            if ((options.only.empty() || options.only == soak.name) && options.share.value_or(share) == share)
                jobs.push_back({&soak, share});
        }
    }
    return jobs;
}

/// Keeps a number of processes busy, and gathers what they count.
class Runner {
public:
    explicit Runner(Options options) : options_(std::move(options)) { fs::create_directory(folder_); }
    ~Runner() { fs::remove_all(folder_); }

    /// False if any job failed.
    bool run(const std::vector<Job>& jobs)
    {
        // Jobs start in the order of the list. Once the limit is reached, one must end before the
        // next may start.
        for (const Job& job : jobs) {
            if (std::cmp_greater_equal(running_.size(), options_.jobs))
                awaitOne();
            start(job);
        }
        while (!running_.empty())
            awaitOne();
        return !hasFailed_;
    }

    /// By soak.
    const std::map<std::string, Figures>& figures() const { return figures_; }

private:
    // The child names its files by its own process ID and the parent finds them by the ID that
    // wait() returns, so the two need no other channel.
    fs::path fileOf(pid_t process, const char* kind) const
    {
        return folder_ / (std::to_string(process) + kind);
    }

    void start(const Job& job)
    {
        // Text still in the buffer at the fork would exist in both processes and could be printed
        // twice.
        std::cout.flush();
        // The child leaves through std::exit, which does not unwind the stack. So its copy of the
        // Runner is never destroyed, and the folder stays for the parent and the other children.
        if (const pid_t process = fork(); process > 0)
            running_.emplace(process, job);
        else if (process == 0)
            std::exit(work(job));
        else
            throw std::runtime_error("cannot start a process");
    }

    // Runs in the child; the result is its exit code. Output goes to the log from the first step
    // on, so that shares running at once do not mix theirs.
    int work(const Job& job) const
    {
        if (!std::freopen(fileOf(getpid(), ".log").c_str(), "w", stdout))
            return EXIT_FAILURE;
        dup2(STDOUT_FILENO, STDERR_FILENO);
        // SIGALRM ends the process unless it is handled, and awaitOne() reports that signal as a
        // hang.
        alarm(HANG_SECONDS);

        // Gives each share luck of its own: seed 1 has 100 to 107 for eight shares, seed 2 starts
        // at 200. Seeds would overlap if a soak had more than 100 shares.
        share().seed =
            static_cast<std::uint32_t>(options_.seed) * 100 + static_cast<std::uint32_t>(job.share);
        // Whole-number steps from left to right: Answers at 10 percent is 50'000 / 4 = 12'500,
        // then 1'250. Writes at 50 percent would come to 0, and so is raised to 1.
        share().amount = std::max(1L, job.soak->amount / job.soak->shares * options_.percent / 100);
        GTEST_FLAG_SET(filter, job.soak->name + "Soak.*");
        const int result = RUN_ALL_TESTS();

        // Written after the tests, so a share that is killed midway adds nothing to the sums. The
        // number goes first because names contain spaces.
        std::ofstream out(fileOf(getpid(), ".figures"));
        for (const auto& [name, number] : share().figures)
            out << number << ' ' << name << '\n';
        return result;
    }

    void awaitOne()
    {
        int status = 0;
        const pid_t process = wait(&status);
        // Takes the job out of `running_`, which frees its place for the next one.
        const Job job = running_.extract(process).mapped();

        std::ifstream in(fileOf(process, ".figures"));
        long number = 0;
        // `std::ws` skips the space after the number, and getline takes the rest of the line as
        // the name. Equal names from several shares are added up.
        for (std::string name; in >> number >> std::ws && std::getline(in, name);)
            figures_[job.soak->name][name] += number;

        const auto elapsed = std::chrono::steady_clock::now() - start_;
        // A status of 0 means a normal exit with code 0. After a normal exit with another code
        // WTERMSIG is 0, so that counts as FAILED and not as a hang.
        const char* verdict = status == 0 ? "passed" : WTERMSIG(status) == SIGALRM ? "HUNG  " : "FAILED";
        std::cout << std::setw(5) << elapsed / std::chrono::seconds(1) << " s  " << verdict << "  --seed "
                  << options_.seed << " --only " << job.name() << std::endl;
        if (status != 0) {
            hasFailed_ = true;
            std::ifstream log(fileOf(process, ".log"));
            std::cout << std::string(std::istreambuf_iterator<char>(log), {});
        }
    }

    const Options options_;
    // Set before the constructor's body, which creates it. The process ID keeps apart runs that go
    // on at the same time.
    const fs::path folder_ = fs::temp_directory_path() / ("quontaplay-soak-" + std::to_string(getpid()));
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::map<pid_t, Job> running_;
    std::map<std::string, Figures> figures_;
    bool hasFailed_ = false;
};

void print(const std::map<std::string, Figures>& figuresBySoak)
{
    for (const auto& [soak, figures] : figuresBySoak) {
        std::cout << '\n' << soak << '\n';
        for (const auto& [name, number] : figures)
            std::cout << std::setw(12) << number << "  " << name << '\n';
    }
}

int runInFull(const Options& options)
{
    Runner runner(options);
    bool isSound = runner.run(jobsFor(options));
    print(runner.figures());

    // Missing screens count as a failure only after a run of all shares at full amount or more; a
    // smaller run may miss some by mere luck.
    const auto user = runner.figures().find("RandomUser");
    if (user != runner.figures().end() && options.percent >= 100 && !options.share) {
        for (const std::string& screen : missedScreens(user->second)) {
            std::cout << "MISSED " << screen << '\n';
            isSound = false;
        }
    }
    std::cout << (isSound ? "\nThe soak passed.\n" : "\nThe soak FAILED.\n");
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

/// Fresh memory is dear, so the sanitizer uses what it has again sooner than it would.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime finds this function by its name and calls it at startup, hence the C
    // linkage. Without the sanitizer nothing calls it.
    return "quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1:malloc_context_size=12";
}

int main(int argc, char** argv)
{
    // Copied before InitGoogleMock, which takes the options it knows out of `argv`; the check for
    // "--gtest_" below needs to see them.
    const std::vector<std::string> words(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (!words.empty() && words.front().starts_with("--gtest_"))
        return RUN_ALL_TESTS();

    const std::optional<Options> options = readOptions(words);
    if (!options || jobsFor(*options).empty()) {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    return runInFull(*options);
}
