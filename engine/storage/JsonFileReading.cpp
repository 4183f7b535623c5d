/*
 * Starts reading and parsing on a worker lane at construction and hands the result over in take(),
 * which compares the file's time and size with those noted at the start.
 */
#include "storage/JsonFileReading.h"

#include "base/WorkLane.h"
#include "storage/Files.h"
#include "storage/Json.h"

namespace engine {
namespace {

WorkLane& readingAhead()
{
    static WorkLane lane;
    return lane;
}

} // namespace

// The stamp is taken before the worker starts, so a change during the reading shows up as a
// difference. The task holds its own copy of the path and does not touch this object.
JsonFileReading::JsonFileReading(std::string path)
    : path_(std::move(path)), file_(writablePath(path_)), stamp_(stampOf(file_)),
      document_(readingAhead().start([file = file_] { return read(file); }))
{
}

std::optional<Value> JsonFileReading::take()
{
    // get() empties the future, so a second call ends here.
    if (!document_.valid())
        return std::nullopt;
    std::optional<Value> document = document_.get();
    // A file missing both times gives two equal empty stamps, and is not read again.
    return stampOf(file_) == stamp_ ? std::move(document) : read(file_);
}

std::optional<JsonFileReading::Stamp> JsonFileReading::stampOf(const std::filesystem::path& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    const auto size = error ? 0 : std::filesystem::file_size(file, error);
    return error ? std::nullopt : std::optional<Stamp>({time, size});
}

std::optional<Value> JsonFileReading::read(const std::filesystem::path& file)
{
    const std::optional<std::string> text = readFile(file);
    return text ? parseJson(*text) : std::nullopt;
}

} // namespace engine
