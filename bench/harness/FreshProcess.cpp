/*
 * Runs the work in a forked child and brings its numbers back as raw doubles through a temporary
 * file that both processes hold open. The parent reads only after the child has exited with status
 * zero.
 */
#include "harness/FreshProcess.h"

#include "harness/Require.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

[[noreturn]] void workAndExit(const std::function<std::vector<double>()>& work, std::FILE* results)
{
    bool hasSucceeded = false;
    try {
        const std::vector<double> numbers = work();
        hasSucceeded = std::fwrite(numbers.data(), sizeof(double), numbers.size(), results) == numbers.size();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    // _exit() flushes no stdio buffers, so without this the numbers could be lost.
    std::fflush(nullptr);
    _exit(hasSucceeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> results(std::tmpfile(), std::fclose);
    require(results != nullptr, "cannot make a temporary file");
    // Text still buffered at the fork would be copied into the child and printed a second time by
    // its flush.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        workAndExit(work, results.get());

    int status = 0;
    require(child > 0 && waitpid(child, &status, 0) == child && status == 0, "the run broke down");
    std::rewind(results.get());
    std::vector<double> numbers;
    for (double number = 0; std::fread(&number, sizeof number, 1, results.get()) == 1;)
        numbers.push_back(number);
    return numbers;
}
