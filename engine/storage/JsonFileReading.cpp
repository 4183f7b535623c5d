#include "storage/JsonFileReading.h"

#include "storage/Files.h"
#include "storage/Json.h"

namespace engine {

JsonFileReading::JsonFileReading(std::string path)
    : path_(std::move(path)),
      document_(std::async(std::launch::async, [file = writablePath(path_)]() -> std::optional<Value> {
          const std::optional<std::string> text = readFile(file);
          return text ? parseJson(*text) : std::nullopt;
      }))
{
}

std::optional<Value> JsonFileReading::take()
{
    return document_.valid() ? document_.get() : std::nullopt;
}

} // namespace engine
