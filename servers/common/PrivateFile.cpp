/*
 * Reads and replaces whole files, and tells a missing file, which reads as nullopt, from a
 * failure, which throws.
 */
#include "common/PrivateFile.h"

#include "storage/AtomicWrite.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace standin {

std::optional<std::string> readPrivateFile(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        return std::nullopt;

    // Binary mode keeps the bytes as they are, where text mode would translate line ends on some
    // platforms.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writePrivateFile(const std::filesystem::path& path, std::string_view content)
{
    if (!engine::writeAtomically(path, content))
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

} // namespace standin
