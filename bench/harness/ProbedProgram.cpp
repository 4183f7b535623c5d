/*
 * Launches a built program with a preloaded probe and watches it from outside. Each shown frame
 * arrives as a byte on a pipe, which awaitFrame() and takeFrames() use up, while the times of the
 * frames' work are read from a temporary file. The constructor returns only after the first frame,
 * and end() kills the process and removes its files.
 */
#include "harness/ProbedProgram.h"

#include "core/AppConfig.h"
#include "harness/Memory.h"
#include "harness/Require.h"
#include "harness/Samples.h"
#include "probes/FrameProbe.h"
#include "storage/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Lies in the loopback block, so what is sent there stays on this machine.
constexpr const char* UNSERVED_ADDRESS = "127.255.255.254";

fs::path buildFolder()
{
    // Goes up two levels from the running binary: /build/bin/bench gives /build.
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

/// The command, with its window a real one on `display` if that is not empty.
std::vector<std::string> onDisplay(const std::string& display, std::vector<std::string> command)
{
    // These words go in front of the program because launch() puts env before them, which takes
    // leading NAME=value words as settings.
    if (!display.empty())
        command.insert(command.begin(), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
    return command;
}

} // namespace

ProbedProgram ProbedProgram::bareWindow(const std::string& display)
{
    return {onDisplay(display, {buildFolder() / "bin/quontaplay-bare-window"}), {}};
}

ProbedProgram ProbedProgram::hostedBareWindow()
{
    return {{buildFolder() / "bin/quontaplay-hosted-bare-window"}, {}};
}

ProbedProgram ProbedProgram::game(const std::string& display)
{
    // mkdtemp() overwrites the X's in place, so this string then holds the real folder name.
    std::string folder = fs::temp_directory_path() / "quontaplay-bench-XXXXXX";
    require(mkdtemp(folder.data()), "cannot make " + folder);
    return game(folder, UNSERVED_ADDRESS, display);
}

ProbedProgram ProbedProgram::game(const fs::path& folder, const std::string& address,
                                  const std::string& display)
{
    const std::string config = folder / "app.plist";
    const std::string packaged =
        engine::readFile(buildFolder() / "Resources" / AppConfig::PACKAGED_FILE).value();
    require(engine::replaceFile(config, std::regex_replace(packaged, std::regex(R"(127\.0\.0\.1)"), address)),
            "cannot write " + config);
    std::vector<std::string> command{buildFolder() / "bin/quontaplay",
                                     "--data",
                                     folder / "data",
                                     "--config",
                                     config,
                                     "--size",
                                     "750x1334"};
    return {onDisplay(display, command), folder};
}

ProbedProgram::ProbedProgram(std::vector<std::string> command, fs::path folder) : folder_(std::move(folder))
{
    const Stopwatch watch;
    launch(command);
    // A constructor that throws gets no destructor call, so the process and its files must be
    // cleared away here.
    if (!awaitFrame(30s)) {
        end();
        throw std::runtime_error(command.front() + " shows no frame");
    }
    millisecondsToFirstFrame_ = watch.milliseconds();
}

ProbedProgram::~ProbedProgram()
{
    end();
}

void ProbedProgram::launch(std::vector<std::string> command)
{
    std::string work = fs::temp_directory_path() / "quontaplay-frames-XXXXXX";
    const int workFile = mkstemp(work.data());
    require(workFile >= 0, "cannot make " + work);
    close(workFile);
    frameWork_ = work;
    // env sets these variables and then turns into the program under the same process id, so
    // process_ stays right and this process runs without the probe.
    command.insert(command.begin(),
                   {"env", "LD_PRELOAD=" + (buildFolder() / "lib/libframe_probe.so").string(),
                    std::string(FRAME_WORK_VARIABLE) + "=" + work});
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp() finds the end of the arguments by this null. The pointers lead into command, which
    // must not change from here on.
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close themselves on exec, but the copy made by dup2() does not inherit that flag,
    // so the program keeps just the probe's descriptor.
    require(pipe2(ends, O_CLOEXEC) == 0, "cannot make a pipe");
    process_ = fork();
    require(process_ >= 0, "cannot start a process");
    if (process_ == 0) {
        dup2(ends[1], FRAME_PROBE_DESCRIPTOR);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    // If this end stayed open, the pipe would never report its end, and awaitFrame() would wait
    // out its patience on a dead program.
    close(ends[1]);
    frames_ = ends[0];
}

void ProbedProgram::end()
{
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(frames_);
    if (!frameWork_.empty())
        fs::remove(frameWork_);
    if (!folder_.empty())
        fs::remove_all(folder_);
}

bool ProbedProgram::awaitFrame(std::chrono::milliseconds patience) const
{
    pollfd frames{.fd = frames_, .events = POLLIN};
    char frame = 0;
    // Once the program has ended and the pipe is empty, poll() returns at once and read() gives 0,
    // which counts as no frame.
    return poll(&frames, 1, static_cast<int>(patience.count())) > 0 && read(frames_, &frame, 1) == 1;
}

std::vector<double> ProbedProgram::frameMilliseconds() const
{
    std::ifstream lines(frameWork_);
    std::vector<double> frames;
    for (double milliseconds = 0; lines >> milliseconds;)
        frames.push_back(milliseconds);
    return frames;
}

int ProbedProgram::takeFrames() const
{
    int frames = 0;
    while (awaitFrame(0ms))
        ++frames;
    return frames;
}

double ProbedProgram::cpuMilliseconds() const
{
    clockid_t clock{};
    timespec used{};
    // The clock belongs to the whole process. A reading of 2 s and 500000000 ns gives 2000 + 500 =
    // 2500 ms.
    require(clock_getcpuclockid(process_, &clock) == 0 && clock_gettime(clock, &used) == 0,
            "the process has ended");
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double ProbedProgram::peakMegabytes() const
{
    // Without the leading colons the name would find this method instead of the free function.
    return ::peakMegabytes(process_);
}
