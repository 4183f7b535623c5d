#pragma once

#include "base/Value.h"

#include <future>
#include <optional>
#include <string>

namespace engine {

/// A file of the writable folder, read and parsed as JSON on a thread of its own, so that a large one
/// costs no frame. The file is the one that the path named when the reading began.
class JsonFileReading {
public:
    explicit JsonFileReading(std::string path);

    const std::string& path() const { return path_; }
    /// Waits for the reading to end. None if the file is missing or is not JSON; only the first call
    /// has the document.
    std::optional<Value> take();

private:
    std::string path_;
    std::future<std::optional<Value>> document_;
};

} // namespace engine
