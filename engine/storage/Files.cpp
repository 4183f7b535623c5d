/*
 * Turns relative names into paths below one of two root folders and reads, tests, replaces or sets
 * aside the files there. A name that is refused becomes an empty path, which the later calls treat
 * as a file that cannot be opened. Reads, tests and direct writes of writable files first wait for
 * the background writes, while every replacement goes through replaceFile and so through the one
 * gate.
 */
#include "storage/Files.h"

#include "storage/BackgroundWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path packageRoot;
fs::path writableRoot;
// Background writes also end in replaceFile, so the gate may be called on the worker's thread.
std::function<bool(WriteStep)> writeGate;

fs::path below(const fs::path& root, std::string_view path)
{
    // Normalising is done on the text alone: "a/../b" becomes "b" and is accepted, "a/../../b"
    // becomes "../b" and is refused. The test for empty must precede the look at the first part. A
    // NUL is refused because the system calls would end the path there.
    const fs::path relative = fs::path(path).lexically_normal();
    const bool staysInside = !relative.empty() && relative.is_relative() && *relative.begin() != ".." &&
                             path.find('\0') == std::string_view::npos;
    // With no root set, the name would otherwise be taken relative to the working directory.
    return staysInside && !root.empty() ? root / relative : fs::path();
}

fs::path withSuffix(fs::path file, const char* suffix)
{
    // Appends to the name itself; the / operator would start a new path component.
    return file += suffix;
}

bool isRegularFile(const fs::path& file)
{
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // regular file.
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

} // namespace

void setPackageRoot(fs::path folder)
{
    packageRoot = std::move(folder);
}

void setWritableRoot(fs::path folder)
{
    writableRoot = std::move(folder);
}

fs::path packagedPath(std::string_view path)
{
    return below(packageRoot, path);
}

bool packagedFileExists(std::string_view path)
{
    return isRegularFile(packagedPath(path));
}

std::optional<std::string> readPackagedFile(std::string_view path)
{
    return readFile(packagedPath(path));
}

fs::path writablePath(std::string_view path)
{
    return below(writableRoot, path);
}

bool writableFileExists(std::string_view path)
{
    awaitBackgroundWrites();
    std::error_code ignored;
    // A link is not followed, so it counts as absent, in line with readOwnFile, which refuses to
    // open one.
    return fs::is_regular_file(fs::symlink_status(writablePath(path), ignored));
}

std::optional<std::string> readWritableFile(std::string_view path)
{
    awaitBackgroundWrites();
    return readOwnFile(writablePath(path));
}

bool writeWritableFile(std::string_view path, std::string_view content)
{
    awaitBackgroundWrites(); // which would otherwise land after this one
    return replaceFile(writablePath(path), content);
}

bool setWritableFileAside(std::string_view path)
{
    const fs::path file = writablePath(path);
    if (file.empty())
        return false;
    // What was set aside before is not overwritten either.
    fs::path aside = withSuffix(file, ".damaged");
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on until a name holds no regular
    // file.
    for (int number = 2; isRegularFile(aside); ++number)
        aside = withSuffix(file, ".damaged").concat(std::to_string(number));
    return ::rename(file.c_str(), aside.c_str()) == 0;
}

std::optional<std::string> readFile(const fs::path& file)
{
    if (!isRegularFile(file))
        return std::nullopt;
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // An empty file yields an empty string, not none: inserting nothing sets only the stream's
    // fail bit, which is not looked at.
    content << in.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> readOwnFile(const fs::path& file, std::size_t most)
{
    const int handle = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    // The kind is checked on the open descriptor, so it holds for the very file that is read,
    // whatever happens to the name meanwhile.
    if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        constexpr std::size_t chunk = 64 * 1024;
        // Each round grows the string by a chunk and trims it to what arrived. With `most` at
        // 100000, the rounds ask for up to 65536 and then 34464 bytes. A longer file is cut at
        // `most`, not refused.
        while (content && content->size() < most) {
            const std::size_t filled = content->size();
            content->resize(filled + std::min(chunk, most - filled));
            const ssize_t got = ::read(handle, content->data() + filled, content->size() - filled);
            content->resize(filled + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got == 0)
                break;
            // An interrupted read added nothing and is tried again; another error drops the part
            // already read, which also ends the loop.
            if (got < 0 && errno != EINTR)
                content.reset();
        }
    }
    ::close(handle);
    return content;
}

bool replaceFile(const fs::path& file, std::string_view content)
{
    return writeAtomically(file, content, writeGate);
}

void setWriteGate(std::function<bool(WriteStep)> gate)
{
    writeGate = std::move(gate);
}

} // namespace engine
