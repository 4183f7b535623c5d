#pragma once

#include "Window.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform {

/// The desktop host's command line.
struct HostOptions {
    /// Throws std::runtime_error with one line that says what is wrong.
    static HostOptions parse(std::span<const std::string> arguments);

    std::filesystem::path resources;
    std::filesystem::path data;
    /// Empty for the packaged configuration.
    std::filesystem::path config;
    /// None to suit the display.
    std::optional<PixelSize> size;
    /// The pixels that a notch and a home bar would cover.
    int safeTop = 0;
    int safeBottom = 0;
};

} // namespace platform
