#include "common/PrivateFile.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace standin {

std::optional<std::string> readPrivateFile(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writePrivateFile(const std::filesystem::path& path, std::string_view content)
{
    std::filesystem::create_directories(path.parent_path());

    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkstemp(draft.data()); // owner-only from its first moment
    const bool replaced = file >= 0 && ::write(file, content.data(), content.size()) == std::ssize(content) &&
                          ::fsync(file) == 0 && ::rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (file >= 0)
        ::close(file);
    if (!replaced) {
        ::unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
}

} // namespace standin
