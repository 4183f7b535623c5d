#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <vector>

namespace {

constexpr int startPatienceMs = 10'000;
constexpr int displayNumberDescriptor = 3;

void require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

/// Runs `command` with DISPLAY set to `display`, and returns its exit status.
int runOn(const std::string& display, std::vector<std::string> command)
{
    command.insert(command.begin(), {"env", "DISPLAY=" + display});
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t child = fork();
    require(child >= 0, "cannot start a process");
    if (child == 0) {
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    const std::string descriptor = std::to_string(displayNumberDescriptor);
    const std::array<const char*, 10> command{"Xvfb",     "-displayfd",   descriptor.c_str(), "-screen",
                                              "0",        "1600x1600x24", "-nolisten",        "tcp",
                                              "-noreset", nullptr};
    int ends[2];
    require(pipe2(ends, O_CLOEXEC) == 0, "cannot make a pipe");
    server_ = fork();
    require(server_ >= 0, "cannot start a process");
    if (server_ == 0) {
        // The server ends with this process, however that ends. It writes the number of the display it
        // has taken once it takes clients; what it says of the numbers that it found taken is no news.
        // Without -noreset it would start afresh, and refuse clients meanwhile, when its first client
        // leaves.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], displayNumberDescriptor);
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        execvp(command[0], const_cast<char* const*>(command.data()));
        _exit(127);
    }
    close(ends[1]);

    std::string number;
    pollfd reading{.fd = ends[0], .events = POLLIN};
    for (char digit = 0;
         poll(&reading, 1, startPatienceMs) > 0 && read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (number.empty()) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        throw std::runtime_error("Xvfb does not start; is it installed?");
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

void VirtualDisplay::tap(pid_t process, engine::Vec2 pixel) const
{
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    const int status = runOn(name_, {"xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                     std::to_string(process), "--name", ".", "mousemove", "--window", "%1",
                                     whole(pixel.x), whole(pixel.y), "click", "1"});
    require(status == 0, "xdotool cannot tap the window; is it installed?");
}
