#pragma once

#include <sys/types.h>

#include <fstream>
#include <stdexcept>
#include <string>

/// The most memory that a running process has had resident.
inline double peakMegabytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("the process has ended");
}
