#pragma once

#include "base/Value.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace engine {

/// A file of the writable folder, read and parsed as JSON on a worker, so that a large one costs no frame.
class JsonFileReading {
public:
    explicit JsonFileReading(std::string path);

    const std::string& path() const { return path_; }
    /// Waits for the reading to end, and reads the file again if it has changed since the reading
    /// began. None if the file is missing or is not JSON. Only the first call has the document.
    std::optional<Value> take();

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& file);
    static std::optional<Value> read(const std::filesystem::path& file);

    std::string path_;
    std::filesystem::path file_;
    std::optional<Stamp> stamp_;
    std::future<std::optional<Value>> document_;
};

} // namespace engine
